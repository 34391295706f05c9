#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TEdit;
class TPicture;

// Checks the check digit of a VAT number and names the office that issued it.
class TfrmPartitaIva : public TForm {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* owner);

    TPicture* imgLogo;
    QLabel* lblTitolo;
    TEdit* txtPartitaIva;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void txtPartitaIvaKeyDown(int& key, QString& keyChar);
};

extern TfrmPartitaIva* frmPartitaIva;
