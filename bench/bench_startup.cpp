// Start-up: from the registered windows to the login window shown, with every
// registered window constructed (and its creation handler run).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/core/ProgramFolder.h"
#include "shell/Forms.h"

static void BM_StartupToLogin(benchmark::State& state)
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
BENCHMARK(BM_StartupToLogin)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ProgramFolder::SetPath(dir.path());
    Application::Initialize();
    RegisterForms();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
