// The customer lists on a dense archive of 100,000 customers (337 MB): the search with
// no filter and with two filters, the recall list, the list shown, a double click,
// find-next and the printed summary. Each figure stands beside a floor measured in
// the same run, and every timed result is checked against what the generator knows.

#include "common/core/ListRows.h"
#include "customers/Clienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "customers/core/ElenchiClienti.h"
#include "customers/core/SchedaCliente.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/ShortString.h"
#include "platform/core/Text.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSize = SchedaCliente::Size;
constexpr int64_t kRecords = 100000;

bool g_failed = false;

// Marks the whole run as failed, so main returns 1 even though Google Benchmark only skips the
// benchmark that hit the error.
void Fail(benchmark::State& state, const QString& why)
{
    g_failed = true;
    state.SkipWithError(why.toUtf8().constData());
}

// ---------------------------------------------------------------------------------
// A dense archive: every field of every card filled, at the lengths a laboratory's
// registry has (codes and numbers in their formats, free texts at 30 % to 70 % of
// their field, names of 15 to 35 characters).

const char* const kSurnames[] = {
    "Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino", "Greco",
    "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti",
    "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini", "Leone",
    "Longo", "Gentile", "Martinelli", "Vitale", "Lombardo", "Serra", "Coppola", "De Santis", "D'Angelo",
    "Marchetti", "Parisi", "Villa", "Conte", "Ferraro", "Ferri", "Fabbri", "Bianco", "Marini", "Grasso",
    "Valentini", "Rossetti", "Agricola Padana S.r.l.", "Caseificio Sociale", "Cantina Rossello",
};
const char* const kNames[] = {
    "Mario", "Luca", "Giulia", "Francesca", "Marco", "Anna", "Giuseppe", "Chiara", "Andrea", "Sara",
    "Paolo", "Elena", "Stefano", "Laura", "Alessandro", "Valentina", "Roberto", "Martina", "Davide", "Silvia",
    "Matteo", "Federica", "Antonio", "Alessia", "Giovanni", "Elisa", "Francesco", "Ilaria", "Lorenzo", "Paola",
};
const char* const kZones[] = {"Nord", "Nord-est", "Nord-ovest", "Centro", "Sud", "Isole", "Bassa lodigiana"};

// Builds free text by cycling through the word list from a seed-dependent start, stepping 11 words
// at a time, until the text reaches length. It then cuts it to exactly length and trims it. A cut
// that ends on a blank therefore yields a text one character shorter, and a length of 0 yields an
// empty text.
QString Words(int length, int seed)
{
    static const char* const words[] = {
        "analisi", "acque", "potabili", "qualità", "controllo", "periodico", "latte", "crudo", "vino", "mosto",
        "terreni", "agricoli", "residui", "fitosanitari", "preventivo", "richiesto", "sollecitare", "pagamento",
        "fattura", "consegna", "campioni", "ritiro", "sede", "contatto", "referente", "tecnico", "cantina",
        "caseificio", "allevamento", "pozzo", "impianto", "depurazione", "mensile", "annuale", "contratto",
    };
    constexpr int count = int(sizeof(words) / sizeof(words[0]));
    QString s;
    for (int i = 0; s.size() < length; ++i) {
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        s += QString::fromUtf8(words[(seed * 7 + i * 11) % count]);
    }
    s.truncate(length);
    return Text::Trim(s);
}

struct Customer {
    QString cliente;
    QString zona;
    bool richiama;
};

