#pragma once

// What every benchmark program shares: failing loudly, dense report archives and the
// disk check before a large archive is written.

#include "platform/core/ShortString.h"
#include "reports/core/SchedaRapporto.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace Bench {

// Set when any benchmark stopped on an error: the program then exits with 1, so
// `make bench` reports the failure after running everything else.
inline bool& Failed()
{
    static bool failed = false;
    return failed;
}

// Stops the benchmark with an error. The caller leaves the loop right after (and does
// not pause or resume the timer any more).
inline void Fail(benchmark::State& state, const QString& why)
{
    Failed() = true;
    state.SkipWithError(why.toUtf8().constData());
}

inline int ExitCode() { return Failed() ? 1 : 0; }

// ---------------------------------------------------------------------------------
// Dense archives: every record filled, every field holding a text. Free texts fill
// their field to its capacity (the heaviest card a user can type); dates, hours,
// postcodes, telephones, tax codes, card numbers, IBANs and flags are in their own
// formats.

constexpr int ReportSize = SchedaRapporto::Size;

inline QString Words(int length, int seed)
{
    static const char* const words[] = {
        "analisi", "campione", "acqua", "potabile", "qualità", "determinazione", "metodo", "conformità",
        "residuo", "fisso", "durezza", "totale", "conducibilità", "elettrica", "nitrati", "solfati",
        "cloruri", "ferro", "manganese", "coliformi", "enterococchi", "prelievo", "rete", "idrica",
        "comunale", "società", "agricola", "cooperativa", "via", "piazza", "provinciale", "pozzo",
        "serbatoio", "uscita", "impianto", "depurazione", "laboratorio", "controllo", "UNI", "EN", "ISO",
    };
    constexpr int count = int(sizeof(words) / sizeof(words[0]));
    QString s;
    s.reserve(length + 20);
    for (int i = 0; s.size() < length; ++i) {
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        s += QString::fromUtf8(words[(seed * 7 + i * 13) % count]);
    }
    s.truncate(length);
    if (s.endsWith(QLatin1Char(' ')))
        s[s.size() - 1] = QLatin1Char('x');
    return s;
}

// The value of field f in record n (report and customer fields alike).
inline QString FieldValue(const FieldDef& f, int index, int64_t n)
{
    const QString& name = f.name;
    const int k = int(n % 997);
    auto is = [&name](const char* s) { return name == QLatin1String(s); };
    if (f.kind == FieldKind::Flag)
        return n % 2 ? QString::fromUtf8("Sì") : QStringLiteral("No");
    if (is("NumRap"))
        return QString::number(n);
    if (name.startsWith(QLatin1String("Data")))
        return QDate(2026, 1, 1).addDays(k % 365).toString(QStringLiteral("dd/MM/yyyy"));
    if (is("OraRic"))
        return QStringLiteral("%1:%2").arg(8 + k % 10, 2, 10, QLatin1Char('0')).arg(k % 60, 2, 10, QLatin1Char('0'));
    if (is("CapRes"))
        return QStringLiteral("%1").arg(20000 + k * 7, 5, 10, QLatin1Char('0'));
    if (is("ProvRes") || is("ProvNasc"))
        return QStringLiteral("MI");
    if (is("Sesso"))
        return n % 2 ? QStringLiteral("M") : QStringLiteral("F");
    if (name.startsWith(QLatin1String("PartitaIva")))
        return QStringLiteral("%1").arg(1234567000 + k, 11, 10, QLatin1Char('0'));
    if (name.startsWith(QLatin1String("CodFisc")))
        return QStringLiteral("RSSMRA80A01F%1X").arg(k % 1000, 3, 10, QLatin1Char('0'));
    if (name.startsWith(QLatin1String("Email")))
        return QStringLiteral("accettazione.campioni%1@laboratorio-valpadana.it").arg(k % 10);
    if (name.startsWith(QLatin1String("Tel")) || is("Fax"))
        return QStringLiteral("+39 0371 40%1").arg(k * 13 % 10000, 4, 10, QLatin1Char('0'));
    if (is("Carta"))
        return QStringLiteral("4111 1111 1111 %1").arg(k, 4, 10, QLatin1Char('0'));
    if (is("ScadeCarta"))
        return QStringLiteral("%1/2029").arg(1 + k % 12, 2, 10, QLatin1Char('0'));
    if (is("Iban"))
        return QStringLiteral("IT60X0542811101000000%1").arg(k, 6, 10, QLatin1Char('0'));
    if (is("Cliente")) {
        const QString head = QStringLiteral("Cliente %1 ").arg(n);
        return head + Words(f.capacity - int(head.size()), k);
    }
    if (name.startsWith(QLatin1String("File")))
        return (QStringLiteral("/home/laboratorio/Documenti/Allegati/%1/").arg(n)
                + Words(f.capacity, k).replace(QLatin1Char(' '), QLatin1Char('_')))
                   .left(f.capacity - 4)
            + QStringLiteral(".pdf");
    return Words(f.capacity, k + index);
}

