// The four checks over 100,000 generated codes each (about two in three valid, the rest
// wrong in the ways users get them wrong: a changed check character, a changed or
// swapped character, a sign, a wrong length). Every verdict is compared with the one the
// generator knows; a single mismatch stops the benchmark with an error. The floor is one
// pass over the same characters, summing them.

#include "shell/core/Checkers.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <QVector>

#include <random>

namespace {

constexpr int kCodes = 100000;

struct Batch {
    QStringList codes;
    QVector<int> expected; // bool verdict, or the Vc value for cards
};

// The generator's own check computations, written from the published rules (not
// from the program's code), and tried on hand-made codes before any timing.
int cfOdd(QChar c)
{
    static const int digits[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    static const int letters[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,
                                    20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    return c.isDigit() ? digits[c.unicode() - '0'] : letters[c.unicode() - 'A'];
}
int cfEven(QChar c) { return c.isDigit() ? c.unicode() - '0' : c.unicode() - 'A'; }
QChar cfCheck(const QString& body)
{
    int sum = 0;
    for (int i = 0; i < 15; ++i)
        sum += (i % 2 == 0) ? cfOdd(body[i]) : cfEven(body[i]);
    return QChar('A' + sum % 26);
}

QChar luhnCheck(const QString& body) // body without the check digit
{
    int sum = 0;
    for (int i = 0; i < body.size(); ++i) {
        int d = body[body.size() - 1 - i].unicode() - '0';
        if (i % 2 == 0)
            d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        sum += d;
    }
    return QChar('0' + (10 - sum % 10) % 10);
}

int ibanMod(const QString& rearranged)
{
    int r = 0;
    for (QChar c : rearranged) {
        if (c.isDigit())
            r = (r * 10 + (c.unicode() - '0')) % 97;
        else
            r = (r * 100 + (c.unicode() - 'A' + 10)) % 97;
    }
    return r;
}
QString ibanWith(const QString& country, const QString& bban)
{
    const int check = 98 - ibanMod(bban + country + QStringLiteral("00"));
    return country + QStringLiteral("%1").arg(check, 2, 10, QLatin1Char('0')) + bban;
}

bool generatorRight()
{
    return cfCheck(QStringLiteral("BNCLRA85M41F205")) == QLatin1Char('C')
        && cfCheck(QStringLiteral("VRDGPP90T10L219")) == QLatin1Char('D')
        && luhnCheck(QStringLiteral("411111111111111")) == QLatin1Char('1')
        && luhnCheck(QStringLiteral("1234567015")) == QLatin1Char('7') // the VAT rule is Luhn too
        && ibanWith(QStringLiteral("IT"), QStringLiteral("X0306909606100000012345"))
        == QLatin1String("IT61X0306909606100000012345");
}

struct Rng {
    std::mt19937 gen{20261212};
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
    QChar digit() { return QChar('0' + below(10)); }
    QChar letter() { return QChar('A' + below(26)); }
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += digit();
        return s;
    }
};

// A different character of the same kind at position i.
void change(QString& s, int i, Rng& rng)
{
    const QChar old = s[i];
    do
        s[i] = old.isDigit() ? rng.digit() : rng.letter();
    while (s[i] == old);
}

Batch fiscalCodes()
{
    Rng rng;
    Batch b;
    for (int n = 0; n < kCodes; ++n) {
        QString body;
        for (int i = 0; i < 6; ++i)
            body += rng.letter();
        body += rng.digits(2) + rng.letter() + rng.digits(2) + rng.letter() + rng.digits(3);
        QString code = body + cfCheck(body);
        bool valid = true;
        switch (n % 6) {
        case 3: // check letter changed
            change(code, 15, rng);
            valid = false;
            break;
        case 4: // a character between '9' and 'A', or a blank
            code[1 + rng.below(14)] = QChar(rng.below(2) ? ':' + rng.below(7) : ' ');
            valid = false;
            break;
        case 5: // one character short
            code.chop(1);
            valid = false;
            break;
        default:
            break;
        }
        b.codes << code;
        b.expected << valid;
    }
    return b;
}

Batch vatNumbers()
{
    Rng rng;
    Batch b;
    for (int n = 0; n < kCodes; ++n) {
        const QString body = rng.digits(10);
        QString code = body + luhnCheck(body);
        bool valid = true;
        if (n % 3 == 2) {
            change(code, 10, rng);
            valid = false;
        }
        b.codes << code;
        b.expected << valid;
    }
    return b;
}

Batch cardNumbers()
{
    Rng rng;
    Batch b;
    static const char* const prefixes[] = {"4", "51", "55", "6011", "34", "37", "35", "30", "36"};
    for (int n = 0; n < kCodes; ++n) {
        QString body = QLatin1String(prefixes[n % 9]);
        const int length = 13 + rng.below(7); // 13 to 19 digits
        body += rng.digits(length - 1 - body.size());
        QString code = body + luhnCheck(body);
        int vc = code[0].unicode() - '0' - 2;
        switch (n % 5) {
        case 3: // check digit changed
            change(code, code.size() - 1, rng);
            vc = 0;
            break;
        case 4: { // two neighbouring different digits swapped (Luhn catches it unless 0/9)
            int i = 1 + rng.below(code.size() - 3);
            while (code[i] == code[i + 1] || (code[i] == '0' && code[i + 1] == '9')
                   || (code[i] == '9' && code[i + 1] == '0')) {
                code[i + 1] = rng.digit();
            }
            // Recompute the check digit for the new body, then swap.
            code = code.left(code.size() - 1) + luhnCheck(code.left(code.size() - 1));
            std::swap(code[i], code[i + 1]);
            vc = 0;
            break;
        }
        default:
            break;
        }
        b.codes << code;
        b.expected << vc;
    }
    return b;
}

Batch ibans()
{
    Rng rng;
    Batch b;
    for (int n = 0; n < kCodes; ++n) {
        QString bban = QString(rng.letter()) + rng.digits(10);
        for (int i = 0; i < 12; ++i)
            bban += rng.below(4) ? rng.digit() : rng.letter();
        QString code = n % 7 == 6 ? ibanWith(QStringLiteral("DE"), rng.digits(18)) : ibanWith(QStringLiteral("IT"), bban);
        bool valid = code.mid(2, 2) != QLatin1String("00") && code.mid(2, 2) != QLatin1String("01")
            && code.mid(2, 2) != QLatin1String("99");
        switch (n % 4) {
        case 1: { // grouped by four, as printed on statements
            QString grouped;
            for (int i = 0; i < code.size(); i += 4)
                grouped += (i ? QStringLiteral(" ") : QString()) + code.mid(i, 4);
            code = grouped;
            break;
        }
        case 2: { // one digit of the account changed
            int i = code.size() - 1 - rng.below(8);
            while (!code[i].isDigit())
                --i;
            change(code, i, rng);
            valid = false;
            break;
        }
        case 3: // a sign typed in
            if (n % 8 == 3) {
                code[5 + rng.below(10)] = QLatin1Char('+');
                valid = false;
            }
            break;
        default:
            break;
        }
        b.codes << code;
        b.expected << valid;
    }
    return b;
}

const Batch& batch(int which)
{
    static const Batch batches[] = {fiscalCodes(), vatNumbers(), cardNumbers(), ibans()};
    return batches[which];
}

template <class Check>
void runChecks(benchmark::State& state, int which, Check check)
{
    if (!generatorRight()) {
        state.SkipWithError("generator");
        return;
    }
    const Batch& b = batch(which);
    for (auto _ : state) {
        int wrong = 0;
        for (int i = 0; i < kCodes; ++i)
            wrong += check(b.codes[i]) != b.expected[i];
        if (wrong) {
            state.SkipWithError("a verdict differs from the expected one");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kCodes);
}

void BM_Floor_SumCharacters(benchmark::State& state)
{
    const Batch& b = batch(int(state.range(0)));
    for (auto _ : state) {
        unsigned sum = 0;
        for (const QString& code : b.codes) {
            for (QChar c : code)
                sum += c.unicode();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCodes);
}

void BM_CheckCF(benchmark::State& state) { runChecks(state, 0, [](const QString& s) { return int(CheckCF(s)); }); }
void BM_CheckPIVA(benchmark::State& state) { runChecks(state, 1, [](const QString& s) { return int(CheckPIVA(s)); }); }
void BM_Vc(benchmark::State& state) { runChecks(state, 2, [](const QString& s) { return Vc(s); }); }
void BM_CheckIBAN(benchmark::State& state) { runChecks(state, 3, [](const QString& s) { return int(CheckIBAN(s)); }); }

} // namespace

// range(0) of the floor: 0 fiscal codes, 1 VAT numbers, 2 card numbers, 3 IBANs.
BENCHMARK(BM_Floor_SumCharacters)->DenseRange(0, 3)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckCF)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckPIVA)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Vc)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckIBAN)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
