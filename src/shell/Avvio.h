#pragma once

#include "platform/Form.h"

// The launcher: the three work areas, help, about, credits, exit.
class TfrmAvvio : public TForm {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* owner);

protected:
    void FormClose() override;

private:
    void FormCreate();
};

extern TfrmAvvio* frmAvvio;
