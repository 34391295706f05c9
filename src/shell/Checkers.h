#pragma once

class QString;
class QWidget;

// The check buttons beside the tax codes, card numbers and IBANs of the card windows.
// Each opens its checker owned by owner with the field's trimmed text pre-filled
// (whole, never cut to the input's typed limit), runs it modally and destroys it.
// Nothing comes back: the checker tells its verdict in a message.

// A fiscal code field: an empty text or one holding anything but the digits 0-9
// opens the fiscal code checker; a non-empty all-digit text (a company's number)
// opens the VAT number checker.
void OpenFiscalCodeChecker(QWidget* owner, const QString& fieldText);
void OpenVatChecker(QWidget* owner, const QString& fieldText);
void OpenCardChecker(QWidget* owner, const QString& fieldText);
void OpenIbanChecker(QWidget* owner, const QString& fieldText);

class QLabel;
class QPushButton;
class TEdit;
class TForm;
class TPicture;

// The layout the four checkers share: a banner picture, the instruction, one input in
// large bold fixed-width type, "Controlla" and "Chiudi"; tab order input, Controlla,
// Chiudi. Builds the controls on form, named as the checkers name them.
namespace CheckerLayout {

struct Controls {
    TPicture* imgLogo;
    QLabel* lblTitolo;
    TEdit* input;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;
};

Controls Build(TForm* form, const QString& banner, const QString& title, const QString& inputName);

} // namespace CheckerLayout
