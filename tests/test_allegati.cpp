/*
 * Tests the attach-files dialog TfrmAllegaCartella with QtTest. Each test builds a Session, which
 * creates the global TfrmAvvio and TfrmRapporti windows over an archive in a temporary folder and
 * routes every modal run, file pick, message and desktop open through its TestEnv. A test queues
 * pick answers and a driver, then calls Session::open or OpenAttachments. The driver receives the
 * modal dialog, clicks and types in it, and returns. The test then checks the six hidden labels of
 * the card window, the messages shown and the texts handed to the opener. Data-driven slots repeat
 * the same steps over tables of paths, tags and slots, and the helpers find controls by object
 * name.
 */
#include <QtTest>

#include "common/core/RecordTable.h"
#include "customers/Clienti.h"
#include "platform/Controls.h"
#include "platform/FilePicker.h"
#include "platform/Misc.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ShortString.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "support/Paste.h"
#include "support/TestEnv.h"
#include "templates/Parametri.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QToolTip>

namespace {

// The card window's hidden labels and the dialog's fields, in the order they are written.
const QStringList kLabels = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};
// Both lists run file, description, file, description in slot order, so index i of labels()
// matches index i of fields(). setLabels and every expected list in the tests rely on that order.
const QStringList kFields = {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"};

// Name of the archive file inside the test folder. Session points the report window's lblFile at
// it, and the tests that write or check the archive use the same name.
const QString Archive = QStringLiteral("2026.rap");

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

template <class T>
T* child(QWidget* parent, const QString& name)
{
    // A missing control ends the whole run with qFatal instead of handing a null pointer to the
    // next call, so a renamed control is reported at once by its name.
    T* w = parent->findChild<T*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// Shorthands over child for the two control types looked up most often. Both stop the run on an
// unknown name.
TEdit* edit(QDialog* dlg, const QString& name) { return child<TEdit>(dlg, name); }
QPushButton* button(QDialog* dlg, const QString& name) { return child<QPushButton>(dlg, name); }

// Reads the six hidden labels of a card window in kLabels order. The card must have all six, or
// child stops the run.
QStringList labels(QWidget* card)
{
    QStringList out;
    for (const QString& name : kLabels)
        out << child<QLabel>(card, name)->text();
    return out;
}

// values needs at least six entries, one per label in kLabels order. A shorter list would index
// past its end.
void setLabels(QWidget* card, const QStringList& values)
{
    for (int i = 0; i < kLabels.size(); ++i)
        child<QLabel>(card, kLabels[i])->setText(values[i]);
}

QStringList fields(QDialog* dlg)
{
    QStringList out;
    for (const QString& name : kFields)
        out << edit(dlg, name)->text();
    return out;
}

// Enabled state of the three Apri buttons, slot 1 first. The tests use it to see which slots the
// dialog treats as holding a path.
QList<bool> apriEnabled(QDialog* dlg)
{
    return {button(dlg, "btnApri01")->isEnabled(), button(dlg, "btnApri02")->isEnabled(),
            button(dlg, "btnApri03")->isEnabled()};
}

// Builds a control name from a prefix and a slot number, e.g. ("btnApri", 2) gives "btnApri02".
// The fixed leading zero suits only slots 1 to 9.
QString slotName(const char* prefix, int slot) { return QString::fromLatin1(prefix) + QStringLiteral("0%1").arg(slot); }

// The report window of one test, over the archive of 2026.
struct Session {
    // Declared first, so it is built before the windows and destroyed after them, and it answers
    // every seam for the whole life of the session.
    TestEnv env;
    // Creates the global frmAvvio and frmRapporti and points the report window at the archive in
    // env's folder. Whatever the card loads or saves therefore stays inside the temporary
    // directory.
    Session()
    {
        frmAvvio = new TfrmAvvio(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
        frmRapporti->lblFile->setText(env.file(Archive));
    }
    // Deletes the windows in the reverse order of creation and sets the globals back to null, so
    // no later test or helper reaches a deleted window.
    ~Session()
    {
        delete frmRapporti;
        frmRapporti = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
    }
    // Opens the dialog from the report window as its command does, driven by driver.
    void open(std::function<void(TfrmAllegaCartella*)> driver, const QString& tag = QStringLiteral("rapporti"))
    {
        // Set by the driver and checked after OpenAttachments returns. It proves that a
        // TfrmAllegaCartella really ran modally and reached the driver.
        bool ran = false;
        // The captures by reference hold only because TestEnv runs this lambda inside the modal
        // run, before open returns. A failing QVERIFY here returns from the lambda only, and
        // QtTest still records the failure.
        env.dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TfrmAllegaCartella*>(d);
            QVERIFY(dlg);
            ran = true;
            driver(dlg);
        });
        // Opens the dialog the way the report command does, with the report window as owner. tag
        // decides which card window receives the result.
        OpenAttachments(frmRapporti, tag);
        QVERIFY(ran);
    }
};

// The customer and template windows beside the report window of a Session.
struct OtherCardWindows {
    // Creates the global frmClienti and frmParametri for the tests whose tag or opener names those
    // windows.
    OtherCardWindows()
    {
        frmClienti = new TfrmClienti(nullptr);
        frmParametri = new TfrmParametri(nullptr);
    }
    // Deletes in the reverse order of creation and nulls the globals, as Session does.
    ~OtherCardWindows()
    {
        delete frmParametri;
        frmParametri = nullptr;
        delete frmClienti;
        frmClienti = nullptr;
    }
};

} // namespace