Customer CustomerOf(int64_t n)
{
    // S, N and Z are the counts of the three name tables: 54 surnames, 30 names and 7 zones.
    constexpr int64_t S = sizeof(kSurnames) / sizeof(kSurnames[0]);
    constexpr int64_t N = sizeof(kNames) / sizeof(kNames[0]);
    constexpr int64_t Z = sizeof(kZones) / sizeof(kZones[0]);
    // Worked example for n = 1: k = 7919, surname index 7919 % 54 = 35 ("Serra"), name index (7919
    // / 54) % 30 = 26 ("Francesco"), zone index (7919 / 7) % 7 = 4 ("Sud"), so the customer is
    // "Serra Francesco 1" with no recall flag.
    const int64_t k = (n * 7919) % 1000003; // spread, so the file order is not the list order
    Customer c;
    // Appending n makes every customer name unique, even though surname and first name repeat.
    c.cliente = QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(kSurnames[k % S]), QString::fromUtf8(kNames[(k / S) % N]))
                    .arg(n);
    c.zona = QString::fromUtf8(kZones[(k / 7) % Z]);
    // Exactly half the cards are flagged for recall: the even-numbered ones, 50,000 of the
    // 100,000.
    c.richiama = n % 2 == 0;
    return c;
}

// Encodes one full record with every field of the customer table filled. Each field's value is
// chosen by its name, and Flag fields are set to "No". The seed varies dates, codes and text
// lengths from template to template.
QByteArray Template(int seed)
{
    const RecordTable& t = SchedaCliente::Table();
    QStringList values;
    for (const FieldDef& f : t.fields()) {
        const QString& name = f.name;
        QString v;
        if (name == QLatin1String("DataNasc") || name == QLatin1String("ScadeCarta"))
            v = QStringLiteral("%1/0%2/19%3").arg(10 + seed % 18).arg(1 + seed % 9).arg(50 + seed % 40);
        else if (name.startsWith(QLatin1String("Prov")))
            v = QStringLiteral("LO");
        else if (name == QLatin1String("Sesso"))
            v = seed % 2 ? QStringLiteral("M") : QStringLiteral("F");
        else if (name == QLatin1String("CapRes"))
            v = QStringLiteral("2690%1").arg(seed % 10);
        else if (name == QLatin1String("CodFisc"))
            v = QStringLiteral("RSSMRA80A01E648%1").arg(char('A' + seed % 26));
        else if (name == QLatin1String("PartitaIva"))
            v = QStringLiteral("0123456789%1").arg(seed % 10);
        else if (name == QLatin1String("Iban"))
            v = QStringLiteral("IT60X054281110100000012345%1").arg(seed % 10);
        else if (name == QLatin1String("Carta"))
            v = QStringLiteral("4539 1488 0343 642%1").arg(seed % 10);
        else if (name.startsWith(QLatin1String("Tel")) || name == QLatin1String("Fax") || name == QLatin1String("Recapito"))
            v = QStringLiteral("0371 40%1 51%2").arg(seed % 10).arg(seed % 7);
        else if (name == QLatin1String("Email"))
            v = QStringLiteral("amministrazione.%1@aziendaagricola-padana.it").arg(seed);
        else if (name.startsWith(QLatin1String("File")))
            v = QStringLiteral("/home/laboratorio/Documenti/Clienti/contratto_%1_%2.pdf").arg(seed).arg(name);
        else if (f.kind == FieldKind::Flag)
            v = QStringLiteral("No");
        else {
            // Free texts take 30 % to 70 % of their field, differing from card to card.
            const int k = int(&f - t.fields().data());
            // Worked example: a 40-character field with seed 1 and k 0 gets 30 + 37 % 41 = 67
            // percent, so a text of 40 * 67 / 100 = 26 characters at most. The percentage always
            // falls between 30 and 70.
            v = Words(f.capacity * (30 + (seed * 37 + k * 11) % 41) / 100, seed + k);
        }
        values.append(v);
    }
    QByteArray r(kSize, '\0');
    t.encode(r.data(), values);
    return r;
}

// Holds the archive's path and the two counts that the timed lists must reproduce: flagged for the
// recall list and rossNord for the two-filter search.
struct Archive {
    QString path;
    int64_t flagged = 0;
    int64_t rossNord = 0;
};

