/*
 * Tests the four code checkers in two layers: first the bare check functions (fiscal code, VAT
 * number with its office lookup, card number with its type, IBAN with its remainder and letter
 * conversion), then the dialogs as a user drives them. Each dialog test queues a handler in the
 * TestEnv's dialog list and calls one of the openers. The handler receives the dialog, finds its
 * input and buttons through parts(), and types, pastes or clicks. TestEnv records each modal run
 * by class name and each message box as a kind plus text instead of showing it, and the tests
 * compare against those records. init() and cleanup() give every test function, and every data
 * row, a fresh environment and owner widget.
 */
#include <QtTest>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/core/Text.h"
#include "reports/Rapporti.h"
#include "shell/Avvio.h"
#include "shell/Carta.h"
#include "shell/Checkers.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"
#include "shell/core/Checkers.h"
#include "support/TestEnv.h"
#include "support/Paste.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <memory>

// Every code below was made up here and its check character computed by hand with the
// published rules; none belongs to a real person, company, card or account.
//   fiscal codes  BNCLRA85M41F205C  VRDGPP90T10L219D  MRTNNA70E52Z404F
//   VAT numbers   12345670157 (office 015)  24680240405 (040)  76543211205 (120)
//                 13579131213 (121)  11111111024 (102)  55500019991 (999)  00000000000 (000)
//   cards (Luhn)  4111111111111111  5123456789012346  6011123456789019  341234567890127
//                 371234567890120  3530123456789018 ...
//   IBANs         IT61X0306909606100000012345  IT57X0306909606100000054321
//                 DE6537040044053201300012  NO3493601234567  GB29NWBK60161331926819

namespace {

// The order here indexes kOpeners, kInputNames and kClasses, so all four arrays must list the
// checkers in this same order.
enum Checker { CodFisc, PartitaIva, Carta, Iban };

using Opener = void (*)(QWidget*, const QString&);
// Each opener takes the parent widget and the text of the field it was opened from; an empty
// string opens the dialog with a blank input.
const Opener kOpeners[] = {OpenFiscalCodeChecker, OpenVatChecker, OpenCardChecker, OpenIbanChecker};

// These texts are compared character for character with the recorded message, including the \r\n
// pairs, so any change of wording in a checker makes the matching rows fail.
const QString kCfLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
const QString kCfWrong = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kIvaLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kIvaWrong = QString::fromUtf8(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire informazioni "
    "relative all'Ufficio IVA che lo ha rilasciato.");
const QString kCardEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCardWrong = QString::fromUtf8(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire informazioni relative al "
    "tipo di carta di credito.");
const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QString::fromUtf8("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");

// Builds the success text for a VAT number around the office name; with an empty name it still
// ends in "Comune di ." and the rows for codes with no office expect exactly that.
QString ivaValid(const QString& office)
{
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio "
                          "IVA del Comune di ")
        + office + QLatin1Char('.');
}

// Builds the success text for a card, which quotes the number as checked and the type name
// returned by TipoCarta.
QString cardValid(const QString& number, const QString& type)
{
    return QStringLiteral("Il numero di carta di credito ") + number
        + QString::fromUtf8(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + type + QLatin1Char('.');
}

// The data columns hold the message kind as an int so it can go into QTest rows; each test
// compares it against int(env->last().kind).
const int W = int(Msg::Kind::Warning);
const int I = int(Msg::Kind::Information);

// The controls every checker has, found by name as a user would see them.
struct Parts {
    TForm* form;
    // Holds whichever of kInputNames the form contains; a form without any of them leaves it null.
    TEdit* input;
    QPushButton* controlla;
    QPushButton* chiudi;
};

// Object and class names per Checker value; layout() checks them against the opened form, and
// prefilled() and reportButtons() expect the class names in env->modalRuns.
const char* const kInputNames[] = {"txtCodFisc", "txtPartitaIva", "txtNumero", "txtIban"};
const char* const kClasses[] = {"TfrmCodFisc", "TfrmPartitaIva", "TfrmCarta", "TfrmIban"};

// qobject_cast yields null when the dialog is not a TForm, and then every field stays null, so the
// QVERIFY in open() fails instead of the handler dereferencing a missing control.
Parts parts(QDialog* d)
{
    auto* form = qobject_cast<TForm*>(d);
    Parts p{form, nullptr, nullptr, nullptr};
    if (!form)
        return p;
    // Tries every input name, so one helper serves all four forms; if a form held more than one,
    // the last name in the list would win.
    for (const char* name : kInputNames) {
        if (auto* e = form->findChild<TEdit*>(QLatin1String(name)))
            p.input = e;
    }
    p.controlla = form->findChild<QPushButton*>(QStringLiteral("btnControlla"));
    p.chiudi = form->findChild<QPushButton*>(QStringLiteral("btnChiudi"));
    return p;
}

// Returns an empty string when no widget has focus, which never equals an input or button name, so
// a lost focus shows up as a failed comparison.
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// 2 + 25 blanks: 27 characters whose digits alone pass MOD 97-10.
QString blanksIban() { return QStringLiteral("9") + QString(25, QLatin1Char(' ')) + QStringLiteral("8"); }

} // namespace

// The test object. env and owner are rebuilt for each test function and each data row, so no
// recorded message or modal run carries over between rows.
class TestCheckers : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // Parent passed to every opener; layout() checks that the dialog's parentWidget() is this
    // widget.
    std::unique_ptr<QWidget> owner;

    // Opens a checker as a card window's button does; drive runs while it is shown,
    // in the active window (focus moves only there).
    void open(Checker which, const QString& fieldText, std::function<void(const Parts&)> drive)
    {
        // The handler is queued before the opener is called so that it is already waiting when the
        // opener shows the dialog.
        env->dialogs.push_back([drive](QDialog* d) {
            const Parts p = parts(d);
            // A failing QVERIFY only returns from this lambda; the failure is still recorded and
            // drive is skipped.
            QVERIFY(p.form && p.input && p.controlla && p.chiudi);
            // Focus moves only inside the active window, so the focus and Tab checks in drive need
            // the dialog activated and confirmed active first.
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            drive(p);
        });
        // kOpeners is indexed by the Checker value, so an out-of-range int cast to Checker would
        // read past the array.
        kOpeners[which](owner.get(), fieldText);
        // env is fresh from init(), so exactly one modal run proves the opener showed exactly one
        // dialog; eachOpeningIsNew() clears the list between its rounds for the same reason.
        QCOMPARE(env->modalRuns.size(), 1);
    }