// Each private slot is one QtTest case. A slot whose name ends in _data fills the rows that the
// slot of the same name reads with QFETCH.
class TestAllegati : public QObject {
    Q_OBJECT
private slots:
    void looks();
    void tabOrderAndReturn();
    void emptyCard();
    void prefilledAndTrimmed();
    void prefilledFromLoadedReport();
    void eraseKeepsDescription();
    void picker_data();
    void picker();
    void realPickerShowsEveryFile();
    void apriHandsQuotedPath_data();
    void apriHandsQuotedPath();
    void annullaLeavesLabels();
    void applyTrimsAndKeepsLongTexts();
    void descriptionsTakeWhatTheCardHolds();
    void descriptionsPastedCutToTheirField_data();
    void descriptionsPastedCutToTheirField();
    void pathsThatCannotBeStored_data();
    void pathsThatCannotBeStored();
    void tags_data();
    void tags();
    void applyIntoCardWindowOfTag_data();
    void applyIntoCardWindowOfTag();
    void reportCommandOpensDialog();
};

// Checks the dialog's fixed appearance: title, frame, size, missing close button, owner and label
// texts. For each of the three slots it also checks the controls and their place inside the slot's
// band.
void TestAllegati::looks()
{
    Session s;
    s.open([](TfrmAllegaCartella* dlg) {
        QCOMPARE(dlg->windowTitle(), QStringLiteral(" Allega file"));
        QCOMPARE(dlg->frame(), Frame::FixedScreen);
        QCOMPARE(dlg->size(), QSize(634, 534));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dlg->minimumSize(), dlg->maximumSize());
        QVERIFY(!(dlg->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dlg->parentWidget(), frmRapporti);

        const QList<QPair<QString, QString>> texts = {
            {"lblRigo01", "Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."},
            {"lblRigo02", "Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."},
            {"lblRigo03", QString::fromUtf8("Per aprire un file è sufficiente premere il pulsante Apri.")},
            {"lblCampo01", QString::fromUtf8("Percorso 1° file allegato:")},
            {"lblCampo02", QString::fromUtf8("Descrizione 1° file allegato:")},
            {"lblCampo03", QString::fromUtf8("Percorso 2° file allegato:")},
            {"lblCampo04", QString::fromUtf8("Descrizione 2° file allegato:")},
            {"lblCampo05", QString::fromUtf8("Percorso 3° file allegato:")},
            {"lblCampo06", QString::fromUtf8("Descrizione 3° file allegato:")},
        };
        for (const auto& [name, text] : texts) {
            QLabel* l = child<QLabel>(dlg, name);
            QCOMPARE(l->text(), text);
            QVERIFY2(l->isVisible(), qPrintable(name));
            // The whole text fits its label.
            QVERIFY2(l->fontMetrics().horizontalAdvance(text) <= l->width(), qPrintable(name));
        }
        QCOMPARE(button(dlg, "btnApplica")->text(), QStringLiteral("Applica e chiudi"));
        QCOMPARE(button(dlg, "btnAnnulla")->text(), QStringLiteral("Annulla"));
        QVERIFY(!child<QLabel>(dlg, "lblMemory")->isVisible());
        // A non-null drawn pixmap shows that the logo picture was actually loaded.
        QVERIFY(!child<TPicture>(dlg, "imgLogo")->drawnPixmap().isNull());

        for (int slot = 1; slot <= 3; ++slot) {
            QWidget* band = child<QWidget>(dlg, slotName("shpFile", slot));
            TEdit* file = edit(dlg, slotName("txtFile", slot));
            TEdit* desc = edit(dlg, slotName("txtDesc", slot));
            auto* erase = child<TPicture>(dlg, slotName("imgCancella", slot));
            QCOMPARE(button(dlg, slotName("btnSfoglia", slot))->text(), QStringLiteral("Sfoglia..."));
            QCOMPARE(button(dlg, slotName("btnApri", slot))->text(), QStringLiteral("Apri"));
            // Every control of a slot must be a descendant of that slot's shpFile band, so moving
            // the band moves the whole slot.
            for (QWidget* w : QList<QWidget*>{file, desc, erase, button(dlg, slotName("btnSfoglia", slot)),
                                              button(dlg, slotName("btnApri", slot))})
                QVERIFY2(band->isAncestorOf(w), qPrintable(w->objectName()));
            QVERIFY(file->isReadOnly());
            QVERIFY(file->font().bold());
            QVERIFY(!desc->isReadOnly());
            QVERIFY(desc->font().bold());
            QVERIFY(!erase->drawnPixmap().isNull());
            QCOMPARE(erase->cursor().shape(), Qt::PointingHandCursor);
            // The erase picture sits right of the path field.
            QVERIFY(erase->x() >= file->x() + file->width());
            QVERIFY(dlg->rect().contains(band->geometry()));
        }
    });
}

