/*
 * Shows a date-picker dialog that writes the chosen date into one date field of the report window.
 * The caller tag, kept in the hidden lblMemory, picks the field through kTargets, a table of tags
 * and pointers to TfrmRapporti members. ApriCalendario stores the tag, shows the dialog modally
 * and deletes it. The calendar opens on today's date.
 */
#include "shell/Calendario.h"

#include "platform/Controls.h"
#include "platform/core/Clock.h"
#include "reports/Rapporti.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>

TfrmCalendario* frmCalendario = nullptr;

namespace {

// Caller tag -> date field of the report window.
struct Target {
    const char* tag;
    // A pointer to a member, applied to frmRapporti only at click time, so the table needs no
    // window to exist when it is built.
    TEdit* TfrmRapporti::*field;
};
// Tags are matched exactly, without trimming; each one selects one of the five date edits.
const Target kTargets[] = {
    {"rapporti_data", &TfrmRapporti::txtData},
    {"rapporti_dataprel", &TfrmRapporti::txtDataPrel},
    {"rapporti_dataric", &TfrmRapporti::txtDataRic},
    {"rapporti_datainizio", &TfrmRapporti::txtDataInizio},
    {"rapporti_datafine", &TfrmRapporti::txtDataFine},
};

} // namespace

TfrmCalendario::TfrmCalendario(QWidget* owner)
    : TForm(owner, Frame::FixedOwner, QSize(253, 294))
{
    setObjectName(QStringLiteral("frmCalendario"));
    setWindowTitle(QStringLiteral(" Importazione data"));
    setAutoFillBackground(true);
    // With ObjectMode the 0..1 coordinates scale to the window, giving a vertical fade from dark
    // at the top to white at the bottom.
    QLinearGradient ground(0, 0, 0, 1);
    ground.setCoordinateMode(QGradient::ObjectMode);
    ground.setColorAt(0, QColor(0x30, 0x30, 0x38));
    ground.setColorAt(1, Qt::white);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(ground));
    setPalette(pal);

    lblCampo001 = new QLabel(QStringLiteral("Importare una data:"), this);
    lblCampo001->setObjectName(QStringLiteral("lblCampo001"));
    QPalette light = lblCampo001->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    lblCampo001->setPalette(light);
    lblCampo001->setGeometry(10, 8, 233, 20);

    bkgCalendario = new QWidget(this);
    bkgCalendario->setObjectName(QStringLiteral("bkgCalendario"));
    bkgCalendario->setAutoFillBackground(true);
    QPalette panel = bkgCalendario->palette();
    panel.setColor(QPalette::Window, QColor(0x8C, 0x9E, 0xB5));
    bkgCalendario->setPalette(panel);
    bkgCalendario->setGeometry(6, 32, 241, 208);

    calAppuntamenti = new QCalendarWidget(bkgCalendario);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setGeometry(4, 4, 233, 200);

    btnImportaData = new QPushButton(QStringLiteral("Importa"), this);
    btnImportaData->setObjectName(QStringLiteral("btnImportaData"));
    btnImportaData->setGeometry(10, 252, 110, 32);
    connect(btnImportaData, &QPushButton::clicked, this, [this] { btnImportaDataClick(); });

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(133, 252, 110, 32);
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    setTabOrder(calAppuntamenti, btnImportaData);
    setTabOrder(btnImportaData, btnAnnulla);
    FormCreate();
}

// Preselects Clock::Today, so pressing Importa right away imports the current date.
void TfrmCalendario::FormCreate() { calAppuntamenti->setSelectedDate(Clock::Today()); }

// A tag that matches no entry leaves the dialog open and writes nothing.
void TfrmCalendario::btnImportaDataClick()
{
    const QString tag = lblMemory->text();
    for (const Target& t : kTargets) {
        if (tag != QLatin1String(t.tag))
            continue;
        // When the report window does not exist, nothing is written but the dialog still closes
        // below. The date is written as two-digit day and month and a four-digit year, separated
        // by slashes.
        if (frmRapporti)
            (frmRapporti->*t.field)->setText(calAppuntamenti->selectedDate().toString(QStringLiteral("dd/MM/yyyy")));
        Close();
        return;
    }
}

void TfrmCalendario::btnAnnullaClick() { Close(); }

// The tag must be set before the modal run, because btnImportaDataClick reads it when the user
// clicks; the dialog is deleted once the run returns.
void ApriCalendario(QWidget* owner, const QString& tag)
{
    auto* dlg = new TfrmCalendario(owner);
    dlg->lblMemory->setText(tag);
    dlg->ShowModal();
    delete dlg;
}
