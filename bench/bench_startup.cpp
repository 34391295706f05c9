// Start-up.
//
// Cold: the whole program as a new process under an X server of its own (Xvfb, no window
// manager), from fork/exec to the login window mapped and to the login window painted,
// against a bare Qt Widgets window of the same size built and started the same way, the
// two runs alternated; also the peak memory (max RSS) of both. Medians of the runs. The
// probes (probe_labrivo, probe_bare) lie beside this program; every run checks that the
// probe showed what it should (the login window, with every window created), and a run
// that did not stops the benchmark with an error.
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
#include <sys/prctl.h>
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

// An X server for the probes, started once: Xvfb picks a free display itself and says
// which (-displayfd), so that the benchmark never takes a display somebody else uses;
// LABRIVO_BENCH_DISPLAY (":N") names one instead. It ends with this program.
class XServer {
public:
    ~XServer() { stop(); }

    bool start(QString* error)
    {
        int fds[2];
        if (::pipe(fds) != 0) {
            *error = QStringLiteral("pipe failed");
            return false;
        }
        const QByteArray fd = QByteArray::number(fds[1]);
        const QByteArray wanted = qgetenv("LABRIVO_BENCH_DISPLAY");
        std::vector<const char*> argv{"Xvfb"};
        if (!wanted.isEmpty())
            argv.push_back(wanted.constData());
        for (const char* a : {"-displayfd", fd.constData(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"})
            argv.push_back(a);
        argv.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::close(fds[0]);
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, 0);
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            ::execvp("Xvfb", const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (m_pid < 0) {
            ::close(fds[0]);
            *error = QStringLiteral("fork failed");
            return false;
        }
        // The display number and a line feed, once the server takes clients.
        QByteArray number;
        char c = 0;
        ssize_t n;
        while ((n = ::read(fds[0], &c, 1)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0 && c != '\n')
                number += c;
            else if (n > 0)
                break;
        ::close(fds[0]);
        bool ok = false;
        number.toInt(&ok);
        if (!ok) {
            stop();
            *error = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
            return false;
        }
        m_display = ":" + number;
        return true;
    }

    QByteArray display() const { return m_display; }

private:
    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }

    pid_t m_pid = -1;
    QByteArray m_display;
};

XServer* g_x = nullptr;

struct ProcessRun {
    double mappedMs = 0; // fork to window mapped
    double paintedMs = 0; // fork to window painted
    double maxRssMiB = 0;
    QString error;
};

// Runs one probe to its end on the benchmark's X server; a probe still running after
// 20 s is killed by its own alarm.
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
    const QByteArray display = g_x->display();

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
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("DISPLAY", display.constData(), 1);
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
    char buf[128] = {};
    const ssize_t n = ::read(out[0], buf, sizeof(buf) - 1);
    ::close(out[0]);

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
    const QList<QByteArray> moments = n > 0 ? QByteArray(buf, int(n)).simplified().split(' ') : QList<QByteArray>();
    bool okMapped = false, okPainted = false;
    const int64_t mapped = moments.size() == 2 ? moments[0].toLongLong(&okMapped) : 0;
    const int64_t painted = moments.size() == 2 ? moments[1].toLongLong(&okPainted) : 0;
    if (!okMapped || !okPainted || mapped < start || painted < mapped || painted > end) {
        run.error = QStringLiteral("%1 did not say when its window was shown").arg(QFileInfo(exe).fileName());
        return run;
    }
    run.mappedMs = double(mapped - start) / 1e6;
    run.paintedMs = double(painted - start) / 1e6;
    return run;
}

QString probe(const char* name) { return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name); }

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Each iteration starts both programs, in alternating order; the time is the program's.
void BM_ColdStartup(benchmark::State& state)
{
    if (!g_x) {
        Bench::Fail(state, QStringLiteral("no X server for the probes"));
        for (auto _ : state) {
        }
        return;
    }
    const QString labrivo = probe("probe_labrivo");
    const QString bare = probe("probe_bare");
    const QStringList args{g_probeFolder};
    std::vector<double> programMapped, bareMapped, programPainted, barePainted, programRss, bareRss;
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
        if (programMapped.size() % 2 == 0) {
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
        state.SetIterationTime(p.mappedMs / 1000);
        programMapped.push_back(p.mappedMs);
        bareMapped.push_back(b.mappedMs);
        programPainted.push_back(p.paintedMs);
        barePainted.push_back(b.paintedMs);
        programRss.push_back(p.maxRssMiB);
        bareRss.push_back(b.maxRssMiB);
    }
    if (programMapped.empty())
        return;
    const double pm = median(programMapped), bm = median(bareMapped);
    const double pp = median(programPainted), bp = median(barePainted);
    const double pr = median(programRss), br = median(bareRss);
    state.counters["mapped_ms"] = pm;
    state.counters["bare_mapped_ms"] = bm;
    state.counters["mapped_ratio"] = pm / bm;
    state.counters["painted_ms"] = pp;
    state.counters["bare_painted_ms"] = bp;
    state.counters["painted_ratio"] = pp / bp;
    state.counters["maxrss_MiB"] = pr;
    state.counters["bare_maxrss_MiB"] = br;
    state.counters["rss_ratio"] = pr / br;
    std::printf("Start-up under Xvfb, medians of %zu alternated pairs (program / bare Qt window = ratio):\n"
                "  exec -> login window mapped : %7.1f ms / %6.1f ms = %.2fx\n"
                "  exec -> login window painted: %7.1f ms / %6.1f ms = %.2fx\n"
                "  peak memory (max RSS)       : %7.1f MiB / %5.1f MiB = %.2fx\n",
                programMapped.size(), pm, bm, pm / bm, pp, bp, pp / bp, pr, br, pr / br);
    std::fflush(stdout);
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
BENCHMARK(BM_ColdStartup)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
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
    XServer x;
    QString xError;
    if (x.start(&xError))
        g_x = &x;
    else
        std::fprintf(stderr, "%s\n", qPrintable(xError));
    Application::Initialize();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Bench::ExitCode();
}
