/*
 * Lays out and fills the one-page customer sheet. Template places the logo, the orange title,
 * twenty-four teal captions with value boxes beside them, and the orange footer. Fill finds those
 * text objects by name and sets their texts from a field lookup, and Build runs the two in that
 * order. The names Template gives, such as titCampo01 and txtCampo01, are the ones Fill looks up,
 * so a name changed on one side only leaves that box blank.
 */
#include "customers/core/ClienteSheet.h"

#include "common/core/SheetFooter.h"
#include "platform/core/Text.h"

namespace ClienteSheet {

namespace {

const QColor DarkOrange(0xFF, 0x8C, 0x00);
const QColor Teal(0x00, 0x80, 0x80);

// A row's value: prefix + first field + middle + second field, the fixed parts as they
// stand, the fields trimmed.
struct Row {
    const char* caption;
    const char* prefix;
    const char* field;
    const char* middle;
    const char* second;
};

// Row n of the sheet reads Rows[n - 1], and a null second field adds nothing. For example, the
// card row prints "N. " + card number + "  -  Scadenza: " + expiry, fixed parts included even when
// both fields are empty.
const Row Rows[24] = {
    {"Cognome e nome:", "", "txtCliente", "", nullptr},
    {"Data di nascita:", "", "txtDataNasc", "", nullptr},
    {"Comune di nascita:", "", "txtComuneNasc", " ", "txtProvNasc"},
    {"Sesso:", "", "txtSesso", "", nullptr},
    {"Recapito preferenziale:", "", "txtRecapito", "", nullptr},
    {"Indirizzo di residenza:", "", "txtIndirizzoRes", "", nullptr},
    {"Comune di residenza:", "", "txtComuneRes", " ", "txtProvRes"},
    {"Modalità pagamento:", "", "txtEstremi", "", nullptr},
    {"Tel. casa:", "", "txtTelCasa", "", nullptr},
    {"Tel. ufficio:", "", "txtTelUff", "", nullptr},
    {"Tel. cellulare:", "", "txtTelCel", "", nullptr},
    {"Fax:", "", "txtFax", "", nullptr},
    {"E-mail:", "", "txtEmail", "", nullptr},
    {"Codice fiscale:", "", "txtCodFisc", "", nullptr},
    {"Partita IVA:", "", "txtPartitaIva", "", nullptr},
    {"Carta di credito:", "N. ", "txtCarta", "  -  Scadenza: ", "txtScadeCarta"},
    {"IBAN:", "", "txtIban", "", nullptr},
    {"Estremi documento:", "", "txtDocumento", "", nullptr},
    {"Occupazione:", "", "txtOccupazione", "", nullptr},
    {"Titoli e qualifiche:", "", "txtTitoli", "", nullptr},
    {"Prodotti e servizi:", "", "txtProdotti", "", nullptr},
    {"Zona di appartenenza:", "", "txtZona", "", nullptr},
    {"Questioni in sospeso:", "", "txtQuestioni", "", nullptr},
    {"Note:", "", "txtNote", "", nullptr},
};

// Zero-pads so the object names run 01 to 24: for example 7 gives "07", and 24 stays "24".
QString twoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

} // namespace

QString Nome() { return QStringLiteral("Scheda informativa"); }
QString NomePdf() { return QStringLiteral("Cliente.pdf"); }
QString DomandaApri()
{
    return QString::fromUtf8("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
}

// Rows are 10 mm apart from 24 mm down. Row 1 is at 24 and row 24 at 24 + 230 = 254, so its 6 mm
// box ends at 260, above the lower separator at 265.
double RowTop(int row) { return 24.0 + 10.0 * (row - 1); }

Report::Document Template(const QImage& picture)
{
    Report::Document d;
    d.name = Nome();
    d.page.size = QPageSize(QPageSize::A4);
    d.page.orientation = QPageLayout::Portrait;
    d.page.margins = QMarginsF(10, 10, 10, 10);

    // The logo takes a 17 by 13 mm box at the top left; the title and the first separator start at
    // 23 mm, to its right.
    d.addPicture(QStringLiteral("imgLogo"), QRectF(3.0, 3.0, 17.0, 13.0), Report::Placement::TopLeft).picture = picture;

    Report::Object& titolo = d.addText(QStringLiteral("txtTitolo"), QRectF(23.0, 3.0, 165.0, 9.0), 16, Qt::AlignCenter);
    titolo.color = Qt::white;
    titolo.fill = DarkOrange;
    titolo.wordWrap = true;
    d.addLine(QStringLiteral("linSepara01"), QPointF(23.0, 16.0), QPointF(188.0, 16.0));

    // Captions are 52 mm wide from 3 mm, white on teal at 9 pt.
    for (int n = 1; n <= 24; ++n) {
        Report::Object& caption = d.addText(QStringLiteral("titCampo") + twoDigits(n), QRectF(3.0, RowTop(n), 52.0, 6.0), 9,
                                            Qt::AlignLeft | Qt::AlignVCenter);
        caption.color = Qt::white;
        caption.fill = Teal;
    }
    // Values run from 60 mm to 188, the same right edge as the title, the footer and both
    // separators.
    for (int n = 1; n <= 24; ++n)
        d.addText(QStringLiteral("txtCampo") + twoDigits(n), QRectF(60.0, RowTop(n), 128.0, 6.0), 10,
                  Qt::AlignLeft | Qt::AlignVCenter);

    d.addLine(QStringLiteral("linSepara02"), QPointF(3.0, 265.0), QPointF(188.0, 265.0));
    Report::Object& calce = d.addText(QStringLiteral("txtCalce"), QRectF(3.0, 269.0, 185.0, 6.0), 10, Qt::AlignCenter);
    calce.color = Qt::white;
    calce.fill = DarkOrange;
    calce.wordWrap = true;
    return d;
}

void Fill(Report::Document& sheet, const FieldLookup& field, const QDateTime& now)
{
    // Set again, so a document with another orientation that is passed in still comes out
    // portrait.
    sheet.page.orientation = QPageLayout::Portrait;
    // A name Template did not create is skipped without notice.
    auto set = [&sheet](const QString& name, const QString& text) {
        if (Report::Object* o = sheet.FindText(name))
            o->text = text;
    };
    // A row is one line: a control character stored in a field prints as a blank.
    auto value = [&field](const char* name) {
        // A null name, as for a row with no second field, gives an empty string without calling
        // the lookup.
        return name ? Text::ControlsAsBlanks(Text::Trim(field(QString::fromLatin1(name)))) : QString();
    };

    set(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    for (int n = 1; n <= 24; ++n) {
        const Row& r = Rows[n - 1];
        set(QStringLiteral("titCampo") + twoDigits(n), QString::fromUtf8(r.caption));
        set(QStringLiteral("txtCampo") + twoDigits(n),
            QString::fromUtf8(r.prefix) + value(r.field) + QString::fromUtf8(r.middle) + value(r.second));
    }
    set(QStringLiteral("txtCalce"), SheetFooter::StampaEseguita(now));
}

// The picture only goes into the template; the lookup and the moment go only into Fill.
Report::Document Build(const FieldLookup& field, const QDateTime& now, const QImage& picture)
{
    Report::Document d = Template(picture);
    Fill(d, field, now);
    return d;
}

} // namespace ClienteSheet
