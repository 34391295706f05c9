#pragma once

#include "platform/Form.h"

class QPushButton;
class TPicture;

// The about box, with the maker's contact address as an e-mail link.
class TfrmInfo : public TForm {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner);

    TPicture* imgEmail;
    TPicture* lnkWeb;
    QPushButton* btnChiudi;

private:
    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};

extern TfrmInfo* frmInfo;