void TestAllegati::tabOrderAndReturn()
{
    Session s;
    // A stored path in the second label enables btnApri02 once the dialog opens. Slots 1 and 3 get
    // their paths inside the driver.
    frmRapporti->lblFile02->setText(QStringLiteral("/tmp/a.pdf"));
    s.open([](TfrmAllegaCartella* dlg) {
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        // Every "Apri" enabled so that each takes its place in the chain.
        dlg->txtFile01->setValue(QStringLiteral("/tmp/1"));
        dlg->txtFile03->setValue(QStringLiteral("/tmp/3"));
        // The list ends on txtFile01 again, so the last Tab shows that focus wraps from btnAnnulla
        // to the first field. Its 15 entries mean 14 Tab presses.
        const QStringList expected = {"txtFile01", "btnSfoglia01", "btnApri01", "txtDesc01", "txtFile02",
                                      "btnSfoglia02", "btnApri02", "txtDesc02", "txtFile03", "btnSfoglia03",
                                      "btnApri03", "txtDesc03", "btnApplica", "btnAnnulla", "txtFile01"};
        dlg->txtFile01->setFocus();
        QStringList seen = {QApplication::focusWidget()->objectName()};
        // Each Tab goes to whatever holds the focus at that moment. A control that refuses focus
        // would therefore show up as a missing or repeated name in seen.
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, expected);

        // Return in a field neither moves the focus nor presses a button.
        dlg->txtDesc01->setFocus();
        QTest::keyClick(dlg->txtDesc01, Qt::Key_Return);
        QVERIFY(dlg->isVisible());
        QCOMPARE(QApplication::focusWidget(), dlg->txtDesc01);
    });
    // The driver returned without pressing Applica, so the path set in the first field never
    // reaches the card's label.
    QCOMPARE(frmRapporti->lblFile01->text(), QString());
}

void TestAllegati::emptyCard()
{
    Session s;
    // A QPointer turns null when its dialog is deleted. That lets the test check, after open
    // returns, that the opener freed the dialog.
    QPointer<TfrmAllegaCartella> opened;
    s.env.picks.push_back(TestEnv::Chosen(QStringLiteral("/home/lab/Documenti/verbale prelievo.pdf")));
    s.open([&](TfrmAllegaCartella* dlg) {
        opened = dlg;
        QCOMPARE(dlg->lblMemory->text(), QStringLiteral("rapporti"));
        // QStringList(6) is six empty strings: over an empty card every field starts empty.
        QCOMPARE(fields(dlg), QStringList(6));
        QCOMPARE(apriEnabled(dlg), QList<bool>({false, false, false}));
        click(dlg->btnSfoglia02);
        QCOMPARE(dlg->txtFile02->text(), QStringLiteral("/home/lab/Documenti/verbale prelievo.pdf"));
        QCOMPARE(apriEnabled(dlg), QList<bool>({false, true, false}));
        click(dlg->btnApplica);
        QVERIFY(!dlg->isVisible());
    });
    // One Sfoglia click means exactly one file-open dialog, whose title and filter TestEnv
    // recorded.
    QCOMPARE(s.env.pickers.size(), 1);
    QCOMPARE(s.env.pickers[0].title, QStringLiteral("Selezionare il file da allegare:"));
    QCOMPARE(s.env.pickers[0].filter, QStringLiteral("Tutti i file (*.*)"));
    QCOMPARE(labels(frmRapporti),
             QStringList({"", "", "/home/lab/Documenti/verbale prelievo.pdf", "", "", ""}));
    // The opener frees the dialog once it closes.
    QVERIFY(opened.isNull());
}

void TestAllegati::prefilledAndTrimmed()
{
    Session s;
    // Stale values in the labels are written over by whatever the dialog holds at apply.
    setLabels(frmRapporti, {"  /srv/lab/a.pdf\t", " Certificato ", "", "solo descrizione", "\t/srv/lab/c d.xls ",
                            ""});
    s.open([](TfrmAllegaCartella* dlg) {
        // Leading and trailing blanks and tabs are cut from each label on the way in, while the
        // blank inside "c d.xls" stays. Only the slots that hold a path enable Apri.
        QCOMPARE(fields(dlg),
                 QStringList({"/srv/lab/a.pdf", "Certificato", "", "solo descrizione", "/srv/lab/c d.xls", ""}));
        QCOMPARE(apriEnabled(dlg), QList<bool>({true, false, true}));
        click(dlg->btnApplica);
    });
    QCOMPARE(labels(frmRapporti),
             QStringList({"/srv/lab/a.pdf", "Certificato", "", "solo descrizione", "/srv/lab/c d.xls", ""}));

    // A second opening is a new dialog: nothing typed in the first one shows.
    s.open([](TfrmAllegaCartella* dlg) {
        // Typed and then cancelled, so this text must reach neither the card nor the next dialog.
        dlg->txtDesc03->setText(QStringLiteral("non applicata"));
        click(dlg->btnAnnulla);
    });
    // A fresh dialog reads the card again, so the cancelled text is gone.
    s.open([](TfrmAllegaCartella* dlg) {
        QCOMPARE(dlg->txtDesc03->text(), QString());
        click(dlg->btnAnnulla);
    });
}

