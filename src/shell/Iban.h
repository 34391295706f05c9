/*
 * Declares the IBAN check window: a logo, a title, an input field, a check button and a close
 * button, with a key handler on the field and a FormShow override. The global pointer frmIban
 * refers to an instance.
 */
#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TEdit;
class TPicture;

// Checks the check digits of an IBAN.
class TfrmIban : public TForm {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* owner);

    TPicture* imgLogo;
    QLabel* lblTitolo;
    TEdit* txtIban;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void txtIbanKeyDown(int& key, QString& keyChar);
};

extern TfrmIban* frmIban;
