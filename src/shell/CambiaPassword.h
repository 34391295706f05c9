#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TEdit;
class TPicture;

// The password change window, reached from the login window.
class TfrmCambiaPassword : public TForm {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* owner);

    TPicture* imgLogo;
    TPicture* imgTitolo;
    TPicture* imgChiave;
    TEdit* txtPasswordOld;
    TEdit* txtPasswordNew;
    TEdit* txtConferma;
    QWidget* effPasswordOld;
    QWidget* effPasswordNew;
    QWidget* effConferma;
    QPushButton* cmdEsci;
    QPushButton* cmdOK;
    // Scratch: the stored password, then the new one enciphered.
    QLabel* lblMemory;

    void cmdOKClick();
    void cmdEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void fieldChange();
    void fieldKeyDown(TEdit* next, int key);
    // False (and the user told) when the trimmed new password holds a character the
    // cipher cannot keep.
    bool newPasswordStorable();
};

extern TfrmCambiaPassword* frmCambiaPassword;