void TestAllegati::prefilledFromLoadedReport()
{
    Session s;
    // One stored report carrying attachments, loaded with the window's own arrow.
    const QStringList stored = {QString::fromUtf8("/home/lab/Città/Analisi 2026/referto.pdf"), "Referto firmato", "",
                                "Foto del campione", "/home/lab/file senza estensione", QString::fromUtf8("Perché")};
    // Builds one report record: a zeroed buffer of SchedaRapporto::Size bytes, into which each
    // attachment field is written at its FieldDef offset and within its capacity.
    QByteArray r(SchedaRapporto::Size, '\0');
    const QStringList names = {"File01", "Desc01", "File02", "Desc02", "File03", "Desc03"};
    for (int i = 0; i < names.size(); ++i) {
        const FieldDef* f = SchedaRapporto::Table().find(names[i]);
        QVERIFY(f);
        ShortString::ScriviCampo(r.data() + f->offset, f->capacity, stored[i]);
    }
    // The record becomes the whole archive, so the archive holds exactly one report.
    s.env.write(Archive, r);
    frmRapporti->Show();
    QVERIFY(QTest::qWaitForWindowExposed(frmRapporti));
    // cmdPrimo loads the first record into the card. lblPosizione reading 1 confirms the load
    // before the dialog opens.
    click(frmRapporti->cmdPrimo);
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("1"));

    s.open([&](TfrmAllegaCartella* dlg) {
        QCOMPARE(fields(dlg), stored);
        QCOMPARE(apriEnabled(dlg), QList<bool>({true, false, true}));
        // An attached file opens without choosing it again.
        click(dlg->btnApri01);
        click(dlg->btnAnnulla);
    });
    // Apri hands the path to the desktop opener wrapped in double quotes, accented letters and
    // blanks included.
    QCOMPARE(s.env.opened, QStringList({QString::fromUtf8("\"/home/lab/Città/Analisi 2026/referto.pdf\"")}));
    // The labels still show the loaded report, because Annulla wrote nothing back.
    QCOMPARE(labels(frmRapporti), stored);
}

void TestAllegati::eraseKeepsDescription()
{
    Session s;
    setLabels(frmRapporti, {"/a/1.pdf", "uno", "/a/2.pdf", "due", "/a/3.pdf", "tre"});
    s.open([](TfrmAllegaCartella* dlg) {
        QCOMPARE(apriEnabled(dlg), QList<bool>({true, true, true}));
        // Erasing slot 2 clears only its path. Its description stays and its Apri button turns
        // disabled.
        click(dlg->imgCancella02);
        QCOMPARE(dlg->txtFile02->text(), QString());
        QCOMPARE(dlg->txtDesc02->text(), QStringLiteral("due"));
        QCOMPARE(apriEnabled(dlg), QList<bool>({true, false, true}));
        click(dlg->btnApplica);
    });
    QCOMPARE(labels(frmRapporti), QStringList({"/a/1.pdf", "uno", "", "due", "/a/3.pdf", "tre"}));
}

void TestAllegati::picker_data()
{
    QTest::addColumn<QString>("before");
    // Holds a TestEnv::Pick::Kind as an int, cast back when the pick is queued.
    QTest::addColumn<int>("answer"); // TestEnv::Pick::Kind
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("after");

    QTest::newRow("chosen over empty") << "" << int(TestEnv::Pick::Chosen) << "/srv/x.pdf" << "/srv/x.pdf";
    QTest::newRow("chosen replaces") << "/srv/old.pdf" << int(TestEnv::Pick::Chosen) << "/srv/new file.doc"
                                     << "/srv/new file.doc";
    QTest::newRow("cancel keeps the path") << "/srv/old.pdf" << int(TestEnv::Pick::Cancelled) << "" << "/srv/old.pdf";
    QTest::newRow("cancel on empty") << "" << int(TestEnv::Pick::Cancelled) << "" << "";
    // A failing file-open dialog empties the path, unlike a cancel, which keeps it. Neither case
    // shows a message.
    QTest::newRow("failure empties the path") << "/srv/old.pdf" << int(TestEnv::Pick::Failed) << "" << "";
}

void TestAllegati::picker()
{
    QFETCH(QString, before);
    QFETCH(int, answer);
    QFETCH(QString, chosen);
    QFETCH(QString, after);

    // Each slot gets its own Session, so env.pickers and the labels start clean and the count of
    // one picker holds for every slot.
    for (int slot = 1; slot <= 3; ++slot) {
        Session s;
        child<QLabel>(frmRapporti, slotName("lblFile", slot))->setText(before);
        child<QLabel>(frmRapporti, slotName("lblDesc", slot))->setText(QStringLiteral("descrizione"));
        // The chosen path is queued for the Cancelled and Failed rows too, where it is an empty
        // string.
        s.env.picks.push_back({TestEnv::Pick::Kind(answer), chosen});
        s.open([&](TfrmAllegaCartella* dlg) {
            click(button(dlg, slotName("btnSfoglia", slot)));
            QCOMPARE(edit(dlg, slotName("txtFile", slot))->text(), after);
            QCOMPARE(button(dlg, slotName("btnApri", slot))->isEnabled(), !after.isEmpty());
            QCOMPARE(edit(dlg, slotName("txtDesc", slot))->text(), QStringLiteral("descrizione"));
            // No message, whatever the picker did.
            QVERIFY(s.env.messages.isEmpty());
            QVERIFY(dlg->isVisible());
            click(dlg->btnApplica);
        });
        QCOMPARE(child<QLabel>(frmRapporti, slotName("lblFile", slot))->text(), after);
        QCOMPARE(s.env.pickers.size(), 1);
    }
}