// Writes kRecords cards, each copied from one of 64 templates chosen by n % 64. Only the name,
// zone and recall flag are overwritten per card, so the generator can count the expected search
// results while writing.
bool WriteArchive(Archive& a)
{
    const RecordTable& t = SchedaCliente::Table();
    const FieldDef* cliente = t.find(QStringLiteral("Cliente"));
    const FieldDef* zona = t.find(QStringLiteral("Zona"));
    const FieldDef* flag = t.find(QStringLiteral("Ricontatta"));
    std::vector<QByteArray> templates;
    for (int i = 0; i < 64; ++i)
        templates.push_back(Template(i + 1));
    QFile f(a.path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block;
    for (int64_t n = 1; n <= kRecords; ++n) {
        const Customer c = CustomerOf(n);
        // The template is copied per card, so the overwrites below never alter the templates.
        QByteArray r = templates[size_t(n % 64)];
        ShortString::ScriviCampo(r.data() + cliente->offset, cliente->capacity, c.cliente);
        ShortString::ScriviCampo(r.data() + zona->offset, zona->capacity, c.zona);
        ShortString::ScriviFlag(r.data() + flag->offset, c.richiama);
        a.flagged += c.richiama;
        // This uses the same lowercase substring test as the two-filter search. "ross" matches
        // Rossi, Rossetti and Cantina Rossello; "nord" matches Nord, Nord-est and Nord-ovest.
        a.rossNord += c.cliente.toLower().contains(QLatin1String("ross")) && c.zona.toLower().contains(QLatin1String("nord"));
        block += r;
        // Writes in blocks of at least 4 MiB (1 << 22) instead of one write per card. The last
        // block is flushed at n == kRecords whatever its size.
        if (block.size() >= (1 << 22) || n == kRecords) {
            if (f.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    // The size check catches a short file even when every write reported success.
    return f.flush() && f.size() == kRecords * kSize;
}

Archive g_archive;

// Every message from the program goes to a handler that does nothing but return true.
void Quiet() { Msg::SetHandler([](Msg::Kind, const QString&) { return true; }); }

// ---------------------------------------------------------------------------------
// Floors

void BM_Floor_ReadFileOnce(benchmark::State& state)
{
    // Reads the whole archive with a 1 MiB buffer, the bare cost of one pass over its bytes. The
    // searches and the recall list are compared against this.
    const QByteArray path = QFile::encodeName(g_archive.path);
    std::vector<char> block(1 << 20);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        int64_t total = 0;
        // If open fails, the loop never reads, total stays 0, and the check below fails the
        // benchmark.
        for (ssize_t r; fd >= 0 && (r = ::read(fd, block.data(), block.size())) > 0;)
            total += r;
        if (fd >= 0)
            ::close(fd);
        if (total != kRecords * kSize) {
            Fail(state, QStringLiteral("read %1 bytes").arg(total));
            break;
        }
    }
}

void BM_Floor_OneRecordPread(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(g_archive.path);
    QByteArray buf(kSize, '\0');
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        // Reads one record from the middle of the file, at record index kRecords / 2 - 1, counted
        // from zero. This is the floor for what a double click reads.
        const ssize_t got = fd < 0 ? -1 : ::pread(fd, buf.data(), kSize, off_t(kRecords / 2 - 1) * kSize);
        if (fd >= 0)
            ::close(fd);
        if (got != kSize) {
            Fail(state, QStringLiteral("pread %1").arg(got));
            break;
        }
    }
}

// ---------------------------------------------------------------------------------
// The windows

void SetFilters(TfrmTrovaClienti* w, const QString& cliente, const QString& zona)
{
    // Clears every filter first, so only the two given filters apply. Empty strings leave the
    // search unfiltered.
    for (TEdit* e : w->filterEdits)
        e->clear();
    w->findChild<TEdit*>(QStringLiteral("txtCliente"))->setText(cliente);
    w->findChild<TEdit*>(QStringLiteral("txtZona"))->setText(zona);
}

void Search(benchmark::State& state, const QString& cliente, const QString& zona, int64_t expected)
{
    TfrmTrovaClienti w(nullptr);
    // Gives the label the same text that Filled gives it.
    w.lblMemory->setText(QStringLiteral("clienti"));
    SetFilters(&w, cliente, zona);
    for (auto _ : state) {
        w.CercaSchede();
        // Besides the row count, the result panel must be visible for the search to count as done.
        if (w.rows().size() != expected || !w.panContainer->isVisibleTo(&w)) {
            Fail(state, QStringLiteral("%1 rows instead of %2").arg(w.rows().size()).arg(expected));
            break;
        }
    }
}

// With no filter, every one of the kRecords cards must come back.
void BM_SearchNoFilter(benchmark::State& state) { Search(state, QString(), QString(), kRecords); }
void BM_SearchTwoFilters(benchmark::State& state)
{
    Search(state, QStringLiteral("ross"), QStringLiteral("NORD"), g_archive.rossNord);
}

void BM_RecallList(benchmark::State& state)
{
    // The window is built once. Each iteration times only showing it, which fills the list, and
    // hiding it.
    TfrmRicontatta w(nullptr);
    for (auto _ : state) {
        w.show(); // the show handler fills the list
        const int rows = w.rows().size();
        w.hide();
        if (rows != g_archive.flagged) {
            Fail(state, QStringLiteral("%1 rows instead of %2").arg(rows).arg(g_archive.flagged));
            break;
        }
    }
}

// Search, fill and sort, then the window shown with its list painted.
void BM_ListShown(benchmark::State& state)
{
    // The window is constructed inside the loop, so its construction is part of the timed figure.
    for (auto _ : state) {
        TfrmTrovaClienti w(nullptr);
        w.CercaSchede();
        w.show();
        // Grabbing the viewport forces the list to paint. The cell at (4, 4) must then be row 0
        // and show the same text as the first row.
        const QPixmap painted = w.lstRecords->viewport()->grab();
        const QModelIndex top = w.lstRecords->indexAt(QPoint(4, 4));
        const bool ok = w.rows().size() == kRecords && !painted.isNull() && top.row() == 0
            && top.data().toString() == w.rows().text(0);
        w.hide();
        if (!ok) {
            Fail(state, QStringLiteral("list not shown: %1 rows").arg(w.rows().size()));
            break;
        }
    }
}

// Owns a window already searched and filled before any timing starts, and deletes it when the
// benchmark function returns.
struct Filled {
    TfrmTrovaClienti* window = nullptr;
    Filled()
    {
        window = new TfrmTrovaClienti(nullptr);
        window->lblMemory->setText(QStringLiteral("clienti"));
        window->CercaSchede();
    }
    ~Filled() { delete window; }
};

// What a double click reads: the record the fill remembered, checked against its row.
void BM_DoubleClickRecord(benchmark::State& state)
{
    Filled f;
    // Takes the middle row of the list. Because CustomerOf spreads names, this row's record is not
    // necessarily the middle of the file.
    const int row = f.window->rows().size() / 2;
    const qint64 remembered = f.window->rows().lastRecordOf(row);
    QByteArray record;
    for (auto _ : state) {
        qint64 n = 0;
        // Three things must agree: the record number read back, the one remembered at fill time,
        // and the record's rendering as a list row compared with the row's text.
        if (!f.window->RecordOf(row, record, n) || n != remembered
            || ElenchiClienti::RigaClienteNote().RigaElenco(record.constData()) != f.window->rows().text(row)) {
            Fail(state, QStringLiteral("record %1 instead of %2").arg(n).arg(remembered));
            break;
        }
    }
}

// The last row of the list holds a key no other row holds: every press runs over all
// the rows (the first from the top, the next ones round from the selected row).
void BM_FindNext(benchmark::State& state)
{
    Filled f;
    const int last = f.window->rows().size() - 1;
    // The key is the row's first 26 characters, trimmed.
    const QString key = Text::Trim(f.window->rows().text(last).left(26));
    f.window->txtTrova->setText(key);
    for (auto _ : state) {
        f.window->btnTrovaClick();
        // Selection must land on the last row for every press, since no other row holds the key.
        if (f.window->selectedRow() != last) {
            Fail(state, QStringLiteral("row %1 selected instead of %2").arg(f.window->selectedRow()).arg(last));
            break;
        }
    }
}

// Floor of find-next: one pass of a plain substring search (no letter case folded)
// over the rows' bytes as they stand, laid out beforehand.
void BM_Floor_FindPass(benchmark::State& state)
{
    Filled f;
    const int last = f.window->rows().size() - 1;
    // The same key as in BM_FindNext, in Latin-1 bytes, so memmem can compare raw bytes.
    const QByteArray key = Text::Trim(f.window->rows().text(last).left(26)).toLatin1();
    std::vector<QByteArray> rows;
    rows.reserve(size_t(last + 1));
    for (int i = 0; i <= last; ++i)
        rows.push_back(f.window->rows().text(i).toLatin1());
    for (auto _ : state) {
        int hit = -1;
        for (int i = 0; i <= last; ++i) {
            // Every row is scanned, with no early exit. The last match wins, so hit is the last
            // row only if no later row is missed.
            if (::memmem(rows[size_t(i)].constData(), size_t(rows[size_t(i)].size()), key.constData(), size_t(key.size())))
                hit = i;
        }
        if (hit != last) {
            Fail(state, QStringLiteral("floor found row %1").arg(hit));
            break;
        }
    }
}

void BM_Summary(benchmark::State& state)
{
    Filled f;
    const int rows = f.window->rows().size();
    // 53 rows on the first page under the title, 56 on each further one.
    const int pages = 1 + (rows - 53 + 55) / 56;
    size_t printed = 0;
    for (auto _ : state) {
        const Report::Pages p = f.window->Riepilogo();
        int lines = 0;
        for (const Report::PreparedPage& page : p) {
            if (const Report::Object* block = page.find(QStringLiteral("txtRiepilogo")))
                lines += int(block->text.count(QLatin1Char('\n'))) + 1;
        }
        printed = p.size();
        if (int(p.size()) < pages || lines != rows || !p.back().find(QStringLiteral("txtPagina"))
            || p.front().find(QStringLiteral("txtRiepilogo"))->text.section(QLatin1Char('\n'), 0, 0) != f.window->rows().text(0)) {
            Fail(state, QStringLiteral("%1 pages, %2 lines").arg(p.size()).arg(lines));
            break;
        }
    }
    // Reports the page count of the last iteration as a counter beside the timing.
    state.counters["pages"] = double(printed);
}

// Floor of the summary: every row copied once into one text.
void BM_Floor_JoinRows(benchmark::State& state)
{
    Filled f;
    const int rows = f.window->rows().size();
    for (auto _ : state) {
        QString all;
        for (int i = 0; i < rows; ++i) {
            all += f.window->rows().text(i);
            all += QLatin1Char('\n');
        }
        // One newline per row must appear, so the count proves every row was appended.
        if (all.count(QLatin1Char('\n')) != rows) {
            Fail(state, QStringLiteral("joined wrong"));
            break;
        }
    }
}

void Repeated(benchmark::internal::Benchmark* b)
{
    // Five repetitions, median kept, in wall-clock milliseconds. Medians reads the adjusted real
    // time, and the ratio table prints milliseconds.
    b->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Floor_ReadFileOnce)->Apply(Repeated);
BENCHMARK(BM_SearchNoFilter)->Apply(Repeated);
BENCHMARK(BM_SearchTwoFilters)->Apply(Repeated);
BENCHMARK(BM_RecallList)->Apply(Repeated);
// Only two iterations per repetition, since each builds, fills and paints a whole window.
BENCHMARK(BM_ListShown)->Apply(Repeated)->Iterations(2);
BENCHMARK(BM_Floor_OneRecordPread)->Apply(Repeated);
BENCHMARK(BM_DoubleClickRecord)->Apply(Repeated);
BENCHMARK(BM_Floor_FindPass)->Apply(Repeated);
BENCHMARK(BM_FindNext)->Apply(Repeated);
BENCHMARK(BM_Floor_JoinRows)->Apply(Repeated);
BENCHMARK(BM_Summary)->Apply(Repeated);

// Keeps the medians, then prints each figure beside its floor.
class Medians : public benchmark::ConsoleReporter {
public:
    // Median wall-clock time per benchmark function name, in the benchmarks' unit of milliseconds.
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            // Errored benchmarks are left out, so their lines in the ratio table are skipped.
            if (r.aggregate_name == "median" && !r.error_occurred)
                ms[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the windows be built, shown and grabbed without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    struct statvfs fs {};
    // Requires free space for the whole archive plus 2 GiB (2 << 30 bytes). If statvfs itself
    // fails, the check is skipped and writing proceeds.
    if (::statvfs(QFile::encodeName(dir.path()).constData(), &fs) == 0
        && int64_t(fs.f_bavail) * int64_t(fs.f_frsize) < kRecords * kSize + (int64_t(2) << 30)) {
        std::fprintf(stderr, "not enough free space in %s for the archive\n", qPrintable(dir.path()));
        return 1;
    }
    // The program folder must be set before the archive path is taken from it, because the windows
    // open the archive by its fixed name there.
    ProgramFolder::SetPath(dir.path());
    // A fixed clock makes every run see the same date and time.
    Clock::SetFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    Quiet();
    g_archive.path = ProgramFolder::File(SchedaCliente::FileName());
    if (!WriteArchive(g_archive)) {
        std::fprintf(stderr, "cannot write the archive\n");
        return 1;
    }
    std::printf("Archive: %lld customers, %lld bytes; %lld flagged, %lld with \"ross\" in the name and \"nord\" in the zone\n",
                static_cast<long long>(kRecords), static_cast<long long>(QFile(g_archive.path).size()),
                static_cast<long long>(g_archive.flagged), static_cast<long long>(g_archive.rossNord));
    // Created before the benchmarks run and deleted only after all of them.
    frmClienti = new TfrmClienti(nullptr);

    Medians reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // One line of the closing table. A positive limit is a ratio to the floor. Otherwise a
    // positive absolute is a ceiling in milliseconds. With both zero, only the ratio is printed,
    // marked "-".
    struct Ratio {
        const char* figure;
        const char* floor;
        double limit; // ratio, or 0 for an absolute limit in ms
        double absolute;
    };
    const Ratio ratios[] = {
        {"BM_SearchNoFilter", "BM_Floor_ReadFileOnce", 2, 0},
        {"BM_SearchTwoFilters", "BM_Floor_ReadFileOnce", 2, 0},
        {"BM_RecallList", "BM_Floor_ReadFileOnce", 2, 0},
        {"BM_ListShown", "BM_Floor_ReadFileOnce", 0, 1000},
        {"BM_DoubleClickRecord", "BM_Floor_OneRecordPread", 0, 0},
        {"BM_FindNext", "BM_Floor_FindPass", 0, 0},
        {"BM_Summary", "BM_Floor_JoinRows", 0, 0},
    };
    std::printf("\n%-22s %12s  %-24s %12s %8s  %s\n", "figure", "median ms", "floor", "floor ms", "ratio", "limit");
    for (const Ratio& r : ratios) {
        // A pair is skipped when either median is missing, which happens when a benchmark errored
        // or was filtered out on the command line.
        if (!reporter.ms.count(r.figure) || !reporter.ms.count(r.floor))
            continue;
        const double a = reporter.ms[r.figure];
        const double b = reporter.ms[r.floor];
        QString limit = QStringLiteral("-");
        if (r.limit > 0)
            limit = QStringLiteral("%1x: %2").arg(r.limit).arg(a / b <= r.limit ? QStringLiteral("ok") : QStringLiteral("OVER"));
        else if (r.absolute > 0)
            limit = QStringLiteral("< %1 ms: %2").arg(r.absolute).arg(a < r.absolute ? QStringLiteral("ok") : QStringLiteral("OVER"));
        std::printf("%-22s %12.3f  %-24s %12.3f %8.2f  %s\n", r.figure, a, r.floor, b, a / b, qPrintable(limit));
    }
    delete frmClienti;
    benchmark::Shutdown();
    // Exit status 1 if any check failed during the run, even though the table was printed.
    return g_failed ? 1 : 0;
}
