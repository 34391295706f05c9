// The analysis templates on dense archives of 10868-byte templates:
//   - listing 20,000 templates (217 MB) in the template search and the template import,
//     beside the floor of reading the same file once with plain open/read/close;
//   - the program's start-up (every registered window created, the login shown) with
//     an empty template archive and with the 20,000 templates: both list windows are
//     created, and so filled, at start-up;
//   - the template card window's archive commands (see CardBench.h) on 1,000 and
//     20,000 templates.
// Every timed result is checked: the rows listed (count, first and last row), the
// windows created at start-up and their rows, the cards shown by the commands.

#include "CardBench.h"

#include "common/ListWindow.h"
#include "platform/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "reports/Rapporti.h"
#include "shell/Avvio.h"
#include "shell/Forms.h"
#include "templates/ImportaParametri.h"
#include "templates/Parametri.h"
#include "templates/TrovaParametri.h"
#include "templates/core/SchedaModello.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>

namespace {

constexpr int64_t Listed = 20000;

QTemporaryDir* g_dir = nullptr;
QString g_listFolder; // the 20,000 templates of the list and start-up benchmarks
QString g_emptyFolder; // an empty template archive
QString g_listArchive;
QString g_firstRow, g_lastRow; // the rows the lists must show first and last

QString folder(const QString& name) { return g_dir->filePath(name); }

// Each benchmark also times its iterations itself, so that the list and the start-up
// can state their cost in floors of the same run (medians of the last repetition).
double g_floorMs = 0;
double g_emptyStartupMs = 0;

class Stopwatch {
public:
    void start() { m_at = std::chrono::steady_clock::now(); }
    void stop()
    {
        m_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_at).count());
    }
    double median()
    {
        if (m_ms.empty())
            return 0;
        std::sort(m_ms.begin(), m_ms.end());
        return m_ms[m_ms.size() / 2];
    }

private:
    std::chrono::steady_clock::time_point m_at;
    std::vector<double> m_ms;
};

// Templates for the lists: every field full, each name its own ("Modello 00042 ..."),
// so that the list holds 20,000 different rows to sort.
QByteArray listTemplate(const Bench::RecordMaker& maker, int64_t n)
{
    QByteArray r = maker.make(n);
    const FieldDef* f = SchedaModello::Table().find(QStringLiteral("Analisi"));
    const QString head = QStringLiteral("Modello %1 ").arg(n * 7919 % 100000, 5, 10, QLatin1Char('0'));
    ShortString::ScriviCampo(r.data() + f->offset, f->capacity, head + Bench::Words(f->capacity - int(head.size()), int(n)));
    return r;
}

