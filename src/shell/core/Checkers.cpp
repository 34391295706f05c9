#include "shell/core/Checkers.h"

#include "platform/core/Text.h"

namespace {

// The two published tables of the fiscal code check character, one value per
// character from '0' to 'Z'; the seven codes between '9' and 'A' have no meaning
// and are never looked up.
const int kDispari[43] = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, // 0-9
    0, 0, 0, 0, 0, 0, 0, // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, // A-M
    20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23, // N-Z
};
const int kPari[43] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, // 0-9
    0, 0, 0, 0, 0, 0, 0, // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, // A-M
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, // N-Z
};

inline bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool isCapital(char16_t c) { return c >= u'A' && c <= u'Z'; }

// One pass over an IBAN as the checks read it: letters a-z taken as A-Z, blanks
// dropped when asked, a leading "IBAN" dropped, the first four characters moved to the
// end, letters counted as 10 to 35. The number is gathered in 64 bits and reduced only
// when it grows large: the remainder is the same as any split into pieces gives.
struct IbanScan {
    int remainder = -1; // -1: a character that is neither a digit nor a letter
    qsizetype length = 0; // characters read, the prefix and dropped blanks left out
    char16_t head[4] = {};
};

IbanScan scanIban(QStringView text, bool dropBlanks)
{
    const qsizetype n = text.size();
    auto at = [&text](qsizetype i) { return Text::UpperAZOf(text[i].unicode()); };

    qsizetype i = 0;
    {
        static const char16_t prefix[4] = {u'I', u'B', u'A', u'N'};
        qsizetype j = 0;
        int matched = 0;
        while (j < n && matched < 4) {
            const char16_t c = at(j);
            if (dropBlanks && c == u' ') {
                ++j;
                continue;
            }
            if (c != prefix[matched])
                break;
            ++matched;
            ++j;
        }
        if (matched == 4)
            i = j;
    }

    IbanScan out;
    quint64 r = 0;
    auto add = [&r](char16_t c) {
        if (r >= 100000000000000000ull / 100) // keeps r * 100 + 35 below 10^17
            r %= 97;
        if (isDigit(c))
            r = r * 10 + (c - u'0');
        else if (isCapital(c))
            r = r * 100 + (c - u'A' + 10);
        else
            return false;
        return true;
    };
    for (; i < n; ++i) {
        const char16_t c = at(i);
        if (dropBlanks && c == u' ')
            continue;
        if (out.length < 4)
            out.head[out.length] = c;
        else if (!add(c))
            return out;
        ++out.length;
    }
    for (qsizetype k = 0; k < qMin<qsizetype>(4, out.length); ++k) {
        if (!add(out.head[k]))
            return out;
    }
    out.remainder = int(r % 97);
    return out;
}

} // namespace

bool CheckCF(QStringView code)
{
    if (code.size() != 16)
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const char16_t c = code[i].unicode();
        if (!isDigit(c) && !isCapital(c))
            return false;
        // Position i + 1 is odd for even i.
        sum += (i % 2 == 0 ? kDispari : kPari)[c - u'0'];
    }
    return code[15].unicode() == char16_t(u'A' + sum % 26);
}

bool CheckPIVA(QStringView code)
{
    if (code.size() != 11)
        return false;
    for (QChar c : code) {
        if (!isDigit(c.unicode()))
            return false;
    }
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        const int digit = code[i].unicode() - u'0';
        if (i % 2 == 0) {
            x += digit;
        } else {
            const int d = 2 * digit;
            x += d / 10 + d % 10;
        }
    }
    int c = x % 10;
    if (c != 0)
        c = 10 - c;
    return code[10].unicode() - u'0' == c;
}