// Makes records quickly: a few full templates, each record's own number, name and
// flags written over one of them.
class RecordMaker {
public:
    explicit RecordMaker(const RecordTable& table)
        : m_table(table)
    {
        for (int t = 0; t < Templates; ++t)
            m_templates.append(full(t + 1));
        for (size_t i = 0; i < table.fields().size(); ++i) {
            const FieldDef& f = table.fields()[i];
            if (f.kind == FieldKind::Flag || f.name == QLatin1String("NumRap") || f.name == QLatin1String("Cliente"))
                m_own.push_back(int(i));
        }
    }

    int size() const { return m_table.size(); }

    // Records made from different templates differ in every free text.
    static int TemplateOf(int64_t n) { return int(n % Templates); }

    void make(int64_t n, char* out) const
    {
        std::memcpy(out, m_templates[TemplateOf(n)].constData(), size_t(size()));
        for (int i : m_own) {
            const FieldDef& f = m_table.fields()[size_t(i)];
            if (f.kind == FieldKind::Flag)
                ShortString::ScriviFlag(out + f.offset, n % 2);
            else
                ShortString::ScriviCampo(out + f.offset, f.capacity, FieldValue(f, i, n));
        }
    }

    QByteArray make(int64_t n) const
    {
        QByteArray r(size(), '\0');
        make(n, r.data());
        return r;
    }

private:
    QByteArray full(int64_t n) const
    {
        QStringList values;
        for (size_t i = 0; i < m_table.fields().size(); ++i)
            values.append(FieldValue(m_table.fields()[i], int(i), n));
        QByteArray r(size(), '\0');
        m_table.encode(r.data(), values);
        return r;
    }

    static constexpr int Templates = 13;
    const RecordTable& m_table;
    QList<QByteArray> m_templates;
    std::vector<int> m_own;
};

// Writes a dense archive of `records` records; false on any failure.
inline bool WriteArchive(const QString& path, const RecordMaker& maker, int64_t records)
{
    const int size = maker.size();
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const int chunk = (4 << 20) / size;
    std::vector<char> buffer(size_t(chunk) * size_t(size));
    bool ok = true;
    for (int64_t first = 1; ok && first <= records; first += chunk) {
        const int64_t n = std::min<int64_t>(chunk, records - first + 1);
        for (int64_t i = 0; i < n; ++i)
            maker.make(first + i, buffer.data() + i * size);
        const size_t bytes = size_t(n) * size_t(size);
        size_t done = 0;
        while (ok && done < bytes) {
            const ssize_t w = ::write(fd, buffer.data() + done, bytes - done);
            ok = w > 0;
            if (ok)
                done += size_t(w);
        }
    }
    return ::close(fd) == 0 && ok;
}

// The number stored in a report record (its NumRap field).
inline QString StoredNumber(const char* record)
{
    const FieldDef* f = SchedaRapporto::Table().find(QStringLiteral("NumRap"));
    return ShortString::LeggiCampo(record + f->offset, f->capacity);
}

// The largest archive (a multiple of 1,000 records, at most `wanted`) that fits in the
// folder's free space with 2 GiB to spare; says so when it is smaller than wanted.
inline int64_t LargestFitting(const QString& folder, int64_t wanted, int recordSize)
{
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return wanted;
    const int64_t freeBytes = int64_t(fs.f_bavail) * int64_t(fs.f_frsize);
    const int64_t spare = int64_t(2) << 30;
    int64_t fits = (freeBytes - spare) / recordSize / 1000 * 1000;
    if (fits >= wanted)
        return wanted;
    fits = std::max<int64_t>(fits, 1000);
    std::fprintf(stderr, "Only %lld MiB free in %s: the large archive holds %lld records instead of %lld.\n",
                 static_cast<long long>(freeBytes >> 20), qPrintable(folder), static_cast<long long>(fits),
                 static_cast<long long>(wanted));
    return fits;
}

// The offscreen platform's complaints about raising windows and size hints say nothing
// about the program; everything else still reaches stderr.
inline void QuietOffscreen()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (previous)
            previous(type, context, text);
    });
}

// Medians over five runs of each benchmark, wall-clock time.
inline void Repeated(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
}

} // namespace Bench
