// Start-up.
//
// Cold: the whole program as a new process, from fork/exec to the login window on
// screen (exposed and painted), against a bare Qt Widgets window built the same way
// and started the same way in the same run; also the peak memory (max RSS) of both.
// The probes (probe_labrivo, probe_bare) lie beside this program and run on the
// offscreen platform with a temporary program folder.
//
// Warm: in this process, from the registered windows to the login window shown, with
// every registered window constructed (and its creation handler run), for the shell's
// own windows and for the whole registry.

#include "BenchSupport.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/core/ProgramFolder.h"
#include "reports/Rapporti.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Forms.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

QTemporaryDir* g_dir = nullptr;
QString g_probeFolder;

int64_t nowNs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct ProcessRun {
    double shownSeconds = 0; // fork to window on screen
    double wholeSeconds = 0; // fork to process reaped
    double maxRssMiB = 0;
    QString error;
};

// Runs one probe to its end; a probe still running after 20 s is killed by its own alarm.
ProcessRun runProbe(const QString& exe, const QStringList& args)
{
    ProcessRun run;
    const QByteArray exeBytes = QFile::encodeName(exe);
    std::vector<QByteArray> argBytes;
    argBytes.push_back(exeBytes);
    for (const QString& a : args)
        argBytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray logPath = QFile::encodeName(g_dir->filePath(QStringLiteral("probe.log")));

    int out[2];
    if (::pipe(out) != 0) {
        run.error = QStringLiteral("pipe failed");
        return run;
    }
    const int log = ::open(logPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int64_t start = nowNs();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        if (log >= 0)
            ::dup2(log, 2);
        ::close(out[0]);
        ::close(out[1]);
        ::alarm(20);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (log >= 0)
        ::close(log);
    if (pid < 0) {
        ::close(out[0]);
        run.error = QStringLiteral("fork failed");
        return run;
    }
    int status = 0;
    rusage usage {};
    pid_t got;
    do {
        got = ::wait4(pid, &status, 0, &usage);
    } while (got < 0 && errno == EINTR);
    const int64_t end = nowNs();
    char buf[64] = {};
    const ssize_t n = ::read(out[0], buf, sizeof(buf) - 1);
    ::close(out[0]);

    run.wholeSeconds = double(end - start) / 1e9;
    run.maxRssMiB = double(usage.ru_maxrss) / 1024.0;
    if (got != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        QFile logFile(QFile::decodeName(logPath));
        logFile.open(QIODevice::ReadOnly);
        run.error = QStringLiteral("%1 ended with status %2 (signal %3): %4")
                        .arg(QFileInfo(exe).fileName())
                        .arg(WIFEXITED(status) ? WEXITSTATUS(status) : -1)
                        .arg(WIFSIGNALED(status) ? WTERMSIG(status) : 0)
                        .arg(QString::fromLocal8Bit(logFile.readAll().right(400)));
        return run;
    }
    bool ok = n > 0;
    const int64_t shown = ok ? QByteArray(buf, int(n)).trimmed().toLongLong(&ok) : 0;
    if (!ok || shown < start || shown > end) {
        run.error = QStringLiteral("%1 did not say when its window was shown").arg(QFileInfo(exe).fileName());
        return run;
    }
    run.shownSeconds = double(shown - start) / 1e9;
    return run;
}

QString probe(const char* name) { return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name); }

