/*
 * Builds a small test card window with three text fields, a flag, hidden attachment labels and
 * record commands, all driven by one card protocol over a test archive. The constructor creates
 * the controls with object names matching the record table, then configures the protocol and binds
 * each command to one of its methods. Finally it checks that every table field has a control.
 * Scheda::bytes builds a raw record in the same byte layout, so tests can write records to the
 * archive directly.
 */
#include "support/CardWindow.h"

#include "platform/core/ProgramFolder.h"

#include <QtTest>


const RecordTable& TfrmProva::Table()
{
    // The field order must match the byte layout that Scheda::bytes writes: Nome, Citta, Codice,
    // Attivo, then the attachments.
    static const RecordTable table(kSize, {
        LABRIVO_FIELD(TSchedaProva, Nome, "txtNome", "Nome"),
        LABRIVO_FIELD(TSchedaProva, Citta, "txtCitta", "Città"),
        LABRIVO_FIELD(TSchedaProva, Codice, "txtCodice", "Codice"),
        LABRIVO_FLAG(TSchedaProva, Attivo, "chkAttivo", "Attivo"),
        LABRIVO_ATTACHMENTS(TSchedaProva),
    });
    return table;
}

QString TfrmProva::NomeMancante() { return QStringLiteral("Attenzione: inserire il nome."); }
QString TfrmProva::CittaMancante() { return QStringLiteral("Attenzione: inserire la città."); }

namespace {

QLabel* hiddenLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->hide();
    return l;
}

TPicture* command(QWidget* parent, const char* name, int x)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkCyan);
    auto* p = new TPicture(parent, QLatin1String(name), pixmap);
    p->move(x, 8);
    return p;
}

} // namespace

TfrmProva::TfrmProva(QWidget* owner)
    : TForm(owner, Frame::FixedScreen, QSize(480, 200))
    , txtNome(new TEdit(this, QStringLiteral("txtNome")))
    , txtCitta(new TEdit(this, QStringLiteral("txtCitta")))
    , txtCodice(new TEdit(this, QStringLiteral("txtCodice")))
    , chkAttivo(new QCheckBox(QStringLiteral("Attivo"), this))
    , lblFile01(hiddenLabel(this, "lblFile01"))
    , lblFile02(hiddenLabel(this, "lblFile02"))
    , lblFile03(hiddenLabel(this, "lblFile03"))
    , lblDesc01(hiddenLabel(this, "lblDesc01"))
    , lblDesc02(hiddenLabel(this, "lblDesc02"))
    , lblDesc03(hiddenLabel(this, "lblDesc03"))
    , lblPosizione(new QLabel(this))
    , cmdNuovo(command(this, "cmdNuovo", 8))
    , cmdPrimo(command(this, "cmdPrimo", 48))
    , cmdIndietro(command(this, "cmdIndietro", 88))
    , cmdAvanti(command(this, "cmdAvanti", 168))
    , cmdUltimo(command(this, "cmdUltimo", 208))
    , cmdSalva(command(this, "cmdSalva", 248))
    , cmdDuplica(command(this, "cmdDuplica", 288))
    , protocol(this, Table(), lblPosizione, [] { return ProgramFolder::File(ArchiveName()); })
{
    setWindowTitle(QStringLiteral(" Prova"));
    // The check box constructor takes a caption, not a name, so its object name is set here for
    // the table's control lookup.
    chkAttivo->setObjectName(QStringLiteral("chkAttivo"));
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    // This places the position label between cmdIndietro at x 88 and cmdAvanti at x 168.
    lblPosizione->setGeometry(128, 8, 40, 32);
    lblPosizione->setAlignment(Qt::AlignCenter);
    txtNome->setGeometry(8, 56, 300, 24);
    txtCitta->setGeometry(8, 88, 300, 24);
    txtCodice->setGeometry(8, 120, 120, 24);
    chkAttivo->setGeometry(8, 152, 120, 24);

    // The protocol is configured only after every control has been created and named.
    protocol.applyMaxLengths();
    protocol.setFirstField(txtNome);
    protocol.setMandatory({
        {QStringLiteral("txtNome"), NomeMancante(), {}},
        {QStringLiteral("txtCitta"), CittaMancante(), {}},
    });
    protocol.setAttachmentControls({"lblFile01", "lblFile02", "lblFile03",
                                    "lblDesc01", "lblDesc02", "lblDesc03"});

    cmdNuovo->setClick([this] { protocol.Nuovo(); });
    cmdPrimo->setClick([this] { protocol.Primo(); });
    cmdIndietro->setClick([this] { protocol.Indietro(); });
    cmdAvanti->setClick([this] { protocol.Avanti(); });
    cmdUltimo->setClick([this] { protocol.Ultimo(); });
    cmdSalva->setClick([this] { protocol.Salva(); });
    cmdDuplica->setClick([this] { protocol.Duplica(); });

    // A control missing from the table's names would leave its field silently empty.
    for (const FieldDef& f : Table().fields())
        QVERIFY2(findChild<QWidget*>(f.control), qPrintable(f.control));
}

QByteArray Field(const QByteArray& text, int capacity)
{
    // This is the short-string layout: one length byte, then capacity bytes padded with zeros. For
    // example, "Roma" with capacity 20 gives byte 4, the four letters and 16 zeros, for 21 bytes
    // in all.
    QByteArray f(1 + capacity, '\0');
    f[0] = char(text.size());
    f.replace(1, text.size(), text);
    // Text longer than the capacity is cut to 1 + capacity bytes, while the length byte keeps the
    // full text size.
    return f.left(1 + capacity);
}

QByteArray Scheda::bytes() const
{
    // Attivo takes three bytes, padded with zeros or truncated. The parts add up to 31 + 21 + 11 +
    // 3 + 3 x 251 + 3 x 51 = 972 bytes, which the assertion compares with kSize.
    QByteArray r = Field(nome, 30) + Field(citta, 20) + Field(codice, 10)
        + attivo.leftJustified(3, '\0', true)
        + Field(file01, 250) + Field(file02, 250) + Field(file03, 250)
        + Field(desc01, 50) + Field(desc02, 50) + Field(desc03, 50);
    Q_ASSERT(r.size() == TfrmProva::kSize);
    return r;
}