// The real file-open dialog (no test answer): its filter reads "Tutti i file (*.*)",
// and files without an extension are listed under it and can be chosen.
void TestAllegati::realPickerShowsEveryFile()
{
    Session s;
    // An empty handler makes FilePicker show the real QFileDialog instead of taking an answer from
    // env.picks.
    FilePicker::SetHandler({});
    QTemporaryDir dir;
    for (const char* name : {"dati.txt", "LEGGIMI"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    bool checked = false;
    s.open([&](TfrmAllegaCartella* dlg) {
        // Stays null when no file-open dialog is active, so the timer lambda below can tell
        // whether there is one to close.
        QFileDialog* picker = nullptr;
        auto check = [&] {
            // check runs from a zero-delay timer, which fires once the picker's own modal loop is
            // running. At that point the active modal widget is the picker.
            picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(picker);
            QCOMPARE(picker->windowTitle(), QStringLiteral("Selezionare il file da allegare:"));
            // The filter reads as written, and still lists every file.
            auto* types = picker->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            QVERIFY(types->isVisible());
            // Exactly one filter entry, and its text matches the filter string given to the
            // picker.
            QCOMPARE(types->count(), 1);
            QCOMPARE(types->currentText(), QStringLiteral("Tutti i file (*.*)"));
            QCOMPARE(picker->selectedNameFilter(), QStringLiteral("Tutti i file (*.*)"));
            QCOMPARE(picker->fileMode(), QFileDialog::ExistingFile);
            // Points the picker at the temporary folder, which holds one file with an extension
            // and one without.
            picker->setDirectory(dir.path());
            auto* view = picker->findChild<QListView*>(QStringLiteral("listView"));
            QVERIFY(view);
            auto listed = [&] {
                QStringList names;
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(root); ++row)
                    names << view->model()->index(row, 0, root).data().toString();
                return names;
            };
            // The file system model fills the view asynchronously. The test waits up to 5000 ms
            // for the first file, then briefly more for the rest, before it looks for LEGGIMI.
            QVERIFY(QTest::qWaitFor([&] { return listed().contains(QStringLiteral("dati.txt")); }, 5000));
            QTest::qWait(50);
            QVERIFY2(listed().contains(QStringLiteral("LEGGIMI")), qPrintable(listed().join(',')));
            // Chosen as a user does: a click on its name in the list.
            const QModelIndex root = view->rootIndex();
            // Reached only when LEGGIMI is listed, since a failing QVERIFY2 above returns from
            // check first.
            QModelIndex leggimi;
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                if (view->model()->index(row, 0, root).data().toString() == QLatin1String("LEGGIMI"))
                    leggimi = view->model()->index(row, 0, root);
            }
            // Clicks the centre of the row's rectangle in the viewport, so the selection goes
            // through the view as it does for a mouse user.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(leggimi).center());
            QCOMPARE(picker->selectedFiles(), QStringList({dir.filePath(QStringLiteral("LEGGIMI"))}));
            checked = true;
        };
        // Queued before the click below, because that click blocks inside the picker's modal loop
        // until the picker closes.
        QTimer::singleShot(0, [&] {
            check();
            // Never leave the picker waiting behind a failed check.
            if (picker)
                checked ? static_cast<QDialog*>(picker)->accept() : picker->reject();
        });
        click(dlg->btnSfoglia01);
        // checked is true only when check ran to its end, with LEGGIMI selected in the picker.
        QVERIFY(checked);
        QCOMPARE(dlg->txtFile01->text(), dir.filePath(QStringLiteral("LEGGIMI")));
        QVERIFY(dlg->btnApri01->isEnabled());
        click(dlg->btnApplica);
    });
    QCOMPARE(frmRapporti->lblFile01->text(), dir.filePath(QStringLiteral("LEGGIMI")));
}

void TestAllegati::apriHandsQuotedPath_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");

    QTest::newRow("blanks") << 1 << "/home/lab/Il mio PC/referto 1.pdf" << "/home/lab/Il mio PC/referto 1.pdf";
    // Each row pairs a slot with a picked path and the name expected inside the quotes. In every
    // row that name is the path unchanged, control and shell characters included.
    QTest::newRow("tab and line break in the name, whole") << 2 << "/srv/a\tb\n.xls" << "/srv/a\tb\n.xls";
    QTest::newRow("shell characters stay in the name") << 3 << "/tmp/x\"; rm -rf ~; \"$(id)`id`.pdf"
                                                       << "/tmp/x\"; rm -rf ~; \"$(id)`id`.pdf";
    QTest::newRow("accented") << 1 << QString::fromUtf8("/home/lab/Città/perché.doc")
                              << QString::fromUtf8("/home/lab/Città/perché.doc");
}

void TestAllegati::apriHandsQuotedPath()
{
    QFETCH(int, slot);
    QFETCH(QString, path);
    QFETCH(QString, file);

    Session s;
    // The single queued pick answers the Sfoglia click of the row's slot.
    s.env.picks.push_back(TestEnv::Chosen(path));
    s.open([&](TfrmAllegaCartella* dlg) {
        click(button(dlg, slotName("btnSfoglia", slot)));
        click(button(dlg, slotName("btnApri", slot)));
        // Opening changes nothing in the dialog and shows nothing.
        QCOMPARE(edit(dlg, slotName("txtFile", slot))->text(), path);
        QVERIFY(dlg->isVisible());
        click(dlg->btnAnnulla);
    });
    // Exactly one text reached the opener: the whole path between one pair of double quotes.
    QCOMPARE(s.env.opened, QStringList({QLatin1Char('"') + file + QLatin1Char('"')}));
    QVERIFY(s.env.messages.isEmpty());
    // What the desktop receives: that one local file, nothing run.
    const QUrl url = TMisc::UrlFor(s.env.opened.first());
    QCOMPARE(url.scheme(), QStringLiteral("file"));
    QCOMPARE(url.toLocalFile(), file);
}