private slots:
    void initTestCase() { Application::Initialize(); } // the standard menus speak Italian
    void init()
    {
        // QtTest calls init() before every data row as well, so each row starts with no messages,
        // no modal runs and no queued handlers.
        env = std::make_unique<TestEnv>();
        owner = std::make_unique<QWidget>();
    }
    void cleanup()
    {
        // The owner is destroyed before the environment it was created under.
        owner.reset();
        env.reset();
    }

    // ---- the checks ----

    void checkCF_data()
    {
        // Each row pairs a code with whether CheckCF accepts it; the invalid rows each change one
        // thing in an otherwise valid code.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid 1") << "BNCLRA85M41F205C" << true;
        QTest::newRow("valid 2") << "VRDGPP90T10L219D" << true;
        QTest::newRow("valid 3") << "MRTNNA70E52Z404F" << true;
        QTest::newRow("check letter changed") << "BNCLRA85M41F205D" << false;
        QTest::newRow("odd position changed") << "BNCLRA85M41F206C" << false;
        QTest::newRow("even position changed") << "BNCLRA85M41F215C" << false;
        QTest::newRow("letter for digit") << "BNCLRA85M41FZ05C" << false;
        // The characters between '9' and 'A' weigh nothing in the tables: with them
        // these codes would sum like the valid ones.
        QTest::newRow("colon") << "BNCLRA85M41F20:P" << false;
        QTest::newRow("at sign") << "BNCLRA85M41F20@P" << false;
        QTest::newRow("inner blank") << "BNCLRA85M41F2 5C" << false;
        // CheckCF does not fold case, so lower-case letters fail here; the dialogs upper-case the
        // text before it reaches CheckCF.
        QTest::newRow("lower case not folded here") << "bnclra85m41f205c" << false;
        QTest::newRow("accented letter") << QString::fromUtf8("BNCLRÀ85M41F205C") << false;
        // The length must be exactly 16: one character short or one too many fails even though the
        // first 15 or 16 come from a valid code.
        QTest::newRow("15 characters") << "BNCLRA85M41F205" << false;
        QTest::newRow("17 characters") << "BNCLRA85M41F205CX" << false;
        QTest::newRow("empty") << "" << false;
    }
    void checkCF()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(CheckCF(code), valid);
    }

    void checkPIVA_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("office");
        // The office column is only compared for valid rows, and an empty office means the lookup
        // finds no name.
        QTest::newRow("Milano 1") << "12345670157" << true << "Milano 1";
        QTest::newRow("accented office") << "24680240405" << true << QString::fromUtf8("Forlì");
        QTest::newRow("120 Bologna 2") << "76543211205" << true << "Bologna 2";
        QTest::newRow("121 Napoli 2") << "13579131213" << true << "Napoli 2";
        QTest::newRow("102 Napoli 2") << "11111111024" << true << "Napoli 2";
        // The check digit passes, but office code 999 is not in the table, so the name is empty.
        QTest::newRow("no office 999") << "55500019991" << true << "";
        // Eleven zeros pass the check digit, and office 000 has no entry, so the number is valid
        // with no office.
        QTest::newRow("eleven zeros") << "00000000000" << true << "";
        QTest::newRow("check digit changed") << "12345670158" << false << "";
        QTest::newRow("digit changed") << "12345670257" << false << "";
        QTest::newRow("two digits swapped") << "21345670157" << false << "";
        QTest::newRow("letter") << "1234567015A" << false << "";
        QTest::newRow("10 digits") << "1234567015" << false << "";
        QTest::newRow("12 digits") << "123456701570" << false << "";
    }
    void checkPIVA()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QFETCH(QString, office);
        QCOMPARE(CheckPIVA(code), valid);
        // Text::MidStr counts from 1 here: for 12345670157, characters 8 to 10 are "015", the
        // office code in the header list.
        if (valid)
            QCOMPARE(UfficioIVA(Text::MidStr(code, 8, 3)), office);
    }

    void officeTable()
    {
        // A set drops duplicates, so a code listed twice in UfficiPIVA would bring the count below
        // 104.
        QSet<QString> codes;
        for (const UfficioPIVA& row : UfficiPIVA)
            codes.insert(QString::fromLatin1(row.codice));
        // 104 codes are 001 through 102 plus 120 and 121, which the next two checks confirm one by
        // one.
        QCOMPARE(codes.size(), 104);
        for (int n = 1; n <= 102; ++n)
            QVERIFY(codes.contains(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))));
        QVERIFY(codes.contains(QStringLiteral("120")) && codes.contains(QStringLiteral("121")));
        QCOMPARE(UfficioIVA(u"001"), QStringLiteral("Torino"));
        QCOMPARE(UfficioIVA(u"096"), QStringLiteral("Monza (Milano 2)"));
        QCOMPARE(UfficioIVA(u"097"), QStringLiteral("Prato (Firenze 2)"));
        QCOMPARE(UfficioIVA(u"099"), QStringLiteral("Chiavari (Genova 2)"));
        QCOMPARE(UfficioIVA(u"101"), QStringLiteral("Bologna 2"));
        // The lookup wants the exact three-character code: "1", "01" and "0010" are not padded or
        // cut to "001", and the codes around the listed ranges return empty.
        for (const char16_t* none : {u"000", u"103", u"119", u"122", u"1", u"01", u"0010"})
            QCOMPARE(UfficioIVA(QStringView(none)), QString());
    }

    void vc_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("vc");
        QTest::addColumn<QString>("type");
        // As the rows show, a number that passes is given its first digit minus 2 (4 gives 2, 3
        // gives 1, 0 gives -2), while a failing number gives 0; a passing number that starts with
        // 2 also gives 0.
        QTest::newRow("Visa") << "4111111111111111" << 2 << "Visa";
        QTest::newRow("MasterCard") << "5123456789012346" << 3 << "MasterCard";
        QTest::newRow("Discover") << "6011123456789019" << 4 << "Discover";
        QTest::newRow("American Express 34") << "341234567890127" << 1 << "American Express";
        QTest::newRow("American Express 37") << "371234567890120" << 1 << "American Express";
        QTest::newRow("JCB 35") << "3530123456789018" << 1 << "JCB";
        QTest::newRow("JCB 31") << "3112345678901230" << 1 << "JCB";
        QTest::newRow("JCB 33") << "3312345678901238" << 1 << "JCB";
        QTest::newRow("Diners 30") << "3012345678901231" << 1 << "Diner's Club / Carte Blanche";
        QTest::newRow("Diners 36") << "3612345678901235" << 1 << "Diner's Club / Carte Blanche";
        QTest::newRow("Diners 38") << "3812345678901233" << 1 << "Diner's Club / Carte Blanche";
        // Prefixes 32 and 39 pass Vc with 1, but TipoCarta names no type for them, so the type
        // depends on the second digit as well.
        QTest::newRow("prefix 32 names no card") << "3212345678901239" << 1 << "";
        QTest::newRow("prefix 39 names no card") << "3912345678901232" << 1 << "";
        QTest::newRow("first digit 7") << "7123456789012342" << 5 << "";
        QTest::newRow("first digit 8") << "8123456789012340" << 6 << "";
        QTest::newRow("first digit 9") << "9123456789012348" << 7 << "";
        QTest::newRow("first digit 0") << "0123456789012347" << -2 << "";
        QTest::newRow("first digit 1") << "1123456789012345" << -1 << "";
        QTest::newRow("first digit 2") << "2123456789012343" << 0 << "";
        QTest::newRow("last digit changed") << "4111111111111112" << 0 << "";
        // Lengths of 12 and 19 digits pass; the rows below show 11 and 20 digits giving 0 even
        // when the check digit is right.
        QTest::newRow("12 digits") << "412345678905" << 2 << "Visa";
        QTest::newRow("19 digits") << "4123456789012345677" << 2 << "Visa";
        QTest::newRow("11 digits, check right") << "54123456789" << 0 << "";
        QTest::newRow("2 digits, check right") << "42" << 0 << "";
        QTest::newRow("one digit") << "0" << 0 << "";
        QTest::newRow("20 digits, check right") << "41234567890123456787" << 0 << "";
        // Only the first 20 characters are read: 20 digits, no card.
        QTest::newRow("25 digits") << "4111111111111111000000000" << 0 << "";
        // Blanks are skipped when counting digits, so the grouped number still gives 2; its type
        // is not checked because of the blanks.
        QTest::newRow("blanks between groups") << "4111 1111 1111 1111" << 2 << "";
        QTest::newRow("empty") << "" << 0 << "";
        QTest::newRow("no digit") << "abc" << 0 << "";
    }
    void vc()
    {
        QFETCH(QString, number);
        QFETCH(int, vc);
        QFETCH(QString, type);
        // Vc works on the digits while TipoCarta is given the text as typed, so both must agree on
        // which characters they look at.
        QCOMPARE(Vc(number), vc);
        // The type goes by the first two characters of the number as typed.
        if (!number.contains(QLatin1Char(' ')))
            QCOMPARE(TipoCarta(vc, number), type);
    }

    void checkIBAN_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<bool>("valid");
        // A correct IBAN leaves remainder 1, as "98" shows: 98 mod 97 is 1.
        QTest::addColumn<int>("remainder"); // CalculateDigits
        QTest::newRow("Italian") << "IT61X0306909606100000012345" << true << 1;
        QTest::newRow("Italian 2") << "IT57X0306909606100000054321" << true << 1;
        QTest::newRow("German") << "DE6537040044053201300012" << true << 1;
        QTest::newRow("British") << "GB29NWBK60161331926819" << true << 1;
        QTest::newRow("Norwegian, 15 characters") << "NO3493601234567" << true << 1;
        QTest::newRow("lower case") << "it61x0306909606100000012345" << true << 1;
        // CheckIBAN strips the blanks before checking, while CalculateDigits works on the text as
        // given and returns 0 once any character other than a letter or digit remains.
        QTest::newRow("grouped with blanks") << "IT61 X030 6909 6061 0000 0012 345" << true << 0;
        // A leading "IBAN" is dropped by both functions, so the remainder is 1 as for the bare
        // code; with a blank after it, the blank still makes CalculateDigits return 0.
        QTest::newRow("leading IBAN") << "IBANIT61X0306909606100000012345" << true << 1;
        QTest::newRow("leading IBAN and blank") << "IBAN IT61X0306909606100000012345" << true << 0;
        // "IBAN" inside an account is part of the code.
        QTest::newRow("IBAN inside") << "IT33B0123401234IBAN12345678" << true << 1;
        QTest::newRow("digit changed") << "IT61X0306909606100000012346" << false << 28;
        QTest::newRow("check digits changed") << "IT62X0306909606100000012345" << false << 2;
        // Remainder 1 alone is not enough: CheckIBAN also refuses check digits 00, 01 and 99.
        QTest::newRow("check digits 00") << "IT00X0306909606100000000057" << false << 1;
        QTest::newRow("check digits 01") << "IT01X0306909606100000000039" << false << 1;
        QTest::newRow("check digits 99") << "IT99X0306909606100000000021" << false << 1;
        // The digits 9 and 8 alone leave remainder 1, but CheckIBAN rejects the inner blanks, and
        // CalculateDigits returns 0 for them.
        QTest::newRow("blanks inside a short code") << blanksIban() << false << 0;
        // Remainder 1 with only two characters fails, and so does a 14-character code, while the
        // 15-character one above passes: CheckIBAN requires a minimum length.
        QTest::newRow("two digits") << "98" << false << 1;
        QTest::newRow("14 characters, remainder 1") << "NO349360123456" << false << 1;
        QTest::newRow("sign") << "IT61X03069096061000000+2345" << false << 0;
        QTest::newRow("minus") << "IT61X0306909606100000-12345" << false << 0;
        QTest::newRow("accented") << QString::fromUtf8("IT61X030690960610000001234È") << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("IBAN alone") << "IBAN" << false << 0;
        // Three characters still give a remainder, so CalculateDigits has no minimum length of its
        // own.
        QTest::newRow("three characters") << "IT6" << false << 60;
    }
    void checkIBAN()
    {
        QFETCH(QString, iban);
        QFETCH(bool, valid);
        QFETCH(int, remainder);
        QCOMPARE(CheckIBAN(iban), valid);
        QCOMPARE(CalculateDigits(iban), remainder);
    }

    void changeAlpha()
    {
        QCOMPARE(ChangeAlpha(QStringLiteral("X0306IT61")), QStringLiteral("330306182961"));
        QCOMPARE(ChangeAlpha(QStringLiteral("AZ")), QStringLiteral("1035"));
        // Only A to Z are replaced; lower case, blanks, digits and signs pass through unchanged.
        QCOMPARE(ChangeAlpha(QStringLiteral("az 9-")), QStringLiteral("az 9-"));
        QCOMPARE(ChangeAlpha(QString()), QString());
    }

    // ---- the dialogs as a user meets them ----

    void layout_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("limit");
        // Each caption starts with a blank. The limit is the most characters the input takes by
        // typing: 16, 11, 30 and 27.
        QTest::newRow("fiscal code") << int(CodFisc) << " Controllo codice fiscale"
                                     << "Immettere il codice fiscale e premere il pulsante di controllo." << 16;
        QTest::newRow("VAT number") << int(PartitaIva) << " Controllo partita IVA"
                                    << "Immettere il numero di partita IVA e premere il pulsante di controllo." << 11;
        QTest::newRow("card") << int(Carta) << " Controllo carta di credito"
                              << "Immettere il numero di carta di credito e premere il pulsante di controllo." << 30;
        QTest::newRow("IBAN") << int(Iban) << " Controllo IBAN"
                              << "Immettere l'IBAN e premere il pulsante di controllo." << 27;
    }
    void layout()
    {
        QFETCH(int, which);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(int, limit);
        QWidget* opener = owner.get();
        // The lambda captures this function's locals by reference, which holds only because the
        // handler runs before open() returns.
        open(Checker(which), QString(), [&](const Parts& p) {
            QCOMPARE(QString::fromLatin1(p.form->metaObject()->className()), QLatin1String(kClasses[which]));
            QCOMPARE(p.form->parentWidget(), opener);
            QCOMPARE(p.form->windowTitle(), caption);
            QCOMPARE(p.form->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text(), title);
            QCOMPARE(p.input->objectName(), QLatin1String(kInputNames[which]));
            // typedLimit applies to typing only; prefilled() shows that text put in by the program
            // can be longer.
            QCOMPARE(p.input->typedLimit(), limit);
            QCOMPARE(p.controlla->text(), QStringLiteral("Controlla"));
            QCOMPARE(p.chiudi->text(), QStringLiteral("Chiudi"));
            auto* logo = p.form->findChild<TPicture*>(QStringLiteral("imgLogo"));
            QVERIFY(logo && !logo->drawnPixmap().isNull());
            // The banner is a drawn picture, not an empty frame.
            const QImage banner = logo->drawnPixmap().toImage();
            // The centre pixel must not be fully transparent, which would be the case for an empty
            // picture frame.
            QVERIFY(banner.pixelColor(banner.width() / 2, banner.height() / 2).alpha() > 0);
            QVERIFY(p.input->font().bold());
            // A fixed-pitch font lines up the characters of a code; QFontInfo reports the font
            // actually used, not the one asked for.
            QVERIFY(QFontInfo(p.input->font()).fixedPitch());
            QCOMPARE(p.form->frame(), Frame::FixedScreen);
            // Equal minimum and maximum sizes mean the user cannot resize the dialog.
            QCOMPARE(p.form->minimumSize(), p.form->maximumSize());
            // Shown with the focus in the input; Tab walks input, Controlla, Chiudi.
            QCOMPARE(focusName(), QLatin1String(kInputNames[which]));
            // The focus chain must run input, Controlla, Chiudi, which the Tab presses below then
            // confirm.
            QCOMPARE(p.input->nextInFocusChain(), static_cast<QWidget*>(p.controlla));
            QCOMPARE(p.controlla->nextInFocusChain(), static_cast<QWidget*>(p.chiudi));
            QTest::keyClick(p.input, Qt::Key_Tab);
            QCOMPARE(focusName(), QStringLiteral("btnControlla"));
            QTest::keyClick(p.controlla, Qt::Key_Tab);
            QCOMPARE(focusName(), QStringLiteral("btnChiudi"));

            // Escape and a close asked by the desktop leave it open; "Chiudi" closes it
            // without a word.
            QTest::keyClick(p.chiudi, Qt::Key_Escape);
            QCloseEvent desktopClose;
            // Marking the close event spontaneous makes it look as if it came from the window
            // system rather than a close() call, so the form can tell the two apart and refuse
            // only this one.
            QSpontaneKeyEvent::setSpontaneous(&desktopClose);
            qApp->notify(p.form, &desktopClose);
            // The form must still be shown after both Escape and the desktop close.
            QVERIFY(p.form->isVisible());
            QTest::mouseClick(p.chiudi, Qt::LeftButton);
            QVERIFY(!p.form->isVisible());
        });
        // Escape, the desktop close and Chiudi must record no message at all.
        QVERIFY(env->messages.isEmpty());
    }

    // Typed as a user types: the input shows what was taken; Return moves to
    // "Controlla" without checking; Return there checks.
    void typing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("staysOpen");

        // Rows whose message is only a length or empty warning keep the dialog open; a valid or
        // wrong result closes it after the message.
        QTest::newRow("cf lower case") << int(CodFisc) << "bnclra85m41f205c" << "BNCLRA85M41F205C" << I << kCfValid
                                       << false;
        QTest::newRow("cf wrong") << int(CodFisc) << "vrdgpp90t10l219e" << "VRDGPP90T10L219E" << W << kCfWrong
                                  << false;
        // Leading blanks are not taken as typed, so the input starts at the first letter.
        QTest::newRow("cf leading blanks trimmed")
            << int(CodFisc) << "  mrtnna70e52z404f" << "MRTNNA70E52Z404F" << I << kCfValid << false;
        QTest::newRow("cf 15 characters") << int(CodFisc) << "BNCLRA85M41F205" << "BNCLRA85M41F205" << W << kCfLength
                                          << true;
        // The 17th character is refused at the typed limit, leaving a valid 16-character code.
        QTest::newRow("cf no 17th character")
            << int(CodFisc) << "BNCLRA85M41F205CX" << "BNCLRA85M41F205C" << I << kCfValid << false;
        QTest::newRow("cf empty") << int(CodFisc) << "" << "" << W << kCfLength << true;

        // Only digits are taken: letters, the minus and the blank are dropped, leaving 11 digits.
        QTest::newRow("vat letters not taken")
            << int(PartitaIva) << "12a3-4 5670157x" << "12345670157" << I << ivaValid("Milano 1") << false;
        QTest::newRow("vat no 12th digit")
            << int(PartitaIva) << "765432112059" << "76543211205" << I << ivaValid("Bologna 2") << false;
        QTest::newRow("vat no office") << int(PartitaIva) << "00000000000" << "00000000000" << I << ivaValid("")
                                       << false;
        QTest::newRow("vat wrong") << int(PartitaIva) << "12345670158" << "12345670158" << W << kIvaWrong << false;
        QTest::newRow("vat 10 digits") << int(PartitaIva) << "1234567015" << "1234567015" << W << kIvaLength << true;

        QTest::newRow("card Visa") << int(Carta) << "4111111111111111" << "4111111111111111" << I
                                   << cardValid("4111111111111111", "Visa") << false;
        QTest::newRow("card letters not taken") << int(Carta) << "3412 3456-7890x127" << "341234567890127" << I
                                                << cardValid("341234567890127", "American Express") << false;
        QTest::newRow("card wrong") << int(Carta) << "4111111111111112" << "4111111111111112" << W << kCardWrong
                                    << false;
        QTest::newRow("card empty") << int(Carta) << "" << "" << W << kCardEmpty << true;
        // 31 typed digits are cut to the 30-digit limit, and 30 digits are too many for Vc, so the
        // result is "wrong" and the dialog closes.
        QTest::newRow("card no 31st digit") << int(Carta) << QString(31, QLatin1Char('4')) << QString(30, QLatin1Char('4'))
                                            << W << kCardWrong << false;

        QTest::newRow("iban lower case") << int(Iban) << "it61x0306909606100000012345"
                                         << "IT61X0306909606100000012345" << I << kIbanValid << false;
        QTest::newRow("iban wrong") << int(Iban) << "IT61X0306909606100000012346" << "IT61X0306909606100000012346"
                                    << W << kIbanWrong << false;
        QTest::newRow("iban no 28th character") << int(Iban) << "IT61X03069096061000000123450"
                                                << "IT61X0306909606100000012345" << I << kIbanValid << false;
        QTest::newRow("iban 26 characters") << int(Iban) << "IT61X030690960610000001234"
                                            << "IT61X030690960610000001234" << W << kIbanLength << true;
        // The input accepts '+', and the check then rejects it as a wrong IBAN rather than a wrong
        // length.
        QTest::newRow("iban sign") << int(Iban) << "IT61X0306909606100000+12345" << "IT61X0306909606100000+12345"
                                   << W << kIbanWrong << false;
    }
    void typing()
    {
        QFETCH(int, which);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, staysOpen);
        open(Checker(which), QString(), [&](const Parts& p) {
            QCOMPARE(focusName(), p.input->objectName());
            QTest::keyClicks(p.input, keys);
            QCOMPARE(p.input->text(), shown);
            // The first Return only moves focus to Controlla; the check must not run yet.
            QTest::keyClick(p.input, Qt::Key_Return);
            QCOMPARE(focusName(), QStringLiteral("btnControlla"));
            QVERIFY(env->messages.isEmpty());
            QVERIFY(p.form->isVisible());
            // Return on the focused Controlla runs the check and records exactly one message.
            QTest::keyClick(p.controlla, Qt::Key_Return);
            QCOMPARE(env->messages.size(), 1);
            QCOMPARE(int(env->last().kind), kind);
            QCOMPARE(env->last().text, message);
            QCOMPARE(p.form->isVisible(), staysOpen);
            // After a length warning, focus is back in the input; a click on Controlla records a
            // second message and Chiudi adds none.
            if (staysOpen) {
                // Back in the input to mend it; a second try checks again.
                QCOMPARE(focusName(), p.input->objectName());
                QTest::mouseClick(p.controlla, Qt::LeftButton);
                QCOMPARE(env->messages.size(), 2);
                QVERIFY(p.form->isVisible());
                QTest::mouseClick(p.chiudi, Qt::LeftButton);
                QVERIFY(!p.form->isVisible());
                QCOMPARE(env->messages.size(), 2);
            }
        });
    }

    // The keypad's Enter walks like Return; a replaced text keeps the caret where the
    // user types.
    void keypadEnterAndCaret()
    {
        open(Iban, QString(), [&](const Parts& p) {
            // The leading blanks are not taken and the letters are upper-cased, so "  it6" becomes
            // "IT6".
            QTest::keyClicks(p.input, QStringLiteral("  it6"));
            QCOMPARE(p.input->text(), QStringLiteral("IT6"));
            // With the caret between T and 6, the typed q is upper-cased in place; the caret ends
            // at 3, right after it, not at the end of the text.
            p.input->setCursorPosition(2);
            QTest::keyClick(p.input, Qt::Key_Q);
            QCOMPARE(p.input->text(), QStringLiteral("ITQ6"));
            QCOMPARE(p.input->cursorPosition(), 3);
            // The keypad Enter carries KeypadModifier and must act like Return: focus moves to
            // Controlla and no check runs.
            QTest::keyClick(p.input, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(focusName(), QStringLiteral("btnControlla"));
            QVERIFY(env->messages.isEmpty());
            QTest::keyClick(p.controlla, Qt::Key_Enter, Qt::KeypadModifier);
            // "ITQ6" is far below 27 characters, so the keypad Enter on Controlla gives the length
            // warning and the dialog stays open.
            QCOMPARE(env->last().text, kIbanLength);
            QVERIFY(p.form->isVisible());
            QTest::mouseClick(p.chiudi, Qt::LeftButton);
        });
    }

    // A checker opened from a field shows the field's trimmed text whole: the typed
    // limit never cuts what the program puts there.
    void prefilled_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("staysOpen");

        // The field text is trimmed but shown without upper-casing, yet the check finds it valid,
        // so the dialog upper-cases the text before calling CheckCF.
        QTest::newRow("cf lower case") << int(CodFisc) << " bnclra85m41f205c " << "TfrmCodFisc" << "bnclra85m41f205c"
                                       << I << kCfValid << false;
        QTest::newRow("cf colon") << int(CodFisc) << "BNCLRA85M41F20:P" << "TfrmCodFisc" << "BNCLRA85M41F20:P" << W
                                  << kCfWrong << false;
        QTest::newRow("cf blank inside") << int(CodFisc) << "BNCLRA85M41F2 5C" << "TfrmCodFisc" << "BNCLRA85M41F2 5C"
                                         << W << kCfWrong << false;
        QTest::newRow("cf 17 characters shown whole")
            << int(CodFisc) << "BNCLRA85M41F205CX" << "TfrmCodFisc" << "BNCLRA85M41F205CX" << W << kCfLength << true;
        QTest::newRow("cf empty") << int(CodFisc) << "   " << "TfrmCodFisc" << "" << W << kCfLength << true;
        // When the trimmed text of a fiscal-code field is all digits, the opener shows the VAT
        // dialog instead, as the dialog column records.
        QTest::newRow("cf of 11 digits is a VAT number")
            << int(CodFisc) << "  12345670157 " << "TfrmPartitaIva" << "12345670157" << I << ivaValid("Milano 1")
            << false;
        // Cut to 11 these would be a valid VAT number.
        QTest::newRow("cf of 12 digits") << int(CodFisc) << "123456701570" << "TfrmPartitaIva" << "123456701570" << W
                                         << kIvaLength << true;
        // Sixteen digits also go to the VAT dialog, and there they fail the 11-digit length check.
        QTest::newRow("cf of 16 digits") << int(CodFisc) << "1234567015712345" << "TfrmPartitaIva"
                                         << "1234567015712345" << W << kIvaLength << true;
        QTest::newRow("vat 13 digits") << int(PartitaIva) << "7654321120599" << "TfrmPartitaIva" << "7654321120599"
                                       << W << kIvaLength << true;
        // Eleven characters pass the length check, so the letter makes this a wrong number rather
        // than a length warning.
        QTest::newRow("vat with a letter") << int(PartitaIva) << "1234567015A" << "TfrmPartitaIva" << "1234567015A"
                                           << W << kIvaWrong << false;
        QTest::newRow("card JCB") << int(Carta) << " 3530123456789018 " << "TfrmCarta" << "3530123456789018" << I
                                  << cardValid("3530123456789018", "JCB") << false;
        QTest::newRow("card Discover") << int(Carta) << "6011123456789019" << "TfrmCarta" << "6011123456789019" << I
                                       << cardValid("6011123456789019", "Discover") << false;
        QTest::newRow("card MasterCard") << int(Carta) << "5123456789012346" << "TfrmCarta" << "5123456789012346" << I
                                         << cardValid("5123456789012346", "MasterCard") << false;
        QTest::newRow("card 37") << int(Carta) << "371234567890120" << "TfrmCarta" << "371234567890120" << I
                                 << cardValid("371234567890120", "American Express") << false;
        QTest::newRow("card 38") << int(Carta) << "3812345678901233" << "TfrmCarta" << "3812345678901233" << I
                                 << cardValid("3812345678901233", "Diner's Club / Carte Blanche") << false;
        // Prefix 32 passes Vc but has no type name, so the dialog reports the number as wrong.
        QTest::newRow("card 32") << int(Carta) << "3212345678901239" << "TfrmCarta" << "3212345678901239" << W
                                 << kCardWrong << false;
        QTest::newRow("card 39") << int(Carta) << "3912345678901232" << "TfrmCarta" << "3912345678901232" << W
                                 << kCardWrong << false;
        QTest::newRow("card first digit 7") << int(Carta) << "7123456789012342" << "TfrmCarta" << "7123456789012342"
                                            << W << kCardWrong << false;
        // "42" has a correct check digit but is too short for Vc, which gives 0.
        QTest::newRow("card 42") << int(Carta) << "42" << "TfrmCarta" << "42" << W << kCardWrong << false;
        QTest::newRow("card 20 digits") << int(Carta) << "41234567890123456787" << "TfrmCarta"
                                        << "41234567890123456787" << W << kCardWrong << false;
        const QString longCard = QStringLiteral("4111111111111111") + QString(20, QLatin1Char('0'));
        // 36 digits are shown whole although typing stops at 30; only the check rejects them.
        QTest::newRow("card 36 digits shown whole") << int(Carta) << longCard << "TfrmCarta" << longCard << W
                                                    << kCardWrong << false;
        QTest::newRow("card blank") << int(Carta) << "  " << "TfrmCarta" << "" << W << kCardEmpty << true;
        const QString grouped = QStringLiteral("IT61 X030 6909 6061 0000 0012 345");
        // The grouped IBAN is 33 characters long, so the dialog's 27-character check fails before
        // any blank is stripped, although CheckIBAN alone would accept it.
        QTest::newRow("iban grouped") << int(Iban) << grouped << "TfrmIban" << grouped << W << kIbanLength << true;
        QTest::newRow("iban with prefix") << int(Iban) << "IBANIT33B0123401234IBAN1234567" << "TfrmIban"
                                          << "IBANIT33B0123401234IBAN1234567" << W << kIbanLength << true;
        QTest::newRow("iban prefix IBAN") << int(Iban) << "IBANNO3493601234567IT0000000" << "TfrmIban"
                                          << "IBANNO3493601234567IT0000000" << W << kIbanLength << true;
        QTest::newRow("iban IBAN inside") << int(Iban) << "IT33B0123401234IBAN12345678" << "TfrmIban"
                                          << "IT33B0123401234IBAN12345678" << I << kIbanValid << false;
        // This text is exactly 27 characters, so it passes the length check and fails only in
        // CheckIBAN.
        QTest::newRow("iban blanks") << int(Iban) << blanksIban() << "TfrmIban" << blanksIban() << W << kIbanWrong
                                     << false;
        QTest::newRow("iban check digits 99") << int(Iban) << "IT99X0306909606100000000021" << "TfrmIban"
                                              << "IT99X0306909606100000000021" << W << kIbanWrong << false;
        // A valid 24-character IBAN still gets the length warning, since the dialog requires 27
        // characters.
        QTest::newRow("iban German, not 27") << int(Iban) << "DE6537040044053201300012" << "TfrmIban"
                                             << "DE6537040044053201300012" << W << kIbanLength << true;
    }
    void prefilled()
    {
        QFETCH(int, which);
        QFETCH(QString, field);
        QFETCH(QString, dialog);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, staysOpen);
        open(Checker(which), field, [&](const Parts& p) {
            QCOMPARE(p.input->text(), shown);
            QTest::mouseClick(p.controlla, Qt::LeftButton);
            QCOMPARE(env->messages.size(), 1);
            QCOMPARE(int(env->last().kind), kind);
            QCOMPARE(env->last().text, message);
            QCOMPARE(p.form->isVisible(), staysOpen);
            if (staysOpen) {
                QCOMPARE(focusName(), p.input->objectName());
                QTest::mouseClick(p.chiudi, Qt::LeftButton);
            }
        });
        // Exactly one modal run, of the expected class, so the opener did not show a second
        // dialog.
        QCOMPARE(env->modalRuns, QStringList{dialog});
    }

    // A number copied in groups, or with its line end, goes in as its digits (a code
    // on one line), cut to the room left.
    void pastedNumbers_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("taken");
        // No-break spaces are dropped like ordinary blanks, and the seven groups join into the
        // 27-character code.
        QTest::newRow("IBAN with no-break spaces") << int(Iban)
                                                   << QString::fromUtf8("IT60\u00a0X054\u00a0" "2811\u00a0"
                                                                        "1010\u00a0" "0000\u00a0" "0123\u00a0" "456")
                                                   << "IT60X0542811101000000123456";
        QTest::newRow("IBAN in lower case") << int(Iban) << "it60 x054 2811 1010 0000 0123 456"
                                            << "IT60X0542811101000000123456";
        QTest::newRow("fiscal code in lower case") << int(CodFisc) << "rssmra80a01h501u" << "RSSMRA80A01H501U";
        QTest::newRow("fiscal code after a blank") << int(CodFisc) << " RSSMRA80A01H501U" << "RSSMRA80A01H501U";
        QTest::newRow("fiscal code between blanks and line ends") << int(CodFisc) << "\t RSSMRA80A01H501U \r\n"
                                                                  << "RSSMRA80A01H501U";
        QTest::newRow("card in groups") << int(Carta) << "4111 1111 1111 1111\r\n" << "4111111111111111";
        // Letters and blanks are dropped, leaving "0123456789012", and only the first 11 digits
        // fit: "01234567890".
        QTest::newRow("VAT number with its prefix") << int(PartitaIva) << "IT 012 345 678 90 12" << "01234567890";
        QTest::newRow("fiscal code with its line end") << int(CodFisc) << "RSSMRA80A01H501U\r\n"
                                                       << "RSSMRA80A01H501U";
        // A line break inside the pasted text is dropped, so the two halves join into one code.
        QTest::newRow("IBAN on two lines") << int(Iban) << "IT60X0542811101\n000000123456"
                                           << "IT60X0542811101000000123456";
        QTest::newRow("IBAN in its printed groups") << int(Iban) << "IT60 X054 2811 1010 0000 0123 456\n"
                                                    << "IT60X0542811101000000123456";
    }
    void pastedNumbers()
    {
        QFETCH(int, which);
        QFETCH(QString, pasted);
        QFETCH(QString, taken);
        // By keys, the context menu, a drop, a middle click and an input method alike.
        open(Checker(which), QString(), [&](const Parts& p) {
            // Every path inserts the same text and must give the same result; the input is cleared
            // between paths so each one starts empty.
            PasteWithKeys(p.input, pasted);
            QCOMPARE(p.input->text(), taken);
            p.input->clear();
            // PasteWithMenu returns false when the menu command can't be used, which fails the
            // test.
            QVERIFY(PasteWithMenu(p.input, pasted));
            QCOMPARE(p.input->text(), taken);
            p.input->clear();
            DropText(p.input, pasted, p.input->rect().center());
            QCOMPARE(p.input->text(), taken);
            p.input->clear();
            PasteWithMiddleClick(p.input, pasted, p.input->rect().center());
            QCOMPARE(p.input->text(), taken);
            p.input->clear();
            CommitText(p.input, pasted);
            QCOMPARE(p.input->text(), taken);
            QTest::mouseClick(p.chiudi, Qt::LeftButton);
        });
    }

    // The IBAN pasted in its groups over its first groups (brought from the card) goes
    // in whole; Ctrl+Z gives back the text before, with its selection, and Ctrl+Y the
    // IBAN again.
    void ibanPastedOverItsStart()
    {
        // The prefilled "IT60 X054" keeps its blank; only pasted or typed text is cleaned.
        open(Iban, QStringLiteral("IT60 X054"), [&](const Parts& p) {
            QCOMPARE(p.input->text(), QStringLiteral("IT60 X054"));
            p.input->selectAll();
            // Because everything is selected, the paste replaces the whole text, and the grouped
            // IBAN is cleaned to 27 characters that fill the limit.
            PasteWithKeys(p.input, QStringLiteral("IT60 X054 2811 1010 0000 0123 456"));
            QCOMPARE(p.input->text(), QStringLiteral("IT60X0542811101000000123456"));
            QTest::keyClick(p.input, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(p.input->text(), QStringLiteral("IT60 X054"));
            // Undo must restore the selection too, not only the text.
            QCOMPARE(p.input->selectedText(), QStringLiteral("IT60 X054"));
            QTest::keyClick(p.input, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(p.input->text(), QStringLiteral("IT60X0542811101000000123456"));
            // The context menu's undo command must behave like Ctrl+Z after the redo.
            QVERIFY(ClickMenuCommand(p.input, QStringLiteral("Annulla")));
            QCOMPARE(p.input->text(), QStringLiteral("IT60 X054"));
            QTest::mouseClick(p.chiudi, Qt::LeftButton);
        });
    }

    // Letters typed in lower case go in upper-cased, and Ctrl+Z takes the typing back
    // in one step, as in any field; a paste after it is a step of its own.
    void typedCodeIsOneUndoStep_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cf") << int(CodFisc) << "bnclra85" << "BNCLRA85";
        QTest::newRow("iban") << int(Iban) << "it61x03" << "IT61X03";
    }
    void typedCodeIsOneUndoStep()
    {
        QFETCH(int, which);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        open(Checker(which), QString(), [&](const Parts& p) {
            QTest::keyClicks(p.input, keys);
            QCOMPARE(p.input->text(), shown);
            // The pasted letters are upper-cased like typed ones.
            PasteWithKeys(p.input, QStringLiteral("m41"));
            QCOMPARE(p.input->text(), shown + QStringLiteral("M41"));
            // The first Ctrl+Z removes only the paste, and the second removes all the typed
            // characters at once.
            QTest::keyClick(p.input, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(p.input->text(), shown);
            QTest::keyClick(p.input, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(p.input->text(), QString());
            QTest::mouseClick(p.chiudi, Qt::LeftButton);
        });
    }

    // A "4" typed in front of an 11-digit text at the limit is refused; deleting
    // then lets the user type again. A longer value shown whole is never lengthened.
    void prefilledTooLongIsNotLengthened()
    {
        // Thirteen digits are above the 11-digit limit, so the input starts too long.
        open(PartitaIva, QStringLiteral("7654321120599"), [&](const Parts& p) {
            p.input->setCursorPosition(0);
            // The 4 typed at position 0 is refused and the text is left as it was.
            QTest::keyClick(p.input, Qt::Key_4);
            QCOMPARE(p.input->text(), QStringLiteral("7654321120599"));
            // end(false) moves the caret to the end without selecting, so the two Backspaces
            // remove "99" and leave 11 digits.
            p.input->end(false);
            QTest::keyClick(p.input, Qt::Key_Backspace);
            QTest::keyClick(p.input, Qt::Key_Backspace);
            QCOMPARE(p.input->text(), QStringLiteral("76543211205"));
            QTest::mouseClick(p.controlla, Qt::LeftButton);
            // The shortened number is the valid VAT number from the earlier rows, so the check now
            // gives the success message.
            QCOMPARE(env->last().text, ivaValid(QStringLiteral("Bologna 2")));
        });
    }

    // Each opening is a new dialog: nothing typed before is there.
    void eachOpeningIsNew()
    {
        // Two rounds, with the list of modal runs cleared each time because open() expects exactly
        // one run.
        for (int round = 0; round < 2; ++round) {
            env->modalRuns.clear();
            open(CodFisc, QString(), [&](const Parts& p) {
                QCOMPARE(p.input->text(), QString());
                // The handler leaves the dialog open with "ABC" typed; the second round must still
                // find the input empty.
                QTest::keyClicks(p.input, QStringLiteral("ABC"));
            });
        }
    }

    // ---- the report window's check pictures ----

    void reportButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("shown");
        // The button column names a clickable picture in the report window and the field column
        // names the edit whose text it sends; the text is trimmed on the way.
        QTest::newRow("lab fiscal code") << "btnCodFiscLab" << "txtCodFiscLab" << " vrdgpp90t10l219d " << "TfrmCodFisc"
                                         << "vrdgpp90t10l219d";
        // All-digit text in a fiscal-code field opens the VAT dialog, as it does with the opener
        // called directly.
        QTest::newRow("lab fiscal code of digits")
            << "btnCodFiscLab" << "txtCodFiscLab" << " 12345670157 " << "TfrmPartitaIva" << "12345670157";
        QTest::newRow("lab fiscal code empty") << "btnCodFiscLab" << "txtCodFiscLab" << "" << "TfrmCodFisc" << "";
        QTest::newRow("lab VAT number") << "btnPartitaIvaLab" << "txtPartitaIvaLab" << "76543211205 "
                                        << "TfrmPartitaIva" << "76543211205";
        QTest::newRow("customer fiscal code") << "btnCodFisc" << "txtCodFisc" << "MRTNNA70E52Z404F" << "TfrmCodFisc"
                                              << "MRTNNA70E52Z404F";
        QTest::newRow("customer fiscal code of 16 digits")
            << "btnCodFisc" << "txtCodFisc" << "1234567015712345" << "TfrmPartitaIva" << "1234567015712345";
        // The blank keeps this text from being all digits, so the fiscal-code dialog opens.
        QTest::newRow("customer fiscal code with a blank")
            << "btnCodFisc" << "txtCodFisc" << "1234 5670157" << "TfrmCodFisc" << "1234 5670157";
        QTest::newRow("customer VAT number") << "btnPartitaIva" << "txtPartitaIva" << "  12345670157"
                                             << "TfrmPartitaIva" << "12345670157";
        // Fourteen digits are shown whole even though typing stops at 11.
        QTest::newRow("customer VAT number of 14 digits")
            << "btnPartitaIva" << "txtPartitaIva" << "12345670157000" << "TfrmPartitaIva" << "12345670157000";
    }
    void reportButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, dialog);
        QFETCH(QString, shown);
        // frmAvvio and frmRapporti are globals the report window uses; this test creates both here
        // and deletes and clears them at the end.
        frmAvvio = new TfrmAvvio(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
        // setValue fills the field as the program would, without the limits that apply to typing.
        frmRapporti->findChild<TEdit*>(field)->setValue(text);
        QWidget* reportWindow = frmRapporti;
        // The handler captures locals by reference, so it must run during the click below, while
        // this function is still on the stack.
        env->dialogs.push_back([&](QDialog* d) {
            const Parts p = parts(d);
            QVERIFY(p.input);
            QCOMPARE(d->parentWidget(), reportWindow);
            QCOMPARE(p.input->text(), shown);
            QTest::mouseClick(p.controlla, Qt::LeftButton);
            // A valid or wrong result closes the dialog by itself, so Chiudi is clicked only when
            // a warning kept it open.
            if (d->isVisible())
                QTest::mouseClick(p.chiudi, Qt::LeftButton);
        });
        auto* picture = frmRapporti->findChild<TPicture*>(button);
        QVERIFY(picture);
        // The click lands at (4, 4), inside the picture, to reach its click handling.
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QCOMPARE(env->modalRuns, QStringList{dialog});
        // Exactly one message, the one from Controlla; opening the dialog from the picture records
        // none.
        QCOMPARE(env->messages.size(), 1);
        // Nothing comes back into the window.
        QCOMPARE(frmRapporti->findChild<TEdit*>(field)->text(), text);
        // Both globals are deleted and set to nullptr, so later tests never see a dangling window.
        delete frmRapporti;
        frmRapporti = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
    }
};

QTEST_MAIN(TestCheckers)
#include "test_checkers.moc"
