#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TEdit;
class TPicture;

// The login window, the program's main window.
class TfrmPassword : public TForm {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* owner);

    TPicture* imgLogo;
    TPicture* imgTitolo;
    TPicture* imgLucchetto;
    TEdit* txtPassword;
    QWidget* effPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;
    // Scratch: the stored password, deciphered, after an attempt.
    QLabel* lblMemory;

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void FormShow() override;

private:
    void txtPasswordChange();
    void txtPasswordKeyDown(int& key, QString& keyChar);
};

extern TfrmPassword* frmPassword;
