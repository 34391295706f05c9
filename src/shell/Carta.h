#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TEdit;
class TPicture;

// Checks a payment card number's check digit and names the card's type.
class TfrmCarta : public TForm {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* owner);

    TPicture* imgLogo;
    QLabel* lblTitolo;
    TEdit* txtNumero;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void txtNumeroKeyDown(int& key, QString& keyChar);
};

extern TfrmCarta* frmCarta;