// Each iteration starts both programs, in alternating order; the time is the program's.
void BM_ColdStartup(benchmark::State& state)
{
    const QString labrivo = probe("probe_labrivo");
    const QString bare = probe("probe_bare");
    const QStringList args{g_probeFolder};
    double programShown = 0, bareShown = 0, programWhole = 0, bareWhole = 0;
    double programRss = 0, bareRss = 0;
    int64_t runs = 0;
    // Once each beforehand, so that the first measured run does not load the files from disk.
    for (const QString& exe : {bare, labrivo}) {
        const ProcessRun r = runProbe(exe, exe == labrivo ? args : QStringList());
        if (!r.error.isEmpty()) {
            Bench::Fail(state, r.error);
            for (auto _ : state) {
            }
            return;
        }
    }
    for (auto _ : state) {
        ProcessRun p, b;
        if (runs % 2 == 0) {
            b = runProbe(bare, {});
            p = runProbe(labrivo, args);
        } else {
            p = runProbe(labrivo, args);
            b = runProbe(bare, {});
        }
        const QString error = !p.error.isEmpty() ? p.error : b.error;
        if (!error.isEmpty()) {
            Bench::Fail(state, error);
            break;
        }
        state.SetIterationTime(p.shownSeconds);
        programShown += p.shownSeconds;
        bareShown += b.shownSeconds;
        programWhole += p.wholeSeconds;
        bareWhole += b.wholeSeconds;
        programRss = std::max(programRss, p.maxRssMiB);
        bareRss = std::max(bareRss, b.maxRssMiB);
        ++runs;
    }
    if (runs == 0)
        return;
    state.counters["bare_ms"] = bareShown / double(runs) * 1000;
    state.counters["ratio"] = programShown / bareShown;
    state.counters["whole_ms"] = programWhole / double(runs) * 1000;
    state.counters["bare_whole_ms"] = bareWhole / double(runs) * 1000;
    state.counters["maxrss_MiB"] = programRss;
    state.counters["bare_maxrss_MiB"] = bareRss;
    state.counters["rss_ratio"] = programRss / bareRss;
}

void registerShell()
{
    Application::Reset();
    Application::CreateForm(frmPassword);
    Application::CreateForm(frmAvvio);
    Application::CreateForm(frmCambiaPassword);
    Application::CreateForm(frmGuida);
    Application::CreateForm(frmInfo);
    Application::CreateForm(frmSplash);
}

void registerAll()
{
    Application::Reset();
    RegisterForms();
}

double maxRssMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void startToLogin(benchmark::State& state)
{
    for (auto _ : state) {
        const QList<QWidget*> forms = Application::CreateForms();
        auto* login = forms.isEmpty() ? nullptr : qobject_cast<TForm*>(forms.first());
        if (login)
            login->Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        const bool shown = login && login == frmPassword && login->isVisible() && login->windowHandle()
            && login->windowHandle()->isExposed();
        for (QWidget* w : forms)
            w->hide();
        qDeleteAll(forms);
        QCoreApplication::processEvents();
        if (!shown) {
            Bench::Fail(state, QStringLiteral("the login window was not shown"));
            break;
        }
        state.ResumeTiming();
    }
    state.counters["windows"] = double(Application::RegisteredClasses().size());
    state.counters["maxrss_MiB"] = maxRssMiB();
}

void BM_WarmStartupShellWindows(benchmark::State& state)
{
    registerShell();
    startToLogin(state);
}

void BM_WarmStartupAllWindows(benchmark::State& state)
{
    registerAll();
    startToLogin(state);
}

void BM_ConstructReportWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto* w = new TfrmRapporti(nullptr);
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        const bool built = w->findChild<QWidget*>(QStringLiteral("txtLimite30")) != nullptr;
        delete w;
        if (!built) {
            Bench::Fail(state, QStringLiteral("the report window lacks its last edit"));
            break;
        }
        state.ResumeTiming();
    }
}

} // namespace

// Cold first, while this process is still small (fork copies its page tables).
BENCHMARK(BM_ColdStartup)
    ->Iterations(10)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarmStartupShellWindows)->Unit(benchmark::kMillisecond)->Apply(Bench::Repeated);
BENCHMARK(BM_WarmStartupAllWindows)->Unit(benchmark::kMillisecond)->Apply(Bench::Repeated);
BENCHMARK(BM_ConstructReportWindow)->Unit(benchmark::kMillisecond)->Apply(Bench::Repeated);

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
    g_probeFolder = dir.filePath(QStringLiteral("programma"));
    if (!QDir().mkpath(g_probeFolder))
        return 1;
    ProgramFolder::SetPath(dir.path());
    Application::Initialize();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Bench::ExitCode();
}