void TestAllegati::annullaLeavesLabels()
{
    Session s;
    // The blanks and the tab in these values let the final check tell an untouched label from one
    // written back trimmed.
    const QStringList before = {" /a/1.pdf ", "uno ", "", "\tdue", "/a/3.pdf", ""};
    setLabels(frmRapporti, before);
    s.env.picks.push_back(TestEnv::Chosen(QStringLiteral("/b/nuovo.pdf")));
    s.open([](TfrmAllegaCartella* dlg) {
        click(dlg->btnSfoglia02);
        click(dlg->imgCancella01);
        click(dlg->imgCancella03);
        dlg->txtDesc01->setFocus();
        QTest::keyClicks(dlg->txtDesc01, " cambiata");
        dlg->txtDesc03->setFocus();
        QTest::keyClicks(dlg->txtDesc03, "nuova");
        click(dlg->btnAnnulla);
        QVERIFY(!dlg->isVisible());
    });
    QCOMPARE(labels(frmRapporti), before);
}

void TestAllegati::applyTrimsAndKeepsLongTexts()
{
    Session s;
    // Longer than a record field holds, put on the card by the program: the dialog shows
    // and applies a description whole; Save, not the dialog, says it does not fit.
    const QString longDesc = QString(280, QLatin1Char('d'));
    // Only the third description is long: 280 characters, more than the 250 that a record field
    // holds.
    setLabels(frmRapporti, {"", "", "", "", "", longDesc});
    const QString longPath = QStringLiteral("/srv/") + QString(241, QLatin1Char('p')) + QStringLiteral(".pdf");
    // The 5 characters of "/srv/", 241 of p and 4 of ".pdf" make 250, the most a stored path may
    // hold, so the dialog takes this path whole.
    QCOMPARE(longPath.size(), 250);
    s.env.picks.push_back(TestEnv::Chosen(QStringLiteral("/srv/con spazi.pdf")));
    s.env.picks.push_back(TestEnv::Chosen(longPath));
    s.open([&](TfrmAllegaCartella* dlg) {
        click(dlg->btnSfoglia01);
        click(dlg->btnSfoglia03);
        dlg->txtDesc01->setFocus();
        // At apply the blanks around the text are cut and the runs inside stay, so "   Analisi di
        // marzo  " becomes "Analisi di   marzo".
        QTest::keyClicks(dlg->txtDesc01, "   Analisi di   marzo  ");
        QCOMPARE(dlg->txtDesc03->text(), longDesc);
        QCOMPARE(dlg->txtDesc03->cursorPosition(), 0); // shown from its beginning
        dlg->txtDesc02->setFocus();
        // Blanks only, so the second description is applied empty.
        QTest::keyClicks(dlg->txtDesc02, "   ");
        click(dlg->btnApplica);
    });
    QCOMPARE(labels(frmRapporti),
             QStringList({"/srv/con spazi.pdf", "Analisi di   marzo", "", "", longPath, longDesc}));
}

// A description goes into the card's record: typed or pasted, it takes only what
// windows-1252 holds, on one line.
void TestAllegati::descriptionsTakeWhatTheCardHolds()
{
    Session s;
    s.open([&](TfrmAllegaCartella* dlg) {
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        TEdit* desc = dlg->txtDesc01;
        desc->setFocus();
        QTest::keyClicks(desc, "pH ");
        // Sends a character the card cannot store as a key event carrying that text. The field
        // refuses it and shows the hint tooltip for it.
        QTest::sendKeyEvent(QTest::Click, desc, Qt::Key_unknown, QString::fromUtf8("≤"), Qt::NoModifier);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), HintNonMemorizzabile(QString::fromUtf8("≤")));
        // The pasted text holds a CR LF pair and an arrow. The pair becomes one blank and the
        // arrow is dropped, leaving the blanks on both sides of it, so the field reads "pH 7 prova
        // ok" and the hint names the arrow.
        PasteWithKeys(desc, QString::fromUtf8("7\r\nprova → ok"));
        QCOMPARE(desc->text(), QStringLiteral("pH 7 prova  ok"));
        QCOMPARE(QToolTip::text(), HintNonMemorizzabile(QString::fromUtf8("→")));
        click(dlg->btnApplica);
    });
    QCOMPARE(labels(frmRapporti).at(1), QStringLiteral("pH 7 prova  ok"));
}

void TestAllegati::descriptionsPastedCutToTheirField_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("slot");
    QTest::newRow("report, first") << "rapporti" << 1;
    QTest::newRow("report, third") << "rapporti" << 3;
    QTest::newRow("customer, second") << "clienti" << 2;
    QTest::newRow("template, second") << "parametri" << 2;
}

