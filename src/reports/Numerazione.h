#pragma once

#include "platform/Form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TEdit;
class TPicture;

// The numbering dialog: start number of new reports and the calendar year after it,
// kept in the settings file.
class TfrmNumerazione : public TForm {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget* owner);

    TEdit* txtInizio;
    QWidget* effInizio; // focus highlight behind txtInizio
    QCheckBox* chkTipo;
    QPushButton* btnAnnulla;
    QPushButton* btnApplica;
    QLabel* lblMemory; // hidden: caller tag

protected:
    void FormShow() override;

private:
    void FormCreate();
    void setInizio(const QString& text);
    void txtInizioExit();
    void txtInizioKeyDown(int& key, QString& keyChar);
    void btnApplicaClick();
    void btnAnnullaClick();
};

extern TfrmNumerazione* frmNumerazione;

// Opens the dialog for the test reports, modally, owned by owner.
void ApriNumerazione(QWidget* owner);
