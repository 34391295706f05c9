#pragma once

// The archive commands of a card window (New, Save as a new card, Save over a card,
// First, Last, Next, Previous) on dense archives, with the window shown, beside the
// floors measured in the same run on the same file: one record read with plain
// open/pread/close, and for the saves one record written and put on the disk with plain
// open/pwrite/fdatasync/close (over the middle record, or behind the last).
//
// Every timed command is checked: the messages it showed, the number on the card,
// every control against the record it must show, the archive's size and the bytes a
// save wrote. Anything else stops the benchmark with an error. A card appended by Save
// is cut off again outside the timing, so the archive keeps its size. Before each
// navigation another card is loaded (untimed), so that every command really changes
// what the window shows.

#include "BenchSupport.h"

#include "platform/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <map>

namespace CardBench {

struct Card {
    QWidget* window = nullptr;
    QLabel* lblPosizione = nullptr;
    const RecordTable* table = nullptr;
    // Points the window at the archive of that many records.
    std::function<void(int64_t records)> useArchive;
    std::function<void()> nuovo, salva, primo, ultimo, avanti, indietro;
    // After New on an archive of that many records: empty when the card is right.
    std::function<QString(int64_t records)> checkNew;
};

// The window and its own command handlers, as clicks on their pictures run them.
template <class Window>
void UseWindow(Card& card, Window* window)
{
    card.window = window;
    card.lblPosizione = window->lblPosizione;
    card.nuovo = [window] { window->cmdNuovoClick(); };
    card.salva = [window] { window->cmdSalvaClick(); };
    card.primo = [window] { window->cmdPrimoClick(); };
    card.ultimo = [window] { window->cmdUltimoClick(); };
    card.avanti = [window] { window->cmdAvantiClick(); };
    card.indietro = [window] { window->cmdIndietroClick(); };
}

struct Shown {
    Msg::Kind kind;
    QString text;
};

inline Card g_card;
inline std::map<int64_t, QString> g_archives;
inline const Bench::RecordMaker* g_maker = nullptr;
inline std::vector<Shown> g_messages;
inline std::vector<QWidget*> g_controls;

inline void ListenToMessages()
{
    Msg::SetHandler([](Msg::Kind kind, const QString& text) {
        g_messages.push_back({kind, text});
        return true;
    });
}

inline QString Describe(const std::vector<Shown>& messages)
{
    QStringList parts;
    for (const Shown& m : messages)
        parts.append(QStringLiteral("[%1] %2").arg(int(m.kind)).arg(m.text));
    return QStringLiteral("messages: ") + (parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral("; ")));
}

inline bool OneMessage(Msg::Kind kind, const QString& text)
{
    return g_messages.size() == 1 && g_messages[0].kind == kind && g_messages[0].text == text;
}

// What a control shows, as a record field holds it.
inline QString ShownValue(QWidget* w)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? QString::fromUtf8("Sì") : QStringLiteral("No");
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return QStringLiteral("<unknown control>");
}

// Finds every control of the table once; empty when all are there.
inline QString FindControls()
{
    g_controls.clear();
    for (const FieldDef& f : g_card.table->fields()) {
        QWidget* w = g_card.window->findChild<QWidget*>(f.control);
        if (!w)
            return QStringLiteral("the window has no control %1").arg(f.control);
        g_controls.push_back(w);
    }
    return QString();
}

inline int64_t Records(const benchmark::State& state) { return state.range(0); }
inline int64_t Middle(const benchmark::State& state) { return state.range(0) / 2; }
inline const QString& Archive(const benchmark::State& state) { return g_archives.at(state.range(0)); }

inline int64_t FileSize(const QString& path)
{
    QFile f(path);
    return f.exists() ? f.size() : -1;
}

inline bool ReadRecord(const QString& path, int64_t n, QByteArray& out)
{
    const int size = g_card.table->size();
    out.resize(size);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::pread(fd, out.data(), size_t(size), off_t(n - 1) * size) == size;
    ::close(fd);
    return ok;
}

// The card shows record n of the archive, every control as stored, with nothing said.
inline QString CardShows(int64_t n)
{
    if (!g_messages.empty())
        return Describe(g_messages);
    if (g_card.lblPosizione->text() != QString::number(n))
        return QStringLiteral("number shown %1, expected %2").arg(g_card.lblPosizione->text()).arg(n);
    const QStringList expected = g_card.table->decode(g_maker->make(n).constData());
    for (size_t i = 0; i < g_controls.size(); ++i) {
        const QString shown = ShownValue(g_controls[i]);
        if (shown != expected[int(i)])
            return QStringLiteral("record %1: %2 shows \"%3\", expected \"%4\"")
                .arg(n)
                .arg(g_card.table->fields()[i].control, shown, expected[int(i)]);
    }
    return QString();
}

