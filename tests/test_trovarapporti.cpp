/*
 * Tests the report search window and the undelivered-reports list against archives written into a
 * fresh TestEnv folder for each test. Each test writes the year's archive as records built by
 * report() and placed end to end, then opens a window through withTrova or withNonConsegnati.
 * These helpers queue a handler on env->dialogs and then call the opener, and the handler drives
 * the dialog while it is shown. The global frmRapporti, created in init, is the parent of both
 * windows and the target a double click loads into. Its lblFile holds the year's path, which the
 * windows use to find the archive.
 */
#include <QtTest>

#include "platform/Controls.h"
#include "report_outputs/NonConsegnati.h"
#include "report_outputs/TrovaRapporti.h"
#include "report_outputs/core/ElenchiRapporti.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "support/EveryControl.h"
#include "support/PrintDouble.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// The year's archive file; init writes its path into lblFile, and noYearChosenCreatesNothing shows
// that nothing is opened when lblFile holds only blanks.
const QString Year = QStringLiteral("2015.rap");
// The Consegnato value of a delivered report: such reports stay in the search results but never
// appear in the undelivered list.
const QString Si = QString::fromUtf8("Sì");

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// One record in SchedaRapporto's layout. deliveredLeavesTheList checks that an archive of two
// records is 2 * SchedaRapporto::Size bytes.
QByteArray report(const FieldValues& v) { return RecordBytes(SchedaRapporto::Table(), v); }

// A report with its row fields and a delivered flag.
QByteArray report(const QString& cliente, const QString& num, const QString& consegnato = QStringLiteral("No"),
                   const QString& data = QStringLiteral("01/02/2015"))
{
    // Analisi and Campione are fixed so only customer, number, date and flag vary; the default
    // "No" puts the report on the undelivered list.
    return report({{"Cliente", cliente}, {"NumRap", num}, {"Data", data}, {"Analisi", "Acque"},
                   {"Campione", "Pozzo"}, {"Consegnato", consegnato}});
}

// The report search's filters as the user meets them, in the page's order (the order
// Return follows, wrapping): the edit, its caption, the field it looks in.
struct FilterCase {
    // Object name of the filter's TEdit; its text after "txt" also names the "eff" marker that
    // captionsAndReturnChain checks.
    const char* edit;
    // Text expected on the label lblCampoNN at the same position, counting from 01.
    const char* caption;
    // Name of the field in SchedaRapporto's table that the filter searches.
    const char* field;
};
// Order matters: captionsAndReturnChain numbers captions by index and expects Return to move focus
// along this list. Its ten entries match the ten filterEdits.
const FilterCase ReportFilters[] = {
    {"txtNumRap", "Rapporto di prova n.", "NumRap"},
    {"txtData", "Data emissione (gg/mm/aaaa):", "Data"},
    {"txtAnalisi", "Tipologia di analisi effettuata:", "Analisi"},
    {"txtCampione", "Campione analizzato:", "Campione"},
    {"txtCliente", "Committente:", "Cliente"},
    {"txtCodFisc", "Codice fiscale:", "CodFisc"},
    {"txtLuogoPrel", "Luogo prelievo:", "LuogoPrel"},
    {"txtCura", "Campionamento a cura di:", "Cura"},
    {"txtContenitore", "Contenitore utilizzato:", "Contenitore"},
    {"txtOsservazioni", "Osservazioni:", "Osservazioni"},
};

// Reads column 0 of every model row as its display text; an empty model gives an empty list.
QStringList shownRows(const TListWindow* w)
{
    QStringList rows;
    const QAbstractItemModel* m = w->lstRecords->model();
    for (int i = 0; i < m->rowCount(); ++i)
        rows.append(m->index(i, 0).data().toString());
    return rows;
}

// The customer names of the rows shown (the first column, trimmed).
QStringList shownNames(const TListWindow* w)
{
    QStringList names;
    // RigaRapporto pads or cuts Cliente to 30 characters at the start of the row, so left(30) plus
    // trim recovers the name. A longer name comes back cut, which is why
    // doubleClickLoadsEveryControl looks it up with left(30).
    for (const QString& r : shownRows(w))
        names.append(r.left(30).trimmed());
    return names;
}

