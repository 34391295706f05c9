#pragma once

#include "platform/Form.h"

class QLabel;

// The test report card window.
class TfrmRapporti : public TForm {
    Q_OBJECT
public:
    explicit TfrmRapporti(QWidget* owner);

    QLabel* lblFile; // hidden: path of the open yearly archive

private:
    void FormCreate();
};

extern TfrmRapporti* frmRapporti;