// Loads record n onto the card (untimed).
inline QString ShowRecord(int64_t n)
{
    g_messages.clear();
    g_card.lblPosizione->setText(n > 1 ? QString::number(n - 1) : QString());
    g_card.avanti();
    const QString wrong = CardShows(n);
    g_messages.clear();
    QCoreApplication::processEvents();
    return wrong;
}

inline void Open(const benchmark::State& state)
{
    g_card.useArchive(Records(state));
    g_messages.clear();
}

// Ends a benchmark that cannot start.
inline void FailBeforeLoop(benchmark::State& state, const QString& why)
{
    Bench::Fail(state, why);
    for (auto _ : state) {
    }
}

// Floor: the middle record, as the navigation benchmarks read it, with open/pread/close.
inline void BM_Floor_ReadOneRecord(benchmark::State& state)
{
    const int size = g_card.table->size();
    const QByteArray path = QFile::encodeName(Archive(state));
    QByteArray buf(size, '\0');
    const off_t at = off_t(Middle(state) - 1) * size;
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        const ssize_t got = fd < 0 ? -1 : ::pread(fd, buf.data(), size_t(size), at);
        if (fd >= 0)
            ::close(fd);
        if (got != size) {
            Bench::Fail(state, QStringLiteral("pread returned %1").arg(got));
            break;
        }
        benchmark::DoNotOptimize(buf.data());
    }
    if (!state.error_occurred() && buf != g_maker->make(Middle(state)))
        Bench::Fail(state, QStringLiteral("the floor read another record"));
}

// Floor of a save: one record written with open/pwrite/fdatasync/close, the middle
// record's own bytes over it, or a new record behind the last (cut off again, untimed).
inline void FloorWrite(benchmark::State& state, bool append)
{
    const int size = g_card.table->size();
    const QString& path = Archive(state);
    const QByteArray file = QFile::encodeName(path);
    const int64_t n = Records(state);
    const int64_t at = append ? n + 1 : Middle(state);
    const QByteArray record = g_maker->make(Middle(state));
    for (auto _ : state) {
        const int fd = ::open(file.constData(), O_RDWR);
        const bool ok = fd >= 0 && ::pwrite(fd, record.constData(), size_t(size), off_t(at - 1) * size) == size
            && ::fdatasync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!ok) {
            Bench::Fail(state, QStringLiteral("the floor's write failed"));
            break;
        }
        if (append) {
            state.PauseTiming();
            const bool cut = FileSize(path) == (n + 1) * size && QFile::resize(path, n * size);
            state.ResumeTiming();
            if (!cut) {
                Bench::Fail(state, QStringLiteral("the floor's record was not appended"));
                break;
            }
        }
    }
    QByteArray written;
    if (!state.error_occurred() && (!ReadRecord(path, Middle(state), written) || written != record))
        Bench::Fail(state, QStringLiteral("the floor wrote another record"));
}

inline void BM_Floor_WriteOneRecord(benchmark::State& state) { FloorWrite(state, false); }
inline void BM_Floor_AppendOneRecord(benchmark::State& state) { FloorWrite(state, true); }

