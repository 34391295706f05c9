#pragma once

#include "platform/Form.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class QWidget;

// The date picker: writes the chosen day into the report window's date field named
// by the caller tag.
class TfrmCalendario : public TForm {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget* owner);

    QLabel* lblCampo001;
    QWidget* bkgCalendario;
    QCalendarWidget* calAppuntamenti;
    QPushButton* btnImportaData;
    QPushButton* btnAnnulla;
    QLabel* lblMemory; // hidden: caller tag, compared as it is

private:
    void FormCreate();
    void btnImportaDataClick();
    void btnAnnullaClick();
};

extern TfrmCalendario* frmCalendario;

// Opens the picker for the report window's date field of tag, modally, owned by owner.
void ApriCalendario(QWidget* owner, const QString& tag);