// A description goes into a field of 250 characters of the card's record: a longer
// paste goes in cut, and the field says so; typing stops there.
void TestAllegati::descriptionsPastedCutToTheirField()
{
    QFETCH(QString, tag);
    QFETCH(int, slot);
    Session s;
    OtherCardWindows others;
    // CardWindowFor maps the tag to its card window. OtherCardWindows above makes that window
    // exist for the customer and template rows.
    QWidget* card = TfrmAllegaCartella::CardWindowFor(tag);
    QVERIFY(card);
    // 100 characters of a and 100 of b, plus 100 of c, make 300 pasted. The field keeps the first
    // 250, which is 50 of the c.
    const QString ab = QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b'));
    const QString pasted = ab + QString(100, QLatin1Char('c'));
    const QString kept = ab + QString(50, QLatin1Char('c'));
    bool ran = false;
    // The dialog is opened from the tag's own card window rather than through Session::open, whose
    // owner is always the report window.
    s.env.dialogs.push_back([&](QDialog* d) {
        auto* dlg = qobject_cast<TfrmAllegaCartella*>(d);
        QVERIFY(dlg);
        ran = true;
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        TEdit* desc = edit(dlg, slotName("txtDesc", slot));
        PasteWithKeys(desc, pasted);
        QCOMPARE(desc->text(), kept);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString::fromUtf8("Il testo incollato è stato troncato: il campo contiene al "
                                                     "massimo 250 caratteri."));
        // The field is already full, so a typed z is refused and the text stays 250 characters
        // long.
        QTest::keyClicks(desc, "z");
        QCOMPARE(desc->text(), kept);
        click(dlg->btnApplica);
    });
    OpenAttachments(card, tag);
    QVERIFY(ran);
    QCOMPARE(child<QLabel>(card, slotName("lblDesc", slot))->text(), kept);
}

void TestAllegati::pathsThatCannotBeStored_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("taken");

    const QString dir = QStringLiteral("/srv/");
    // "/srv/" is 5 characters, so 245 more make exactly 250 and 246 make 251, one past what a path
    // field holds.
    QTest::newRow("250 characters") << dir + QString(245, QLatin1Char('a')) << true;
    // The record trims what it stores: a name ending in a blank would lose it.
    QTest::newRow("blank at the end") << dir + "a.pdf " << false;
    QTest::newRow("tab at the end") << dir + "a.pdf\t" << false;
    // A name may hold control characters; the record keeps them byte for byte.
    QTest::newRow("tab inside") << dir + "a\tb.pdf" << true;
    QTest::newRow("line break inside") << dir + "a\nb.pdf" << true;
    QTest::newRow("carriage return inside") << dir + "a\rb.pdf" << true;
    QTest::newRow("DEL inside") << dir + "a\x7F" "b.pdf" << true;
    QTest::newRow("C1 control 0x81 inside") << dir + QChar(0x81) + "b.pdf" << true;
    QTest::newRow("C1 control 0x80, outside windows-1252") << dir + QChar(0x80) + "b.pdf" << false;
    QTest::newRow("251 characters") << dir + QString(246, QLatin1Char('a')) << false;
    QTest::newRow("accented and euro") << QString::fromUtf8("/srv/Città/Perché €.pdf") << true;
    // Letters with no windows-1252 byte make the path refused.
    QTest::newRow("outside windows-1252") << QString::fromUtf8("/srv/报告.pdf") << false;
    QTest::newRow("Polish letter") << QString::fromUtf8("/srv/Łódź.pdf") << false;
}

// A path the card record could only store cut, trimmed or with '?' in it would name no
// file once saved: it is not taken, and the user is told. Any other is taken whole.
void TestAllegati::pathsThatCannotBeStored()
{
    QFETCH(QString, path);
    QFETCH(bool, taken);

    Session s;
    setLabels(frmRapporti, {"/prima.pdf", "prima", "", "", "", ""});
    s.env.picks.push_back(TestEnv::Chosen(path));
    s.open([&](TfrmAllegaCartella* dlg) {
        click(dlg->btnSfoglia01);
        // A refused path leaves the earlier one in the field, so Apri stays enabled in both cases.
        QCOMPARE(dlg->txtFile01->text(), taken ? path : QStringLiteral("/prima.pdf"));
        QVERIFY(dlg->btnApri01->isEnabled());
        click(dlg->btnApplica);
    });
    if (taken) {
        QVERIFY(s.env.messages.isEmpty());
    } else {
        // A refused path shows exactly one warning, which names both causes.
        QCOMPARE(s.env.messages.size(), 1);
        QCOMPARE(s.env.messages[0].kind, Msg::Kind::Warning);
        QCOMPARE(s.env.messages[0].text,
                 QString::fromUtf8("Attenzione: il percorso del file selezionato non può essere salvato nella scheda "
                                   "perché supera i 250 caratteri o contiene caratteri non ammessi.\n\nSpostare o "
                                   "rinominare il file e selezionarlo di nuovo."));
    }
    // Applica writes whatever the field holds, so the old path survives when the new one was
    // refused.
    QCOMPARE(frmRapporti->lblFile01->text(), taken ? path : QStringLiteral("/prima.pdf"));
}

void TestAllegati::tags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("writes");

    QTest::newRow("rapporti") << "rapporti" << true;
    // Blanks and control characters around the tag are cut before it is matched, while case and
    // blanks inside it count.
    QTest::newRow("blanks around") << "  rapporti \t" << true;
    QTest::newRow("control characters around") << "\r\nrapporti\x01" << true;
    QTest::newRow("other case") << "Rapporti" << false;
    QTest::newRow("upper case") << "RAPPORTI" << false;
    QTest::newRow("blank inside") << "rap porti" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("unknown") << "rapporti_data" << false;
    // A window that does not exist receives nothing.
    QTest::newRow("parametri, no template window") << "parametri" << false;
    QTest::newRow("clienti, no customer window") << "clienti" << false;
}