inline void BM_Nuovo(benchmark::State& state)
{
    Open(state);
    QString wrong = ShowRecord(Middle(state));
    if (!wrong.isEmpty())
        return FailBeforeLoop(state, wrong);
    for (auto _ : state) {
        g_card.nuovo();
        state.PauseTiming();
        wrong = g_messages.empty() ? g_card.checkNew(Records(state)) : Describe(g_messages);
        if (wrong.isEmpty() && !g_card.lblPosizione->text().isEmpty())
            wrong = QStringLiteral("New left the number %1").arg(g_card.lblPosizione->text());
        if (wrong.isEmpty())
            wrong = ShowRecord(Middle(state));
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
}

// Saves the card shown as a new card; the archive is cut back to its size between saves.
inline void BM_SalvaAppend(benchmark::State& state)
{
    Open(state);
    const int64_t n = Records(state);
    const int size = g_card.table->size();
    const QString& path = Archive(state);
    const QString number = QString::number(n + 1);
    const QByteArray shown = g_maker->make(Middle(state));
    const QString start = ShowRecord(Middle(state));
    if (!start.isEmpty())
        return FailBeforeLoop(state, start);
    QByteArray written;
    for (auto _ : state) {
        state.PauseTiming();
        g_card.lblPosizione->clear();
        g_messages.clear();
        state.ResumeTiming();

        g_card.salva();

        state.PauseTiming();
        QString wrong;
        if (!OneMessage(Msg::Kind::Information, ArchiveText::SchedaInserita))
            wrong = Describe(g_messages);
        else if (g_card.lblPosizione->text() != number)
            wrong = QStringLiteral("number shown %1, expected %2").arg(g_card.lblPosizione->text(), number);
        else if (FileSize(path) != (n + 1) * size)
            wrong = QStringLiteral("archive of %1 bytes after the save").arg(FileSize(path));
        else if (!ReadRecord(path, n + 1, written) || written != shown)
            wrong = QStringLiteral("the appended card differs from the one shown");
        else if (!QFile::resize(path, n * size) || FileSize(path) != n * size)
            wrong = QStringLiteral("cannot cut the archive back");
        QCoreApplication::processEvents();
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
    QFile::resize(path, n * size);
}

// Saves the card over the record it shows (the same content, so the archive keeps it).
inline void BM_SalvaOverwrite(benchmark::State& state)
{
    Open(state);
    const int64_t n = Records(state);
    const int64_t at = Middle(state);
    const int size = g_card.table->size();
    const QString& path = Archive(state);
    const QString number = QString::number(at);
    const QByteArray before = g_maker->make(at);
    const QString start = ShowRecord(at);
    if (!start.isEmpty())
        return FailBeforeLoop(state, start);
    QByteArray after;
    for (auto _ : state) {
        state.PauseTiming();
        g_messages.clear();
        state.ResumeTiming();

        g_card.salva();

        state.PauseTiming();
        QString wrong;
        if (!OneMessage(Msg::Kind::Information, ArchiveText::ModificheSalvate))
            wrong = Describe(g_messages);
        else if (g_card.lblPosizione->text() != number)
            wrong = QStringLiteral("number shown %1, expected %2").arg(g_card.lblPosizione->text(), number);
        else if (FileSize(path) != n * size)
            wrong = QStringLiteral("archive of %1 bytes after the save").arg(FileSize(path));
        else if (!ReadRecord(path, at, after) || after != before)
            wrong = QStringLiteral("the saved card differs from the one shown");
        QCoreApplication::processEvents();
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
}

// One navigation command from the middle record; `target` is where it must land.
inline void Navigate(benchmark::State& state, const std::function<void()>& click, int64_t target)
{
    Open(state);
    if (Bench::RecordMaker::TemplateOf(Middle(state)) == Bench::RecordMaker::TemplateOf(target))
        return FailBeforeLoop(state, QStringLiteral("the starting card is too like the target"));
    for (auto _ : state) {
        state.PauseTiming();
        QString wrong = ShowRecord(Middle(state));
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();

        click();

        state.PauseTiming();
        wrong = CardShows(target);
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
}

inline void BM_Primo(benchmark::State& state) { Navigate(state, g_card.primo, 1); }
inline void BM_Ultimo(benchmark::State& state) { Navigate(state, g_card.ultimo, Records(state)); }
inline void BM_Avanti(benchmark::State& state) { Navigate(state, g_card.avanti, Middle(state) + 1); }
inline void BM_Indietro(benchmark::State& state) { Navigate(state, g_card.indietro, Middle(state) - 1); }

// Registers every benchmark over the given archive sizes.
inline void Register(const std::vector<int64_t>& sizes)
{
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"BM_Floor_ReadOneRecord", BM_Floor_ReadOneRecord},
             {"BM_Floor_WriteOneRecord", BM_Floor_WriteOneRecord},
             {"BM_Floor_AppendOneRecord", BM_Floor_AppendOneRecord},
             {"BM_Nuovo", BM_Nuovo},
             {"BM_SalvaAppend", BM_SalvaAppend},
             {"BM_SalvaOverwrite", BM_SalvaOverwrite},
             {"BM_Primo", BM_Primo},
             {"BM_Ultimo", BM_Ultimo},
             {"BM_Avanti", BM_Avanti},
             {"BM_Indietro", BM_Indietro},
         }) {
        auto* b = benchmark::RegisterBenchmark(name, fn);
        for (int64_t n : sizes)
            b->Arg(n);
        b->Unit(benchmark::kMicrosecond)->Apply(Bench::Repeated);
        // A fixed count: the untimed checks and reloads around each command would
        // otherwise stretch the run many times over.
        if (fn != BM_Floor_ReadOneRecord && fn != BM_Floor_WriteOneRecord)
            b->Iterations(300);
    }
}

} // namespace CardBench
