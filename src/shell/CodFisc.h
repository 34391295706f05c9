#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TEdit;
class TPicture;

// Checks the check character of a person's fiscal code and tells the verdict.
class TfrmCodFisc : public TForm {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* owner);

    TPicture* imgLogo;
    QLabel* lblTitolo;
    TEdit* txtCodFisc;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void txtCodFiscKeyDown(int& key, QString& keyChar);
};

extern TfrmCodFisc* frmCodFisc;