bool writeListArchive(const Bench::RecordMaker& maker)
{
    QFile file(g_listArchive);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk;
    for (int64_t n = 1; n <= Listed; ++n) {
        chunk += listTemplate(maker, n);
        if (chunk.size() >= (4 << 20) || n == Listed) {
            if (file.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return file.flush() && file.size() == Listed * SchedaModello::Size;
}

// The first and last rows of the sorted list, found without the list code: the
// order compares a-z as A-Z, character by character.
void expectedEnds(const Bench::RecordMaker& maker)
{
    QStringList rows;
    for (int64_t n = 1; n <= Listed; ++n) {
        const QByteArray r = listTemplate(maker, n);
        const QStringList v = SchedaModello::Table().decode(r.constData());
        rows << (v[0] + QString(40, QLatin1Char(' '))).left(40) + QStringLiteral("  Campione: ") + v[1];
    }
    auto upper = [](QString s) {
        for (QChar& c : s) {
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                c = QChar(c.unicode() - 32);
        }
        return s;
    };
    std::sort(rows.begin(), rows.end(), [&](const QString& a, const QString& b) { return upper(a) < upper(b); });
    g_firstRow = rows.first();
    g_lastRow = rows.last();
}

QString checkRows(const TListWindow* w, int64_t expected)
{
    const ListRows& rows = w->rows();
    if (rows.size() != expected)
        return QStringLiteral("%1 rows listed, expected %2").arg(rows.size()).arg(expected);
    if (expected > 0 && (rows.text(0) != g_firstRow || rows.text(rows.size() - 1) != g_lastRow))
        return QStringLiteral("rows out of order: first \"%1\", last \"%2\"").arg(rows.text(0), rows.text(rows.size() - 1));
    return QString();
}

// Floor: the whole archive read once, in 1 MiB blocks, with plain open/read/close.
void BM_Floor_ReadArchive(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(g_listArchive);
    std::vector<char> block(size_t(1) << 20);
    int64_t total = 0;
    Stopwatch watch;
    for (auto _ : state) {
        watch.start();
        const int fd = ::open(path.constData(), O_RDONLY);
        total = 0;
        ssize_t got = 0;
        while (fd >= 0 && (got = ::read(fd, block.data(), block.size())) > 0)
            total += got;
        if (fd >= 0)
            ::close(fd);
        watch.stop();
        if (fd < 0 || got < 0 || total != Listed * SchedaModello::Size) {
            Bench::Fail(state, QStringLiteral("read %1 bytes of the archive").arg(total));
            break;
        }
        benchmark::DoNotOptimize(block.data());
    }
    state.SetBytesProcessed(state.iterations() * Listed * SchedaModello::Size);
    g_floorMs = watch.median();
}

// A list window created as its opener creates it (its creation handler fills it).
template <class W>
void listTemplates(benchmark::State& state, QWidget* owner)
{
    ProgramFolder::SetPath(g_listFolder);
    Stopwatch watch;
    for (auto _ : state) {
        watch.start();
        auto* w = new W(owner);
        watch.stop();
        state.PauseTiming();
        const QString wrong = checkRows(w, Listed);
        delete w;
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * Listed * SchedaModello::Size);
    if (g_floorMs > 0)
        state.counters["x_floor"] = watch.median() / g_floorMs;
}

void BM_ListTemplates_Search(benchmark::State& state) { listTemplates<TfrmTrovaParametri>(state, frmParametri); }
void BM_ListTemplates_Import(benchmark::State& state) { listTemplates<TfrmImportaParametri>(state, frmRapporti); }

// Start-up: every registered window created in order (creation handlers run, the two
// template lists filled), then the login window shown.
void stepAside();

void startUp(benchmark::State& state, const QString& programFolder, int64_t templates)
{
    stepAside();
    ProgramFolder::SetPath(programFolder);
    Application::Reset();
    RegisterForms();
    const int registered = int(Application::RegisteredClasses().size());
    Stopwatch watch;
    for (auto _ : state) {
        watch.start();
        const QList<QWidget*> forms = Application::CreateForms();
        auto* login = qobject_cast<TForm*>(forms.isEmpty() ? nullptr : forms.first());
        if (login)
            login->Show();
        QCoreApplication::processEvents();
        watch.stop();
        state.PauseTiming();
        QString wrong;
        if (forms.size() != registered || !login || !login->isVisible())
            wrong = QStringLiteral("%1 of %2 windows created, login shown: %3")
                        .arg(forms.size())
                        .arg(registered)
                        .arg(login && login->isVisible());
        else if (!frmTrovaParametri || !frmImportaParametri)
            wrong = QStringLiteral("the template lists were not created");
        if (wrong.isEmpty())
            wrong = checkRows(frmTrovaParametri, templates);
        if (wrong.isEmpty())
            wrong = checkRows(frmImportaParametri, templates);
        for (QWidget* w : forms)
            w->hide();
        qDeleteAll(forms);
        QCoreApplication::processEvents();
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
    if (templates == 0) {
        g_emptyStartupMs = watch.median();
    } else if (g_floorMs > 0 && g_emptyStartupMs > 0) {
        // What the archive adds to start-up: the two template lists filled.
        const double growth = (watch.median() - g_emptyStartupMs) / g_floorMs;
        state.counters["growth_x_floor"] = growth;
        state.counters["per_fill_x_floor"] = growth / 2;
    }
}

void BM_Startup_EmptyArchive(benchmark::State& state) { startUp(state, g_emptyFolder, 0); }
void BM_Startup_20000Templates(benchmark::State& state) { startUp(state, g_listFolder, Listed); }

// The windows the list and card benchmarks use; the start-up benchmarks, which run
// last, create the program's own instances and remove them again.
bool g_ownWindows = false;

void stepAside()
{
    if (!g_ownWindows)
        return;
    g_ownWindows = false;
    frmParametri->hide();
    delete frmParametri;
    frmParametri = nullptr;
    delete frmRapporti;
    frmRapporti = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
}

// The card commands leave the window's card empty between benchmarks.
QString checkNew(int64_t)
{
    for (QWidget* w : CardBench::g_controls) {
        const QString shown = CardBench::ShownValue(w);
        if (!shown.isEmpty())
            return QStringLiteral("New left %1 showing \"%2\"").arg(w->objectName(), shown);
    }
    if (frmParametri->pagina() != 1)
        return QStringLiteral("New left page %1 shown").arg(frmParametri->pagina());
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
    Application::Initialize();
    CardBench::ListenToMessages();

    const Bench::RecordMaker maker(SchedaModello::Table());
    CardBench::g_maker = &maker;
    const QString archiveName = QLatin1Char('/') + SchedaModello::FileName();

    // The list archive, an empty one, and the card windows' archives.
    g_listFolder = folder(QStringLiteral("elenco"));
    g_emptyFolder = folder(QStringLiteral("vuoto"));
    g_listArchive = g_listFolder + archiveName;
    if (!QDir().mkpath(g_listFolder) || !QDir().mkpath(g_emptyFolder) || !writeListArchive(maker)) {
        std::fprintf(stderr, "cannot write the %lld-template list archive\n", static_cast<long long>(Listed));
        return 1;
    }
    QFile empty(g_emptyFolder + archiveName);
    if (!empty.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    empty.close();
    expectedEnds(maker);
    for (int64_t n : {int64_t(1000), Listed}) {
        const QString f = folder(QString::number(n));
        if (!QDir().mkpath(f) || !Bench::WriteArchive(f + archiveName, maker, n)) {
            std::fprintf(stderr, "cannot write the %lld-template archive\n", static_cast<long long>(n));
            return 1;
        }
        CardBench::g_archives[n] = f + archiveName;
    }
    ProgramFolder::SetPath(folder(QStringLiteral("1000")));

    frmAvvio = new TfrmAvvio(nullptr);
    frmRapporti = new TfrmRapporti(nullptr);
    frmParametri = new TfrmParametri(nullptr);
    frmParametri->Show();
    QCoreApplication::processEvents();
    g_ownWindows = true;

    CardBench::Card& card = CardBench::g_card;
    CardBench::UseWindow(card, frmParametri);
    card.table = &SchedaModello::Table();
    card.useArchive = [](int64_t n) { ProgramFolder::SetPath(folder(QString::number(n))); };
    card.checkNew = checkNew;
    const QString missing = CardBench::FindControls();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }

    benchmark::RegisterBenchmark("BM_Floor_ReadArchive/20000", BM_Floor_ReadArchive)
        ->Unit(benchmark::kMillisecond)
        ->Apply(Bench::Repeated);
    benchmark::RegisterBenchmark("BM_ListTemplates_Search/20000", BM_ListTemplates_Search)
        ->Unit(benchmark::kMillisecond)
        ->Apply(Bench::Repeated);
    benchmark::RegisterBenchmark("BM_ListTemplates_Import/20000", BM_ListTemplates_Import)
        ->Unit(benchmark::kMillisecond)
        ->Apply(Bench::Repeated);
    CardBench::Register({1000, Listed});
    // Last: they replace the windows above with the program's own instances.
    benchmark::RegisterBenchmark("BM_Startup_EmptyArchive", BM_Startup_EmptyArchive)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Apply(Bench::Repeated);
    benchmark::RegisterBenchmark("BM_Startup_20000Templates", BM_Startup_20000Templates)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Apply(Bench::Repeated);

    benchmark::RunSpecifiedBenchmarks();
    stepAside();
    benchmark::Shutdown();
    Msg::SetHandler({});
    return Bench::ExitCode();
}