void TestAllegati::tags()
{
    QFETCH(QString, tag);
    QFETCH(bool, writes);

    Session s;
    const QStringList before = {"/old/1", "vecchia", "", "", "", ""};
    setLabels(frmRapporti, before);
    s.env.picks.push_back(TestEnv::Chosen(QStringLiteral("/new/2.pdf")));
    s.open(
        [&](TfrmAllegaCartella* dlg) {
            // lblMemory shows the tag exactly as it was passed, surrounding characters included.
            QCOMPARE(dlg->lblMemory->text(), tag);
            click(dlg->btnSfoglia02);
            click(dlg->btnApplica);
            // Applica closes the dialog only for a tag that names an existing card window.
            // Otherwise the dialog stays open and writes nothing.
            QCOMPARE(dlg->isVisible(), !writes);
            if (dlg->isVisible()) {
                // Nothing written; Annulla still closes.
                QCOMPARE(labels(frmRapporti), before);
                click(dlg->btnAnnulla);
                QVERIFY(!dlg->isVisible());
            }
        },
        tag);
    QCOMPARE(labels(frmRapporti),
             writes ? QStringList({"/old/1", "vecchia", "/new/2.pdf", "", "", ""}) : before);
}

void TestAllegati::applyIntoCardWindowOfTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("target");

    QTest::newRow("clienti from the customer window") << "clienti" << "frmClienti" << "frmClienti";
    QTest::newRow("rapporti from the report window") << "rapporti" << "frmRapporti" << "frmRapporti";
    // The tag, not the owner, names the window that receives the result.
    QTest::newRow("clienti from the report window") << "clienti" << "frmRapporti" << "frmClienti";
    // Blanks around the tag still pick the report window.
    QTest::newRow("rapporti from the customer window") << " rapporti " << "frmClienti" << "frmRapporti";
    QTest::newRow("parametri from the template window") << "parametri" << "frmParametri" << "frmParametri";
    QTest::newRow("parametri from the report window") << "parametri" << "frmRapporti" << "frmParametri";
}

void TestAllegati::applyIntoCardWindowOfTag()
{
    QFETCH(QString, tag);
    QFETCH(QString, opener);
    QFETCH(QString, target);

    Session s;
    OtherCardWindows windows;
    // All three card windows start with the same labels, so any write into the wrong one shows up
    // as a change.
    const QList<QWidget*> cards = {frmClienti, frmParametri, frmRapporti};
    const QStringList before = {"/prima/1", "uno", "", "", "", "tre"};
    QWidget* owner = nullptr;
    for (QWidget* card : cards) {
        setLabels(card, before);
        if (card->objectName() == opener)
            owner = card;
    }
    QVERIFY(owner);

    s.env.picks.push_back(TestEnv::Chosen(QStringLiteral("/dopo/2.pdf")));
    bool ran = false;
    s.env.dialogs.push_back([&](QDialog* d) {
        auto* dlg = qobject_cast<TfrmAllegaCartella*>(d);
        QVERIFY(dlg);
        ran = true;
        // The parent is the window the dialog was opened from. Its fields match before, which all
        // three cards hold.
        QCOMPARE(dlg->parentWidget(), owner);
        QCOMPARE(fields(dlg), before);
        click(dlg->btnSfoglia02);
        click(dlg->imgCancella01);
        dlg->txtDesc02->setFocus();
        QTest::keyClicks(dlg->txtDesc02, "due");
        click(dlg->btnApplica);
        QVERIFY(!dlg->isVisible());
    });
    OpenAttachments(owner, tag);
    QVERIFY(ran);
    for (QWidget* card : cards) {
        const bool named = card->objectName() == target;
        // Only the target card changes: slot 1 loses its path but keeps "uno", and slot 2 gets the
        // picked path and the typed "due". Every other card keeps before.
        QCOMPARE(labels(card), named ? QStringList({"", "uno", "/dopo/2.pdf", "due", "", "tre"}) : before);
    }
}

void TestAllegati::reportCommandOpensDialog()
{
    Session s;
    frmRapporti->Show();
    QVERIFY(QTest::qWaitForWindowExposed(frmRapporti));
    setLabels(frmRapporti, {"/r/1.pdf", "uno", "", "", "", "tre "});
    s.env.picks.push_back(TestEnv::Chosen(QStringLiteral("/r/2.pdf")));
    bool ran = false;
    s.env.dialogs.push_back([&](QDialog* d) {
        auto* dlg = qobject_cast<TfrmAllegaCartella*>(d);
        QVERIFY(dlg);
        ran = true;
        QCOMPARE(dlg->parentWidget(), frmRapporti);
        QCOMPARE(dlg->lblMemory->text(), QStringLiteral("rapporti"));
        QCOMPARE(fields(dlg), QStringList({"/r/1.pdf", "uno", "", "", "", "tre"}));
        click(dlg->btnSfoglia02);
        dlg->txtDesc02->setFocus();
        QTest::keyClicks(dlg->txtDesc02, "due");
        click(dlg->btnApplica);
    });
    // The report window's cmdFile button opens the dialog, and modalRuns shows it ran modally
    // exactly once.
    click(frmRapporti->cmdFile);
    QVERIFY(ran);
    QCOMPARE(s.env.modalRuns, QStringList({"TfrmAllegaCartella"}));
    // "tre " comes back as "tre", because the dialog trimmed it when it opened and wrote its own
    // text at apply.
    QCOMPARE(labels(frmRapporti), QStringList({"/r/1.pdf", "uno", "/r/2.pdf", "due", "", "tre"}));
    // The card on screen is what changed; the archive is not touched until Save.
    QVERIFY(!s.env.exists(Archive));
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot. The moc
// include supplies the meta-object code for Q_OBJECT.
QTEST_MAIN(TestAllegati)
#include "test_allegati.moc"
