#include "shell/Avvio.h"

#include "platform/Application.h"

TfrmAvvio* frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget* owner)
    : TForm(owner, Frame::Maximised)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Labrivo"));
    FormCreate();
}

void TfrmAvvio::FormCreate() {}

// Closing the launcher ends the program.
void TfrmAvvio::FormClose() { Application::Terminate(); }
