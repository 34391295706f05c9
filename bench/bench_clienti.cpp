// The customer card window's archive commands (New, Save as a new card, Save over a
// card, First, Last, Next, Previous) on dense customer archives of 1,000 and 300,000
// cards of 3372 bytes, beside the floor of one record read with open/pread/close (see
// CardBench.h for what each benchmark checks). Each size has its own program folder,
// since the archive's name is fixed.

#include "CardBench.h"

#include "customers/Clienti.h"
#include "customers/core/SchedaCliente.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "shell/Avvio.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

namespace {

QTemporaryDir* g_dir = nullptr;

QString folder(int64_t records) { return g_dir->filePath(QString::number(records)); }

// New empties every control of the card.
QString checkNew(int64_t)
{
    for (QWidget* w : CardBench::g_controls) {
        const QString shown = CardBench::ShownValue(w);
        if (!shown.isEmpty() && shown != QLatin1String("No"))
            return QStringLiteral("New left %1 showing \"%2\"").arg(w->objectName(), shown);
    }
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::QuietOffscreen();
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    g_dir = &dir;
    Clock::SetFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    CardBench::ListenToMessages();

    const Bench::RecordMaker maker(SchedaCliente::Table());
    CardBench::g_maker = &maker;
    const int64_t large = Bench::LargestFitting(dir.path(), 300000, maker.size());
    for (int64_t n : {int64_t(1000), large}) {
        const QString path = folder(n) + QLatin1Char('/') + SchedaCliente::FileName();
        if (!QDir().mkpath(folder(n)) || !Bench::WriteArchive(path, maker, n)) {
            std::fprintf(stderr, "cannot write the %lld-card archive\n", static_cast<long long>(n));
            return 1;
        }
        CardBench::g_archives[n] = path;
    }
    ProgramFolder::SetPath(folder(1000));

    frmAvvio = new TfrmAvvio(nullptr);
    frmClienti = new TfrmClienti(nullptr);
    frmClienti->Show();
    QCoreApplication::processEvents();

    CardBench::Card& card = CardBench::g_card;
    CardBench::UseWindow(card, frmClienti);
    card.table = &SchedaCliente::Table();
    card.useArchive = [](int64_t n) { ProgramFolder::SetPath(folder(n)); };
    card.checkNew = checkNew;
    const QString missing = CardBench::FindControls();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }

    CardBench::Register({1000, large});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    frmClienti->hide();
    delete frmClienti;
    frmClienti = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
    Msg::SetHandler({});
    return Bench::ExitCode();
}
