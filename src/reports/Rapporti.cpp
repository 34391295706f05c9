#include "reports/Rapporti.h"

#include <QLabel>

TfrmRapporti* frmRapporti = nullptr;

TfrmRapporti::TfrmRapporti(QWidget* owner)
    : TForm(owner, Frame::Maximised)
{
    setObjectName(QStringLiteral("frmRapporti"));
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    FormCreate();
}

void TfrmRapporti::FormCreate() {}