int Vc(QStringView number)
{
    char digits[20];
    int len = 0;
    const qsizetype scan = qMin<qsizetype>(20, number.size());
    for (qsizetype i = 0; i < scan; ++i) {
        const char16_t c = number[i].unicode();
        if (isDigit(c))
            digits[len++] = char(c - u'0');
    }
    // Payment card numbers have 12 to 19 digits; anything else is no card.
    if (len < 12 || len > 19)
        return 0;
    int sum = 0;
    bool twice = true; // the digit left of the check digit is doubled
    for (int i = len - 2; i >= 0; --i) {
        int d = digits[i];
        if (twice) {
            d *= 2;
            if (d >= 10)
                d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    int check = 10 - sum % 10;
    if (check == 10)
        check = 0;
    return digits[len - 1] == check ? digits[0] - 2 : 0;
}

QString TipoCarta(int vc, QStringView trimmedNumber)
{
    switch (vc) {
    case 1: {
        const QStringView two = trimmedNumber.left(2);
        for (const char* p : {"30", "36", "38"}) {
            if (two == QLatin1String(p))
                return QStringLiteral("Diner's Club / Carte Blanche");
        }
        if (two == QLatin1String("34") || two == QLatin1String("37"))
            return QStringLiteral("American Express");
        for (const char* p : {"31", "33", "35"}) {
            if (two == QLatin1String(p))
                return QStringLiteral("JCB");
        }
        return QString(); // 32 and 39 name no card
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}

bool CheckIBAN(QStringView iban)
{
    const IbanScan s = scanIban(iban, true);
    // The shortest IBAN in use has 15 characters; check digits run from 02 to 98.
    if (s.remainder != 1 || s.length < 15 || !isDigit(s.head[2]) || !isDigit(s.head[3]))
        return false;
    const int checkDigits = (s.head[2] - u'0') * 10 + (s.head[3] - u'0');
    return checkDigits >= 2 && checkDigits <= 98;
}

int CalculateDigits(QStringView iban)
{
    const IbanScan s = scanIban(iban, false);
    return s.length == 0 || s.remainder < 0 ? 0 : s.remainder;
}

QString ChangeAlpha(const QString& s)
{
    QString out;
    out.reserve(s.size() * 2);
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        if (isCapital(c)) {
            const int n = c - u'A' + 10;
            out.append(QChar(u'0' + n / 10));
            out.append(QChar(u'0' + n % 10));
        } else {
            out.append(ch);
        }
    }
    return out;
}

const UfficioPIVA UfficiPIVA[104] = {
    {"001", "Torino"}, {"002", "Vercelli"}, {"003", "Novara"}, {"004", "Cuneo"},
    {"005", "Asti"}, {"006", "Alessandria"}, {"007", "Aosta"}, {"008", "Imperia"},
    {"009", "Savona"}, {"010", "Genova 1"}, {"011", "La Spezia"}, {"012", "Varese"},
    {"013", "Como"}, {"014", "Sondrio"}, {"015", "Milano 1"}, {"016", "Bergamo"},
    {"017", "Brescia 1"}, {"018", "Pavia"}, {"019", "Cremona"}, {"020", "Mantova"},
    {"021", "Bolzano"}, {"022", "Trento"}, {"023", "Verona"}, {"024", "Vicenza"},
    {"025", "Belluno"}, {"026", "Treviso"}, {"027", "Venezia"}, {"028", "Padova"},
    {"029", "Rovigo"}, {"030", "Udine"}, {"031", "Gorizia"}, {"032", "Trieste"},
    {"033", "Piacenza"}, {"034", "Parma"}, {"035", "Reggio Emilia"}, {"036", "Modena"},
    {"037", "Bologna 1"}, {"038", "Ferrara"}, {"039", "Ravenna"}, {"040", "Forl\xC3\xAC"},
    {"041", "Pesaro"}, {"042", "Ancona"}, {"043", "Macerata"}, {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"}, {"046", "Lucca"}, {"047", "Pistoia"}, {"048", "Firenze 1"},
    {"049", "Livorno"}, {"050", "Pisa"}, {"051", "Arezzo"}, {"052", "Siena"},
    {"053", "Grosseto"}, {"054", "Perugia"}, {"055", "Terni"}, {"056", "Viterbo"},
    {"057", "Rieti"}, {"058", "Roma 1"}, {"059", "Latina"}, {"060", "Frosinone"},
    {"061", "Caserta"}, {"062", "Benevento"}, {"063", "Napoli 1"}, {"064", "Avellino"},
    {"065", "Salerno"}, {"066", "Aquila"}, {"067", "Teramo"}, {"068", "Pescara"},
    {"069", "Chieti"}, {"070", "Campobasso"}, {"071", "Foggia"}, {"072", "Bari"},
    {"073", "Taranto"}, {"074", "Brindisi"}, {"075", "Lecce"}, {"076", "Potenza"},
    {"077", "Matera"}, {"078", "Cosenza"}, {"079", "Catanzaro"}, {"080", "Reggio Calabria"},
    {"081", "Trapani"}, {"082", "Palermo"}, {"083", "Messina"}, {"084", "Agrigento"},
    {"085", "Caltanissetta"}, {"086", "Enna"}, {"087", "Catania"}, {"088", "Ragusa"},
    {"089", "Siracusa"}, {"090", "Sassari"}, {"091", "Nuoro"}, {"092", "Cagliari"},
    {"093", "Pordenone"}, {"094", "Isernia"}, {"095", "Oristano"}, {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"}, {"099", "Chiavari (Genova 2)"}, {"100", "Roma 2"},
    {"101", "Bologna 2"}, {"102", "Napoli 2"}, {"120", "Bologna 2"}, {"121", "Napoli 2"},
};

QString UfficioIVA(QStringView codice)
{
    for (const UfficioPIVA& row : UfficiPIVA) {
        if (codice == QLatin1String(row.codice))
            return QString::fromUtf8(row.ufficio);
    }
    return QString();
}
