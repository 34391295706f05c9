#pragma once

#include "platform/Form.h"

class QPushButton;
class TPicture;

// The credits window: who made the program, with a link to the maker's web site.
class TfrmSplash : public TForm {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner);

    QWidget* panContainer;
    TPicture* imgCrediti;
    TPicture* imgWeb;
    TPicture* lnkWeb;
    QPushButton* btnChiudi;

private:
    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};

extern TfrmSplash* frmSplash;