void doubleClickRow(TListWindow* w, int row)
{
    const QModelIndex index = w->lstRecords->model()->index(row, 0);
    // The row must be in view, or its visualRect would fall outside the viewport and the clicks
    // would miss it.
    w->lstRecords->scrollTo(index);
    const QPoint at = w->lstRecords->visualRect(index).center();
    // A plain click comes before the double click, as with a real mouse.
    QTest::mouseClick(w->lstRecords->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// Each test gets its own TestEnv and frmRapporti through init and cleanup, so no archive or loaded
// report carries over.
class TestTrovaRapporti : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;

    // The handler is queued before the opener runs because the dialog is handed to it while shown.
    // The tag goes into lblMemory; with "rapporti" a double click loads into frmRapporti, and
    // otherTagLoadsNothing shows that "clienti" loads nothing there.
    void withTrova(std::function<void(TfrmTrovaRapporti*)> drive, const QString& tag = QStringLiteral("rapporti"))
    {
        env->dialogs.push_back([drive, tag](QDialog* d) {
            auto* w = qobject_cast<TfrmTrovaRapporti*>(d);
            QVERIFY(w);
            // Set before drive runs, so every double click inside drive reads this tag.
            w->lblMemory->setText(tag);
            // The window must be active before key clicks and QApplication::focusWidget refer to
            // it; a failed QVERIFY here only leaves the handler.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            drive(w);
        });
        ApriTrovaRapporti(frmRapporti);
    }

    // No search step: the undelivered list is already filled when its dialog reaches the handler.
    void withNonConsegnati(std::function<void(TfrmNonConsegnati*)> drive)
    {
        env->dialogs.push_back([drive](QDialog* d) {
            auto* w = qobject_cast<TfrmNonConsegnati*>(d);
            QVERIFY(w);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            drive(w);
        });
        ApriNonConsegnati(frmRapporti);
    }

    // Types the filters (edit name to text) and presses "Cerca".
    static void search(TfrmTrovaRapporti* w, const QHash<QString, QString>& filters)
    {
        // QHash visits the filters in no fixed order. That is harmless, because
        // captionsAndReturnChain shows no search runs before btnCerca is pressed.
        for (auto it = filters.begin(); it != filters.end(); ++it) {
            auto* edit = w->findChild<TEdit*>(it.key());
            // A missing edit fails with its name instead of crashing on null.
            QVERIFY2(edit, qPrintable(it.key()));
            edit->setText(it.value());
        }
        // With no filters typed, the search lists every report of the year.
        QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // The openers take frmRapporti as parent and a double click writes into its controls, so
        // it must exist before any window opens.
        frmRapporti = new TfrmRapporti(nullptr);
        frmRapporti->lblFile->setText(" " + env->file(Year) + " ");
    }

    void cleanup()
    {
        // Deleted and nulled before the env goes, so no later test sees a dangling global.
        delete frmRapporti;
        frmRapporti = nullptr;
        env.reset();
    }

    // ---------------------------------------------------------------------------------
    // The row

    void rigaRapporto_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("row");
        // Short values padded. Cliente is 30 wide ("Rossi Mario" 11 + 19 blanks), NumRap 12
        // ("12/2015" 7 + 5) and Analisi 35 ("Acque" 5 + 30).
        QTest::newRow("short values filled")
            << report("Rossi Mario", "12/2015", "No", "03/04/2015")
            << "Rossi Mario" + blanks(19) + "  N. 12/2015" + blanks(5) + "  Data: 03/04/2015  Acque" + blanks(30)
                   + "  Campione: Pozzo";
        const QString name = QStringLiteral("Societa Agricola Cooperativa Val Padana");
        const QString analisi = QStringLiteral("Determinazione dei parametri chimici di base delle acque");
        const QString campione(120, QLatin1Char('c'));
        // A 39-character name is cut to 30, a 15-digit number to 12 and the analysis to 35, while
        // the 120-character sample follows whole.
        QTest::newRow("long values cut, the sample whole")
            << report({{"Cliente", name}, {"NumRap", "123456789012345"}, {"Data", "03/04/2015"},
                       {"Analisi", analisi}, {"Campione", campione}})
            << name.left(30) + "  N. 123456789012  Data: 03/04/2015  " + analisi.left(35) + "  Campione: " + campione;
        // An empty record still yields every fixed column as blanks, with nothing after "Campione:
        // ".
        QTest::newRow("empty report") << report(FieldValues{})
                                      << blanks(30) + "  N. " + blanks(12) + "  Data: " + blanks(10) + "  "
                                             + blanks(35) + "  Campione: ";
    }

    void rigaRapporto()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, row);
        QCOMPARE(ElenchiRapporti::RigaRapporto().RigaElenco(record.constData()), row);
        // The fixed part before the sample text: 30 + 5 ("  N. ") + 12 + 8 ("  Data: ") + 10 + 2 +
        // 35 + 12 ("  Campione: ") = 114.
        QCOMPARE(ElenchiRapporti::RigaRapporto().fixedLength(), 114);
    }

    // ---------------------------------------------------------------------------------
    // The search

    void noFilterListsTheYear()
    {
        // Written out of order. The list comes back as bianchi, Rossi, Verdi, which ignores case,
        // since a case-sensitive order would put the lowercase "bianchi" last. The delivered
        // report is still listed.
        env->write(Year, report("Verdi", "2") + report("bianchi", "1", Si) + report("Rossi", "3"));
        withTrova([](TfrmTrovaRapporti* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Trova rapporti di prova in archivio"));
            // panAvvio shows before the first search; afterwards panContainer replaces it.
            QVERIFY(w->panAvvio->isVisible());
            search(w, {});
            QCOMPARE(shownNames(w), (QStringList{"bianchi", "Rossi", "Verdi"}));
            QCOMPARE(w->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 3 schede."));
            QVERIFY(w->panContainer->isVisible());
            QVERIFY(!w->panAvvio->isVisible());
        });
    }

    void numberAndDateFilters_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Substring match on NumRap: "4" finds every number containing it, but not 1 or 23.
        QTest::newRow("number 4 as a substring") << "txtNumRap" << "4"
                                                 << QStringList{"a4", "a14", "a40", "a104", "a7/2014", "a4/2015"};
        // Only the Data field is searched, so "/2014" finds only the report dated 2014, even
        // though "4/2015" is also a number.
        QTest::newRow("date: the year") << "txtData" << "/2014" << QStringList{"a7/2014"};
        // "A1" matches the lowercase names a1, a14 and a104.
        QTest::newRow("case of A-Z ignored") << "txtCliente" << "A1" << QStringList{"a1", "a14", "a104"};
    }

    void numberAndDateFilters()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QByteArray archive;
        for (const QString& n : {"1", "4", "14", "40", "104", "7/2014", "4/2015", "23"}) {
            // Cliente is "a" plus the number, so each report's row names it uniquely.
            const QString date = n.endsWith("2014") ? "05/06/2014" : "05/06/2015";
            archive += report("a" + n, n, "No", date);
        }
        env->write(Year, archive);
        withTrova([&](TfrmTrovaRapporti* w) {
            search(w, {{edit, text}});
            QStringList names = shownNames(w);
            // Both lists are sorted because only the set of rows found is checked here.
            names.sort();
            found.sort();
            QCOMPARE(names, found);
        });
    }

    // Each filter looks in its own field and nowhere else: one report holds the
    // filter's text in that field only, another in every other field of the record but
    // that one; the filter finds the first alone.
    void eachFilterLooksInItsFieldOnly_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("field");
        for (const FilterCase& f : ReportFilters)
            QTest::newRow(f.edit) << QString::fromLatin1(f.edit) << QString::fromLatin1(f.field);
    }

    void eachFilterLooksInItsFieldOnly()
    {
        QFETCH(QString, edit);
        QFETCH(QString, field);
        // The search text "qZ7" differs in case from the stored "xQz7y" and sits inside it, so one
        // check covers both substring and case.
        const QString stored = QStringLiteral("xQz7y");
        FieldValues elsewhere;
        for (const FieldDef& f : SchedaRapporto::Table().fields()) {
            // Flag fields are left out of the decoys, and so is the field under test, so the
            // decoys hold the text everywhere else.
            if (f.kind != FieldKind::Flag && f.name != field)
                elsewhere.insert(f.name, stored);
        }
        FieldValues here{{"Cliente", "Trovato"}, {field, stored}};
        // The loop gave the decoys no Cliente when Cliente is under test; "Esca" gives them a
        // distinct name so a wrong hit would show.
        if (field == QLatin1String("Cliente"))
            elsewhere["Cliente"] = QStringLiteral("Esca");
        // Decoys on both sides of the match, so a result taken by position would not pass.
        env->write(Year, report(elsewhere) + report(here) + report(elsewhere));
        withTrova([&](TfrmTrovaRapporti* w) {
            // 32767 is QLineEdit's default maxLength: no filter edit sets a shorter limit.
            QCOMPARE(w->findChild<TEdit*>(edit)->maxLength(), 32767);
            search(w, {{edit, QStringLiteral("qZ7")}});
            QCOMPARE(shownNames(w), QStringList{here["Cliente"]});
            // lblConta counts the rows found: one.
            QCOMPARE(w->lblConta->text(), QStringLiteral("1"));
        });
    }

    void captionsAndReturnChain()
    {
        withTrova([](TfrmTrovaRapporti* w) {
            QVERIFY(w->isActiveWindow());
            QCOMPARE(int(w->filterEdits.size()), 10);
            // Focus starts on the first filter when the window opens.
            QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>("txtNumRap"));
            int i = 0;
            for (const FilterCase& f : ReportFilters) {
                ++i;
                const QString edit = QString::fromLatin1(f.edit);
                QCOMPARE(QApplication::focusWidget()->objectName(), edit);
                // Zero-padded to two digits: i = 3 gives "lblCampo03".
                auto* caption = w->findChild<QLabel*>(QStringLiteral("lblCampo%1").arg(i, 2, 10, QLatin1Char('0')));
                QVERIFY(caption);
                QCOMPARE(caption->text(), QString::fromUtf8(f.caption));
                // For txtNumRap, mid(3) gives "NumRap", so the marker is "effNumRap". It shows
                // while its edit has focus and hides once Return moves on.
                QVERIFY(w->findChild<QWidget*>("eff" + edit.mid(3))->isVisible());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QVERIFY(!w->findChild<QWidget*>("eff" + edit.mid(3))->isVisible());
            }
            // After the tenth Return, focus has come back to the first filter.
            QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>("txtNumRap")); // wrapped
            QVERIFY(w->panAvvio->isVisible()); // Return never searched
        });
    }

    // A year with no archive yet is created empty and lists nothing.
    void missingYearCreatedEmpty()
    {
        // No archive was written; the search creates the file empty and finds nothing.
        withTrova([](TfrmTrovaRapporti* w) {
            search(w, {});
            QCOMPARE(w->rows().size(), 0);
            QCOMPARE(w->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
        });
        QVERIFY(env->exists(Year));
        QCOMPARE(env->read(Year).size(), 0);
    }

    // An archive that cannot be opened is reported, and the page no longer says that a
    // search is running: it is as before the search, filters kept for another try.
    void unopenableYearLeavesNoSearchRunning()
    {
        // A folder at the archive's path makes opening fail.
        QVERIFY(QDir(env->folder()).mkdir(Year)); // a folder where the archive should be
        withTrova([this](TfrmTrovaRapporti* w) {
            QVERIFY(!w->lblAttendere->isVisible());
            search(w, {{"txtCliente", "Rossi"}});
            QCOMPARE(env->messages.size(), 1);
            QCOMPARE(env->last().kind, Msg::Kind::Notice);
            QCOMPARE(env->last().text, ArchiveText::ErroreAccesso);
            // After the failure the page returns to panAvvio, with the waiting label hidden and
            // the typed filter kept.
            QVERIFY(w->panAvvio->isVisible());
            QVERIFY(!w->lblAttendere->isVisible());
            QCOMPARE(w->findChild<TEdit*>("txtCliente")->text(), QStringLiteral("Rossi"));

            // Once the folder is replaced by a real archive, the same filters found again with no
            // new message.
            QVERIFY(QDir(env->folder()).rmdir(Year));
            env->write(Year, report("Rossi Mario", "7"));
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(env->messages.size(), 1);
            QCOMPARE(shownNames(w), QStringList({"Rossi Mario"}));
        });
    }

    // ---------------------------------------------------------------------------------
    // Loading a report

    void doubleClickLoadsEveryControl_data()
    {
        QTest::addColumn<bool>("undelivered");
        QTest::newRow("search") << false;
        QTest::newRow("undelivered list") << true;
    }

    void doubleClickLoadsEveryControl()
    {
        QFETCH(bool, undelivered);
        // All fields are filled so CheckEveryControl can compare every control; "No" puts the
        // report on the undelivered list too.
        FieldValues all = EveryFieldFilled(SchedaRapporto::Table());
        all["Consegnato"] = "No";
        env->write(Year, report("Altro", "1") + report(all) + report("Zeta", "3"));
        // Preset to values the load must overwrite: the loaded record is second in the archive and
        // its flag is "No".
        frmRapporti->lblPosizione->setText("3");
        frmRapporti->chkConsegnato->setChecked(true);
        auto pick = [&](TListWindow* w) {
            const int row = shownNames(w).indexOf(all["Cliente"].left(30));
            QVERIFY(row >= 0);
            doubleClickRow(w, row);
            // A double click both loads the report and closes the list.
            QVERIFY(!w->isVisible());
        };
        if (undelivered)
            withNonConsegnati(pick);
        else
            withTrova([&](TfrmTrovaRapporti* w) {
                search(w, {});
                pick(w);
            });
        CheckEveryControl(frmRapporti, SchedaRapporto::Table(), all);
        // The position is 1-based: Altro is 1, the filled report 2 and Zeta 3.
        QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("2"));
        QVERIFY(!frmRapporti->chkConsegnato->isChecked());
    }

    void otherTagLoadsNothing()
    {
        env->write(Year, report("Alfa", "1"));
        // Preset text that a load would overwrite, so it shows nothing was loaded.
        frmRapporti->txtCliente->setText("in corso");
        withTrova(
            [](TfrmTrovaRapporti* w) {
                search(w, {});
                QCOMPARE(w->rows().size(), 1);
                doubleClickRow(w, 0);
                QVERIFY(!w->isVisible());
            },
            QStringLiteral("clienti"));
        QCOMPARE(frmRapporti->txtCliente->text(), QStringLiteral("in corso"));
        QCOMPARE(frmRapporti->lblPosizione->text(), QString());
    }

    // Two reports giving the same row: the one stored later is loaded.
    void twinRowsLoadTheLater()
    {
        QByteArray first = report({{"Cliente", "Alfa"}, {"NumRap", "5"}, {"Osservazioni", "prima"}, {"Consegnato", "No"}});
        QByteArray later = report({{"Cliente", "Alfa"}, {"NumRap", "5"}, {"Osservazioni", "dopo"}, {"Consegnato", "No"}});
        env->write(Year, first + later);
        withNonConsegnati([](TfrmNonConsegnati* w) {
            QCOMPARE(w->rows().size(), 2);
            // Both rows are identical; the report loaded is the later one, at position 2.
            doubleClickRow(w, 0);
        });
        QCOMPARE(frmRapporti->txtOsservazioni->text(), QStringLiteral("dopo"));
        QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("2"));
    }

    // A double click loads only a report the list's own rule still selects: a report
    // delivered after the list was filled, or no longer matching the search, is not
    // loaded, though its row is unchanged.
    void doubleClickOnlyWhatTheListStillSelects_data()
    {
        QTest::addColumn<bool>("undelivered");
        QTest::addColumn<QString>("field"); // changed after the list was filled
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("loaded");
        // For the undelivered list, a report that is now delivered, or whose flag was emptied, is
        // no longer selected.
        QTest::newRow("undelivered list, delivered since") << true << "Consegnato" << QByteArray("\x02S\xEC", 3) << false;
        QTest::newRow("undelivered list, flag emptied") << true << "Consegnato" << QByteArray(1, '\0') << false;
        // A change to a field the rule ignores leaves the report loadable.
        QTest::newRow("undelivered list, another field changed") << true << "Cura" << QByteArray("\x03" "Lab") << true;
        // The search's rule is the filter "pozzo" on LuogoPrel; "Monte" no longer matches it.
        QTest::newRow("search, no longer the place searched") << false << "LuogoPrel" << QByteArray("\x05Monte") << false;
        // The search does not filter on Consegnato, so a report delivered since is still loaded.
        QTest::newRow("search, delivered since") << false << "Consegnato" << QByteArray("\x02S\xEC", 3) << true;
    }

    void doubleClickOnlyWhatTheListStillSelects()
    {
        QFETCH(bool, undelivered);
        QFETCH(QString, field);
        QFETCH(QByteArray, stored);
        QFETCH(bool, loaded);
        const FieldValues alfa{{"Cliente", "Alfa"}, {"NumRap", "1"}, {"Data", "01/02/2015"}, {"LuogoPrel", "Pozzo"},
                               {"Cura", "Cliente"}, {"Consegnato", "No"}};
        const QByteArray beta = report({{"Cliente", "Beta"}, {"NumRap", "2"}, {"LuogoPrel", "Pozzo"}, {"Consegnato", "No"}});
        env->write(Year, report(alfa) + beta);
        auto pick = [&](TListWindow* w) {
            QCOMPARE(shownNames(w), (QStringList{"Alfa", "Beta"}));
            // The third argument puts raw bytes into one field, over the value built from alfa.
            const QByteArray changed = RecordBytes(SchedaRapporto::Table(), alfa, {{field, stored}});
            // The row text is the same before and after the change, so only rereading the record
            // can tell the two apart.
            QCOMPARE(ElenchiRapporti::RigaRapporto().RigaElenco(changed.constData()),
                     ElenchiRapporti::RigaRapporto().RigaElenco(report(alfa).constData()));
            // Rewritten after the list was filled, before the double click.
            env->write(Year, changed + beta);
            doubleClickRow(w, 0);
            QVERIFY(!w->isVisible());
        };
        if (undelivered)
            withNonConsegnati(pick);
        else
            withTrova([&](TfrmTrovaRapporti* w) {
                search(w, {{"txtLuogoPrel", "pozzo"}});
                pick(w);
            });
        QCOMPARE(frmRapporti->txtCliente->text(), loaded ? QStringLiteral("Alfa") : QString());
        QCOMPARE(frmRapporti->lblPosizione->text(), loaded ? QStringLiteral("1") : QString());
    }

    // ---------------------------------------------------------------------------------
    // The undelivered list

    void undeliveredRule_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("listed");
        QTest::newRow("No") << QByteArray("\x02No", 3) << true;
        QTest::newRow("Si") << QByteArray("\x02S\xEC", 3) << false;
        QTest::newRow("empty (never written)") << QByteArray("\x00", 1) << false;
        QTest::newRow("lower case") << QByteArray("\x02no", 3) << false;
        QTest::newRow("N alone") << QByteArray("\x01N", 2) << false;
        QTest::newRow("blank and N") << QByteArray("\x02 N", 3) << false;
        QTest::newRow("length beyond the capacity") << QByteArray("\x09No", 3) << true;
        QTest::newRow("NO") << QByteArray("\x02NO", 3) << false;
        QTest::newRow("No behind a length of 0") << QByteArray("\x00No", 3) << false;
        QTest::newRow("garbage") << QByteArray("\xFF\x8D\x00", 3) << false;
    }

    void undeliveredRule()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, listed);
        const QByteArray r = RecordBytes(SchedaRapporto::Table(),
                                         {{"Cliente", "Alfa"}, {"NumRap", "1"}, {"Data", "01/02/2015"}},
                                         {{"Consegnato", stored}});
        // The rule function and the window must agree. Zeta is delivered, so it never appears, and
        // the list shows Alfa or nothing.
        QCOMPARE(ElenchiRapporti::NonConsegnato(r.constData()), listed);
        env->write(Year, r + report("Zeta", "2", Si));
        withNonConsegnati([&](TfrmNonConsegnati* w) {
            QCOMPARE(shownNames(w), listed ? QStringList{"Alfa"} : QStringList());
        });
    }

    void undeliveredListWindow()
    {
        // Neri is delivered and left out; bianchi sorts before Verdi regardless of case.
        env->write(Year, report("Verdi", "2") + report("Neri", "1", Si) + report("bianchi", "3"));
        // PrintDouble captures what the print button sends, read back through lastText.
        PrintDouble printer;
        withNonConsegnati([](TfrmNonConsegnati* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Riepilogo rapporti di prova non consegnati ai committenti"));
            QCOMPARE(shownNames(w), (QStringList{"bianchi", "Verdi"}));
            // This window has no count label.
            QVERIFY(!w->lblTrovate);
            QVERIFY(w->isActiveWindow());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtTrova));
            QTest::mouseClick(w->btnStampa, Qt::LeftButton);
        });
        // The printed title lacks the leading blank of the window title.
        QCOMPARE(printer.lastText("txtTitolo"), QStringLiteral("Riepilogo rapporti di prova non consegnati ai committenti"));
    }

    // A report saved as delivered leaves the list at its next opening.
    void deliveredLeavesTheList()
    {
        FieldValues alfa = EveryFieldFilled(SchedaRapporto::Table()); // every mandatory field filled
        alfa["Cliente"] = "Alfa";
        alfa["Consegnato"] = "No";
        env->write(Year, report(alfa) + report("Beta", "2"));
        withNonConsegnati([](TfrmNonConsegnati* w) { doubleClickRow(w, 0); });
        QCOMPARE(frmRapporti->txtCliente->text(), QStringLiteral("Alfa"));
        frmRapporti->chkConsegnato->setChecked(true);
        frmRapporti->cmdSalvaClick();
        // Saving writes over the loaded record at its position instead of appending, so the
        // archive stays at two records.
        QCOMPARE(env->read(Year).size(), 2 * SchedaRapporto::Size); // saved over the loaded report
        withNonConsegnati([](TfrmNonConsegnati* w) { QCOMPARE(shownNames(w), QStringList{"Beta"}); });
    }

    // The instance made at start-up finds no year chosen: it opens and creates nothing.
    void noYearChosenCreatesNothing()
    {
        frmRapporti->lblFile->setText("  ");
        auto* w = new TfrmNonConsegnati(nullptr);
        QCOMPARE(w->rows().size(), 0);
        delete w;
        // Neither a file nor a folder appears in the env folder.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    void searchSummaryTitle()
    {
        env->write(Year, report("Alfa", "1"));
        PrintDouble printer;
        withTrova([](TfrmTrovaRapporti* w) {
            search(w, {});
            QTest::mouseClick(w->btnStampa, Qt::LeftButton);
        });
        // The search summary prints a shorter title than the undelivered list.
        QCOMPARE(printer.lastText("txtTitolo"), QStringLiteral("Riepilogo rapporti di prova"));
    }

    // ---------------------------------------------------------------------------------
    // The openers

    void reportWindowOpensBoth()
    {
        env->write(Year, report("Alfa", "1"));
        // Handlers are used in queue order: the first for cmdTrova's dialog, the second for
        // cmdNonConsegnati's.
        env->dialogs.push_back([](QDialog* d) {
            auto* w = qobject_cast<TfrmTrovaRapporti*>(d);
            QVERIFY(w);
            // Opened from the report window, the search carries the tag "rapporti", so its double
            // clicks load into frmRapporti.
            QCOMPARE(w->CallerTag(), QStringLiteral("rapporti"));
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(frmRapporti));
        });
        env->dialogs.push_back([](QDialog* d) {
            auto* w = qobject_cast<TfrmNonConsegnati*>(d);
            QVERIFY(w);
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(frmRapporti));
            QCOMPARE(w->rows().size(), 1);
        });
        QTest::mouseClick(frmRapporti->cmdTrova, Qt::LeftButton);
        QTest::mouseClick(frmRapporti->cmdNonConsegnati, Qt::LeftButton);
        // modalRuns records each dialog run, in the order the buttons opened them.
        QCOMPARE(env->modalRuns, (QStringList{"TfrmTrovaRapporti", "TfrmNonConsegnati"}));
    }
};

QTEST_MAIN(TestTrovaRapporti)
#include "test_trovarapporti.moc"
