// Start-up: from the registered windows to the login window shown, with every
// registered window constructed (and its creation handler run). Measured for the
// shell's own windows and for the whole registry (report windows included).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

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

static void registerShell()
{
    Application::Reset();
    Application::CreateForm(frmPassword);
    Application::CreateForm(frmAvvio);
    Application::CreateForm(frmCambiaPassword);
    Application::CreateForm(frmGuida);
    Application::CreateForm(frmInfo);
    Application::CreateForm(frmSplash);
}

static void registerAll()
{
    Application::Reset();
    RegisterForms();
}

static void startToLogin(benchmark::State& state)
{
    for (auto _ : state) {
        const QList<QWidget*> forms = Application::CreateForms();
        auto* login = qobject_cast<TForm*>(forms.first());
        login->Show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(login->isVisible());
        state.PauseTiming();
        qDeleteAll(forms);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["windows"] = double(Application::RegisteredClasses().size());
}

static void BM_StartupShellWindows(benchmark::State& state)
{
    registerShell();
    startToLogin(state);
}
BENCHMARK(BM_StartupShellWindows)->Unit(benchmark::kMillisecond);

static void BM_StartupAllWindows(benchmark::State& state)
{
    registerAll();
    startToLogin(state);
}
BENCHMARK(BM_StartupAllWindows)->Unit(benchmark::kMillisecond);

static void BM_ConstructReportWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto* w = new TfrmRapporti(nullptr);
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructReportWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ProgramFolder::SetPath(dir.path());
    Application::Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
