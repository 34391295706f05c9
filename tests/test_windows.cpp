// What every window does with the keyboard and the screen: Return on a focused
// button, the focus frame, key-release transforms keeping the caret, fixed layouts
// that scroll or centre, values from files shown whole, what a paste leaves in an
// edit, and no close handler once the program has begun to end.
#include <QtTest>

#include "common/core/RecordTable.h"
#include "customers/Clienti.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Messages.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ShortString.h"
#include "reports/MenuRapporti.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/Avvio.h"
#include "shell/Calendario.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "shell/core/Crypt.h"
#include "templates/Parametri.h"
#include "support/TestEnv.h"
#include "support/Paste.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <memory>

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

QWidget* focused()
{
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

// A field with the rules a window gives it: kind "", "digits", "stored", "blanks" (an
// IBAN's) or "upper" (a fiscal code's: upper-cased and trimmed).
TEdit* FieldOfKind(QWidget* window, int limit, const QString& kind)
{
    auto* edit = new TEdit(window, QStringLiteral("txtProva"));
    edit->setGeometry(10, 10, 300, 24);
    edit->setTypedLimit(limit);
    edit->setDigitsOnly(kind == QLatin1String("digits"));
    edit->setStoredText(kind == QLatin1String("stored"));
    edit->setPasteWithoutBlanks(kind == QLatin1String("blanks"));
    if (kind == QLatin1String("upper"))
        UpperCaseAtKeyUp(edit);
    return edit;
}

// A field of a kind holding a value, in a window shown, with the focus.
struct FieldShown {
    QWidget window;
    TEdit* edit;
    bool active;
    FieldShown(int limit, const QString& kind, const QString& value)
        : edit(FieldOfKind(&window, limit, kind))
    {
        edit->setValue(value);
        window.show();
        active = QTest::qWaitForWindowActive(&window);
        edit->setFocus();
    }
};

// The field's context menu as the user sees it: each command's caption with its keys,
// in brackets when it is disabled, "-" for a line, "..." after one opening a menu.
QStringList MenuShown(QWidget* field)
{
    const QPoint at = field->rect().center();
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QCoreApplication::sendEvent(field, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList shown;
    if (!menu)
        return shown;
    for (QAction* action : menu->actions()) {
        QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        if (!action->isEnabled())
            caption = QLatin1Char('[') + caption + QLatin1Char(']');
        shown << (action->menu() ? caption + QStringLiteral("...") : caption);
    }
    menu->close();
    return shown;
}

// The hint a paste's hint becomes when an input method's commit is cut: the same
// limit, worded for text that was not pasted.
QString AsCommitted(QString hint)
{
    const QString pasted = HintTestoTroncato(0).section(QLatin1Char(':'), 0, 0);
    return hint.replace(pasted, HintTestoInseritoTroncato(0).section(QLatin1Char(':'), 0, 0));
}

// Whether a hint names a character the field refused.
bool NamesRefused(const QString& hint)
{
    return hint.startsWith(HintNonMemorizzabile(QString()).section(QChar(0xAB), 0, 0));
}

// The single-instance windows the report area needs, for one test.
struct ReportArea {
    TestEnv env;
    ReportArea()
    {
        frmAvvio = new TfrmAvvio(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
        frmMenuRapporti = new TfrmMenuRapporti(nullptr);
        frmRapporti->lblFile->setText(env.file(QStringLiteral("2026.rap")));
    }
    ~ReportArea()
    {
        delete frmMenuRapporti;
        delete frmRapporti;
        delete frmAvvio;
        frmMenuRapporti = nullptr;
        frmRapporti = nullptr;
        frmAvvio = nullptr;
    }
};

// The five maximised windows, for one test.
bool ShowOnScreen(TForm* form, const QSize& screen);

struct MaximisedWindows {
    TestEnv env;
    MaximisedWindows()
    {
        frmAvvio = new TfrmAvvio(nullptr);
        frmClienti = new TfrmClienti(nullptr);
        frmParametri = new TfrmParametri(nullptr);
        frmMenuRapporti = new TfrmMenuRapporti(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
        frmRapporti->lblFile->setText(env.file(QStringLiteral("2026.rap")));
    }
    ~MaximisedWindows()
    {
        delete frmRapporti;
        delete frmMenuRapporti;
        delete frmParametri;
        delete frmClienti;
        delete frmAvvio;
        frmRapporti = nullptr;
        frmMenuRapporti = nullptr;
        frmParametri = nullptr;
        frmClienti = nullptr;
        frmAvvio = nullptr;
    }
    TForm* window(const QString& name) const
    {
        for (TForm* f : {static_cast<TForm*>(frmAvvio), static_cast<TForm*>(frmClienti),
                         static_cast<TForm*>(frmParametri), static_cast<TForm*>(frmMenuRapporti),
                         static_cast<TForm*>(frmRapporti)}) {
            if (f->objectName() == name)
                return f;
        }
        return nullptr;
    }
    // The window of that name shown as on a screen of that size; none when it is not.
    TForm* shown(const QString& name, const QSize& screen) const
    {
        TForm* form = window(name);
        return form && ShowOnScreen(form, screen) ? form : nullptr;
    }
};

// The scroll area of a window's page.
QScrollArea* PageScroll(const TForm* form) { return form->findChild<QScrollArea*>(QStringLiteral("scrPagina")); }

QString describe(const QWidget* w, const QRect& r)
{
    return QStringLiteral("%1 (%2) at %3,%4 %5x%6")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// A maximised window as it shows on a screen of that size: the screen less the window
// manager's title bar (30 pixels) and frame (4 pixels each side).
bool ShowOnScreen(TForm* form, const QSize& screen)
{
    form->Show();
    if (!QTest::qWaitForWindowActive(form))
        return false;
    const QSize client(screen.width() - 2 * 4, screen.height() - 30);
    form->setGeometry(QRect(QPoint(0, 0), client));
    QCoreApplication::processEvents();
    return form->size() == client;
}

bool hasColour(const QImage& image, int x0, int x1, int y, QRgb colour)
{
    for (int x = x0; x <= x1; ++x) {
        if (image.pixel(x, y) == colour)
            return true;
    }
    return false;
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Application::Initialize(); }

    void returnOnFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    // The year prompt's chain: Return in the year moves to "Apri" and presses
    // nothing; Return on "Apri" opens the year.
    void returnOnFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ReportArea area;
        frmMenuRapporti->Show();
        QVERIFY(QTest::qWaitForWindowActive(frmMenuRapporti));
        QCOMPARE(focused(), frmMenuRapporti->txtAnnoPreventivi);
        QTest::keyClick(frmMenuRapporti->txtAnnoPreventivi, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(focused(), frmMenuRapporti->btnApriPreventivi);
        QVERIFY(!frmRapporti->isVisible());
        QTest::keyClick(focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(frmRapporti->isVisible());
        QVERIFY(!frmMenuRapporti->isVisible());
        QCOMPARE(frmRapporti->lblFile->text(), area.env.file(QStringLiteral("2026.rap")));
        QVERIFY(area.env.messages.isEmpty());
    }

    void returnOnDatePickerImport()
    {
        ReportArea area;
        area.env.dialogs.push_back([](QDialog* d) {
            auto* picker = qobject_cast<TfrmCalendario*>(d);
            QVERIFY(picker);
            picker->btnImportaData->setFocus();
            QTest::keyClick(picker->btnImportaData, Qt::Key_Escape);
            QVERIFY(picker->isVisible());
            QTest::keyClick(picker->btnImportaData, Qt::Key_Return);
            QVERIFY(!picker->isVisible());
        });
        ApriCalendario(frmRapporti, QStringLiteral("rapporti_data"));
        QCOMPARE(frmRapporti->txtData->text(), QStringLiteral("15/03/2026"));
    }

    // A disabled or hidden button is not pressed by Return.
    void returnOnDisabledButtonDoesNothing()
    {
        TestEnv env;
        TForm form(nullptr, Frame::FixedScreen, QSize(200, 100));
        auto* button = new QPushButton(QStringLiteral("OK"), &form);
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicks, 1);
        button->setEnabled(false);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicks, 1);
    }

    void focusedButtonShowsFrame()
    {
        TestEnv env;
        TForm form(nullptr, Frame::FixedScreen, QSize(240, 80));
        auto* first = new QPushButton(QStringLiteral("Uno"), &form);
        first->setGeometry(10, 10, 100, 32);
        auto* second = new QPushButton(QStringLiteral("Due"), &form);
        second->setGeometry(120, 10, 100, 32);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRgb frame = qRgb(0x1E, 0x5A, 0xA8);
        for (QPushButton* withFocus : {first, second}) {
            withFocus->setFocus();
            QCoreApplication::processEvents();
            for (QPushButton* b : {first, second}) {
                const QImage image = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const int y = image.height() / 2;
                QCOMPARE(hasColour(image, 0, 4, y, frame), b == withFocus);
                QCOMPARE(hasColour(image, image.width() - 5, image.width() - 1, y, frame), b == withFocus);
            }
        }
    }

    void upperCaseKeepsCaret_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("lefts");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        QTest::newRow("customer fiscal code") << "txtCodFisc" << "ABCDEF" << 3 << "xY" << "ABCXYDEF" << 5;
        QTest::newRow("laboratory fiscal code") << "txtCodFiscLab" << "ABCDEF" << 3 << "xY" << "ABCXYDEF" << 5;
        QTest::newRow("province") << "txtProvRes" << "r" << 1 << "m" << "MR" << 1;
        QTest::newRow("leading blank dropped") << "txtCodFisc" << " abc" << 1 << "d" << "ABDC" << 3;
    }
    void upperCaseKeepsCaret()
    {
        QFETCH(QString, control);
        QFETCH(QString, start);
        QFETCH(int, lefts);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        ReportArea area;
        frmRapporti->Show();
        QVERIFY(QTest::qWaitForWindowActive(frmRapporti));
        auto* edit = frmRapporti->findChild<TEdit*>(control);
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, start);
        for (int i = 0; i < lefts; ++i)
            QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(edit->cursorPosition(), caret);
    }

    // The report window and the year prompt on a screen smaller than their layout
    // scroll to every control; on a larger one the layout sits centred.
    void fixedLayoutScrollsOrCentres_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("farControl");
        QTest::newRow("report window") << "frmRapporti" << "chkConsegnato";
        QTest::newRow("year prompt") << "frmMenuRapporti" << "imgEsci";
    }
    void fixedLayoutScrollsOrCentres()
    {
        QFETCH(QString, window);
        QFETCH(QString, farControl);
        ReportArea area;
        TForm* form = window == QLatin1String("frmRapporti") ? static_cast<TForm*>(frmRapporti)
                                                              : static_cast<TForm*>(frmMenuRapporti);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QWidget* page = form->page();
        QVERIFY(page);
        auto* scroll = form->findChild<QScrollArea*>();
        QVERIFY(scroll);

        form->setGeometry(0, 0, page->width() / 2, page->height() / 2);
        QCoreApplication::processEvents();
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QWidget* far = form->findChild<QWidget*>(farControl);
        QVERIFY(far);
        scroll->ensureWidgetVisible(far);
        QCoreApplication::processEvents();
        const QRect onViewport(far->mapTo(scroll->viewport(), QPoint(0, 0)), far->size());
        QVERIFY(scroll->viewport()->rect().contains(onViewport));

        form->setGeometry(0, 0, page->width() + 400, page->height() + 200);
        QCoreApplication::processEvents();
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        // The whole layout, command strips included, sits centred in the room the
        // window has above its status line.
        QWidget* room = scroll->parentWidget();
        const QRect layout(page->mapTo(room, QPoint(0, 0)), page->size());
        QVERIFY(layout.left() > 150 && layout.top() > 50);
        QVERIFY(qAbs(layout.left() - (room->width() - 1 - layout.right())) <= 1);
        QVERIFY(qAbs(layout.top() - (room->height() - 1 - layout.bottom())) <= 1);
    }

    // Every maximised window on the screens users have. A maximised window's client
    // area is the screen less the window manager's title bar (30 pixels) and frame
    // (4 pixels each side): 1016 x 570 on a 1024 x 600 screen, 1272 x 690 on 1280 x 720.
    // On the small screen every control shown can be scrolled into view; on the
    // larger one nothing scrolls sideways, every command lies in view as the window
    // opens, and a window whose layout is our own needs no scrolling at all.
    void maximisedWindowFitsScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("ownLayout");
        // The page buttons that show the window's other pages, turned one after another.
        QTest::addColumn<QStringList>("pages");
        struct Window {
            const char* row;
            const char* name;
            bool ownLayout;
            QStringList pages;
        };
        const Window windows[] = {
            {"launcher", "frmAvvio", false, {}},
            {"customer card", "frmClienti", true, {}},
            {"template card", "frmParametri", false, {QStringLiteral("btnAvanti")}},
            {"year prompt", "frmMenuRapporti", true, {}},
            {"report window", "frmRapporti", true,
             {QStringLiteral("btnRisultati_A"), QStringLiteral("btnAvanti")}},
        };
        for (const Window& w : windows) {
            for (const QSize screen : {QSize(1024, 600), QSize(1280, 720)}) {
                QTest::addRow("%s %dx%d", w.row, screen.width(), screen.height())
                    << QString::fromLatin1(w.name) << screen << w.ownLayout << w.pages;
            }
        }
    }
    void maximisedWindowFitsScreen()
    {
        QFETCH(QString, window);
        QFETCH(QSize, screen);
        QFETCH(bool, ownLayout);
        QFETCH(QStringList, pages);
        MaximisedWindows windows;
        TForm* form = windows.shown(window, screen);
        QVERIFY(form);

        QScrollArea* scroll = PageScroll(form);
        QVERIFY2(scroll, "the window's controls do not lie on a scrolling page");
        QWidget* page = scroll->widget();
        QVERIFY(page);
        QWidget* viewport = scroll->viewport();
        const bool large = screen.width() >= 1280;

        if (large) {
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
            if (ownLayout)
                QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        }
        const QList<QWidget*> turns = [&] {
            QList<QWidget*> list{nullptr};
            for (const QString& name : pages)
                list << form->findChild<QWidget*>(name);
            return list;
        }();
        for (QWidget* turn : turns) {
            if (turn) {
                QVERIFY(turn->isEnabled());
                scroll->ensureWidgetVisible(turn, 0, 0);
                QTest::mouseClick(turn, Qt::LeftButton, {}, turn->rect().center());
                QCoreApplication::processEvents();
            }
            int controls = 0;
            const QList<QWidget*> all = form->findChildren<QWidget*>();
            for (QWidget* w : all) {
                if (!w->isVisibleTo(form) || w->isWindow())
                    continue;
                // Panels and backgrounds may reach under a command strip or past the
                // window's edge; a control may not.
                const QByteArray kind = w->metaObject()->className();
                if (kind == "QWidget" || kind == "QFrame")
                    continue;
                if (!page->isAncestorOf(w)) {
                    // The scroll area's own parts.
                    if (w == scroll || scroll->isAncestorOf(w))
                        continue;
                    // On a command strip or a status line: shown whole.
                    const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
                    QVERIFY2(form->rect().contains(r), qPrintable(describe(w, r)));
                    for (QWidget* p = w->parentWidget(); p != form; p = p->parentWidget())
                        QVERIFY2(QRect(p->mapTo(form, QPoint(0, 0)), p->size()).contains(r), qPrintable(describe(w, r)));
                    continue;
                }
                // On the part of the page that scrolls, not under a strip (a caption
                // wider than its text may reach past its frame, which cuts it).
                QRect onPage(w->mapTo(page, QPoint(0, 0)), w->size());
                for (QWidget* p = w->parentWidget(); p != page; p = p->parentWidget())
                    onPage &= QRect(p->mapTo(page, QPoint(0, 0)), p->size());
                QVERIFY2(page->rect().contains(onPage), qPrintable(describe(w, onPage)));
                const bool command = w->cursor().shape() == Qt::PointingHandCursor || qobject_cast<QPushButton*>(w);
                if (large && !turn && command) {
                    // In view as the window opens, without scrolling.
                    scroll->horizontalScrollBar()->setValue(0);
                    scroll->verticalScrollBar()->setValue(0);
                    const QRect shown(w->mapTo(viewport, QPoint(0, 0)), w->size());
                    QVERIFY2(viewport->rect().contains(shown), qPrintable(describe(w, shown)));
                }
                if (w->width() > viewport->width() || w->height() > viewport->height())
                    continue; // a panel larger than the view: its controls are checked one by one
                // (ensureWidgetVisible would bring only an edit's caret into view)
                scroll->ensureVisible(onPage.center().x(), onPage.center().y(), onPage.width() / 2 + 1,
                                      onPage.height() / 2 + 1);
                const QRect shown(onPage.topLeft() + page->mapTo(viewport, QPoint(0, 0)), onPage.size());
                QVERIFY2(viewport->rect().contains(shown), qPrintable(QStringLiteral("cannot scroll to ") + describe(w, shown)));
                ++controls;
            }
            QVERIFY(controls > 5);
        }
    }

    // The command pictures stay where they are while the page under them scrolls: the
    // window opens with its page at the top-left corner, and whatever field takes the
    // focus afterwards, on whichever page, a click where a command was lands on it.
    // The launcher is left out: its pictures are its page.
    void commandPicturesStayPut_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("prefix"); // of the command pictures' names
        QTest::addColumn<QStringList>("pages");
        struct Window {
            const char* row;
            const char* name;
            const char* prefix;
            QStringList pages;
        };
        const Window windows[] = {
            {"customer card", "frmClienti", "cmd", {}},
            {"template card", "frmParametri", "cmd", {QStringLiteral("btnAvanti")}},
            {"year prompt", "frmMenuRapporti", "img", {}},
            {"report window", "frmRapporti", "cmd", {QStringLiteral("btnRisultati_A"), QStringLiteral("btnAvanti")}},
        };
        for (const Window& w : windows) {
            for (const QSize screen : {QSize(1024, 600), QSize(1280, 720)}) {
                QTest::addRow("%s %dx%d", w.row, screen.width(), screen.height())
                    << QString::fromLatin1(w.name) << screen << QString::fromLatin1(w.prefix) << w.pages;
            }
        }
        // 1280 x 720 less a 48-pixel panel: the customer card's page is a few pixels taller
        // than the room, and the picture below its commands is no command to bring into view.
        QTest::newRow("customer card 1280x672")
            << QStringLiteral("frmClienti") << QSize(1280, 672) << QStringLiteral("cmd") << QStringList();
    }
    void commandPicturesStayPut()
    {
        QFETCH(QString, window);
        QFETCH(QSize, screen);
        QFETCH(QString, prefix);
        QFETCH(QStringList, pages);
        MaximisedWindows windows;
        TForm* form = windows.shown(window, screen);
        QVERIFY(form);
        QScrollArea* scroll = PageScroll(form);
        QVERIFY(scroll);
        QWidget* page = scroll->widget();
        QCOMPARE(scroll->horizontalScrollBar()->value(), 0);
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);

        QList<TPicture*> commands;
        QList<QPoint> places;
        for (TPicture* p : form->findChildren<TPicture*>()) {
            if (!p->objectName().startsWith(prefix) || p->cursor().shape() != Qt::PointingHandCursor)
                continue;
            // Shown whole inside the window, nothing in front of it.
            QVERIFY2(p->isVisibleTo(form), qPrintable(p->objectName()));
            const QRect r(p->mapTo(form, QPoint(0, 0)), p->size());
            for (QWidget* w = p->parentWidget(); w != form; w = w->parentWidget()) {
                const QRect clip(w->mapTo(form, QPoint(0, 0)), w->size());
                QVERIFY2(clip.contains(r), qPrintable(describe(p, r) + QStringLiteral(" cut by ") + w->objectName()));
            }
            QVERIFY2(form->rect().contains(r), qPrintable(describe(p, r)));
            QCOMPARE(form->childAt(r.center()), p);
            commands << p;
            places << r.topLeft();
        }
        QVERIFY(commands.size() >= 2);

        // Every field in turn takes the focus, on every page, as far down and right as it lies.
        int scrolled = 0;
        // What moved or lies covered after the focus went somewhere, if anything.
        const auto moved = [&]() -> QString {
            QCoreApplication::processEvents();
            scrolled = qMax(scrolled, scroll->horizontalScrollBar()->value() + scroll->verticalScrollBar()->value());
            for (int i = 0; i < commands.size(); ++i) {
                const QPoint at = commands[i]->mapTo(form, QPoint(0, 0));
                if (at != places[i] || form->childAt(at + commands[i]->rect().center()) != commands[i])
                    return describe(commands[i], QRect(at, commands[i]->size()));
            }
            return QString();
        };
        QList<QWidget*> turns{nullptr};
        for (const QString& name : pages)
            turns << form->findChild<QWidget*>(name);
        for (QWidget* turn : turns) {
            if (turn) {
                QVERIFY(turn->isVisible());
                ScrollIntoView(turn);
                QTest::mouseClick(turn, Qt::LeftButton, {}, turn->rect().center());
                const QString fault = moved();
                QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" after ") + turn->objectName()));
            }
            int fields = 0;
            for (QWidget* w : page->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(form) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
                    continue;
                w->setFocus();
                QVERIFY(w->hasFocus());
                const QString fault = moved();
                QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" after focusing ") + w->objectName()));
                ++fields;
            }
            QVERIFY(fields > 0);
        }
        // Where the page does not fit, it did scroll under the commands.
        const bool fits = page->width() <= scroll->viewport()->width() && page->height() <= scroll->viewport()->height();
        QVERIFY(fits || scrolled > 0 || screen.width() >= 1280);
    }

    // The window's background runs on from the command strip into the page under it,
    // beside the template card's frame: no step in its gradient where the strip ends.
    void backgroundRunsOnUnderTheStrip_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x600") << QSize(1024, 600);
        QTest::newRow("1280x720") << QSize(1280, 720);
    }
    void backgroundRunsOnUnderTheStrip()
    {
        QFETCH(QSize, screen);
        MaximisedWindows windows;
        TForm* form = windows.shown(QStringLiteral("frmParametri"), screen);
        QVERIFY(form);
        auto* strip = form->findChild<QWidget*>(QStringLiteral("stripTopRoom"));
        auto* frame = form->findChild<QWidget*>(QStringLiteral("shpContainer"));
        QVERIFY(strip && frame);
        const QImage shot = form->grab().toImage();
        const int x = frame->mapTo(form, QPoint(0, 0)).x() - 3;
        const int y = strip->mapTo(form, QPoint(0, strip->height())).y();
        QVERIFY(x >= 0);
        const QColor above = shot.pixelColor(x * shot.width() / form->width(), (y - 1) * shot.height() / form->height());
        const QColor below = shot.pixelColor(x * shot.width() / form->width(), (y + 1) * shot.height() / form->height());
        const int step = qMax(qMax(qAbs(above.red() - below.red()), qAbs(above.green() - below.green())),
                              qAbs(above.blue() - below.blue()));
        QVERIFY2(step <= 3, qPrintable(QStringLiteral("%1 above the strip's end, %2 below").arg(above.name(), below.name())));
    }

    // On a small screen a field that takes the focus, by Tab or from the program, shows
    // whole, not only its caret (the results page's last column lies off to the right).
    void focusedFieldShowsWhole()
    {
        MaximisedWindows windows;
        TForm* form = windows.shown(QStringLiteral("frmRapporti"), QSize(1024, 600));
        QVERIFY(form);
        QScrollArea* scroll = PageScroll(form);
        QVERIFY(scroll);
        auto* results = form->findChild<QWidget*>(QStringLiteral("btnRisultati_A"));
        scroll->ensureWidgetVisible(results, 0, 0);
        QTest::mouseClick(results, Qt::LeftButton, {}, results->rect().center());
        const auto shownWhole = [scroll](QWidget* w) {
            return scroll->viewport()->rect().contains(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size()));
        };
        auto* first = form->findChild<QWidget*>(QStringLiteral("txtParametro01"));
        first->setFocus();
        QVERIFY(shownWhole(first));
        for (const char* next : {"txtMetodo01", "txtUM01", "txtRisultato01", "txtLimite01"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
            QVERIFY2(shownWhole(QApplication::focusWidget()), next);
        }
        scroll->horizontalScrollBar()->setValue(0);
        scroll->verticalScrollBar()->setValue(0);
        auto* last = form->findChild<QWidget*>(QStringLiteral("txtLimite30"));
        last->setFocus();
        QVERIFY(shownWhole(last));

        // A field scrolled down into view from above brings its caption along, out from
        // under the commands.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QVERIFY(scroll->verticalScrollBar()->value() > 30);
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("btnDatiGen_B")), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), frmRapporti->txtLaboratorio);
        QLabel* caption = nullptr;
        for (QLabel* l : frmRapporti->txtLaboratorio->parentWidget()->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Denominazione Laboratorio analisi:"))
                caption = l;
        QVERIFY(caption);
        QVERIFY(shownWhole(caption));
        QVERIFY(shownWhole(frmRapporti->txtLaboratorio));
    }

    // A loaded value longer than its edit shows its beginning, not its end.
    void loadedValueShowsItsBeginning()
    {
        ReportArea area;
        const RecordTable& t = SchedaRapporto::Table();
        QByteArray record(t.size(), '\0');
        const FieldDef* f = t.find(QStringLiteral("Cliente"));
        QVERIFY(f);
        const QString name = QStringLiteral("Inizio ") + QString(f->capacity - 12, QLatin1Char('x')) + QStringLiteral(" fine");
        ShortString::ScriviCampo(record.data() + f->offset, f->capacity, name);
        area.env.write(QStringLiteral("2026.rap"), record);
        frmRapporti->Show();
        QVERIFY(QTest::qWaitForWindowActive(frmRapporti));
        QTest::mouseClick(frmRapporti->cmdPrimo, Qt::LeftButton);
        QCOMPARE(frmRapporti->txtCliente->text(), name);
        QCOMPARE(frmRapporti->txtCliente->cursorPosition(), 0);
    }

    // The status line stays at the window's foot, outside the scrolling page.
    void statusLineAtFoot()
    {
        ReportArea area;
        frmRapporti->Show();
        QVERIFY(QTest::qWaitForWindowExposed(frmRapporti));
        frmRapporti->setGeometry(0, 0, 700, 500);
        QCoreApplication::processEvents();
        QCOMPARE(frmRapporti->panInfo->geometry().bottom(), frmRapporti->height() - 1);
        QCOMPARE(frmRapporti->panInfo->width(), frmRapporti->width());
    }

    // On a small screen the user scrolls up to the toolbar while a field low on the page
    // keeps the focus; coming back from the message box the command shows, the page
    // stays where the user scrolled it.
    void messageBoxLeavesScroll()
    {
        MaximisedWindows windows;
        TForm* form = windows.window(QStringLiteral("frmRapporti"));
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // New cannot read the settings: a folder stands where the file should be.
        const QString settings = windows.env.file(QStringLiteral("Labrivo.ini"));
        QFile::remove(settings);
        QVERIFY(QDir().mkpath(settings));
        form->setGeometry(QRect(0, 0, 1016, 570));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QScrollArea* scroll = PageScroll(form);
        QVERIFY(scroll);
        auto* field = form->findChild<QWidget*>(QStringLiteral("txtResponsabile"));
        field->setFocus();
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
        scroll->verticalScrollBar()->setValue(0);
        QStringList seen;
        Msg::SetHandler([&seen](Msg::Kind, const QString& text) {
            // The box takes the focus while it is open, as a real one does.
            seen << text;
            QMessageBox box;
            box.setText(text);
            box.show();
            if (QTest::qWaitForWindowActive(&box))
                box.close();
            return true;
        });
        QTest::mouseClick(frmRapporti->cmdNuovo, Qt::LeftButton);
        QCOMPARE(seen, QStringList{ArchiveText::ErroreAccesso});
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
        Msg::SetHandler({});
    }

    // A hand-edited laboratory value longer than its field is shown whole and
    // written back whole; typing still cannot make it longer, undo brings it back whole.
    void labValuesWhole()
    {
        ReportArea area;
        const FieldDef* f = SchedaRapporto::Table().find(QStringLiteral("Laboratorio"));
        QVERIFY(f);
        const QString longName = QString(f->capacity + 25, QLatin1Char('L')) + QStringLiteral("-fine");
        area.env.write(QStringLiteral("Labrivo.ini"),
                       Bom + "[Laboratorio]\nDenominazione=" + longName.toUtf8() + "\n\n");
        frmRapporti->Show();
        QVERIFY(QTest::qWaitForWindowActive(frmRapporti));
        QCOMPARE(frmRapporti->txtLaboratorio->text(), longName);
        frmRapporti->txtLaboratorio->setFocus();
        QTest::keyClick(frmRapporti->txtLaboratorio, Qt::Key_End);
        QTest::keyClicks(frmRapporti->txtLaboratorio, QStringLiteral("x"));
        QCOMPARE(frmRapporti->txtLaboratorio->text(), longName);
        // The menu's Annulla and Rifai bring it back whole, as Ctrl+Z and Ctrl+Y do.
        TEdit* lab = frmRapporti->txtLaboratorio;
        lab->selectAll();
        QTest::keyClick(lab, Qt::Key_Delete);
        QCOMPARE(lab->text(), QString());
        QVERIFY(ClickMenuCommand(lab, QStringLiteral("Annulla")));
        QCOMPARE(lab->text(), longName);
        QVERIFY(ClickMenuCommand(lab, QStringLiteral("Rifai")));
        QCOMPARE(lab->text(), QString());
        QVERIFY(ClickMenuCommand(lab, QStringLiteral("Annulla")));
        QCOMPARE(lab->text(), longName);
        frmRapporti->Close();
        QVERIFY(area.env.read(QStringLiteral("Labrivo.ini")).contains("Denominazione=" + longName.toUtf8() + "\n"));
    }

    // A paste goes in cut to the room left, on one line; a digit-only field keeps its
    // digits; a stored field drops what windows-1252 cannot hold and names the first.
    void pasteIntoEdit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kind"); // "", "digits", "stored" or "blanks" (an IBAN's)
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from"); // the selection the paste replaces, or the caret
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("hint"); // what the field says, or nothing
        const QString none;
        const auto refused = [](const char* c) { return HintNonMemorizzabile(QString::fromUtf8(c)); };
        QTest::newRow("line end becomes a blank") << 50 << none << none << 0 << 0 << "Via Roma 1\n00100 Roma"
                                                  << "Via Roma 1 00100 Roma" << 21 << none;
        QTest::newRow("CR LF is one blank, CR and tab one each") << 50 << none << none << 0 << 0 << "a\r\nb\rc\td"
                                                                  << "a b c d" << 7 << none;
        QTest::newRow("next line U+0085 is a blank") << 50 << none << none << 0 << 0 << QString::fromUtf8("a\u0085b")
                                                     << "a b" << 3 << none;
        QTest::newRow("line separator U+2028 is a blank") << 50 << none << none << 0 << 0
                                                          << QString::fromUtf8("a\u2028b") << "a b" << 3 << none;
        QTest::newRow("paragraph separator U+2029 is a blank") << 50 << none << none << 0 << 0
                                                               << QString::fromUtf8("a\u2029b") << "a b" << 3 << none;
        QTest::newRow("every other control is a blank") << 50 << "stored" << none << 0 << 0
                                                        << QString::fromUtf8("a\x01" "b\x1f" "c\x7f" "d\u0080" "e\u009f" "f")
                                                        << "a b c d e f" << 11 << none;
        QTest::newRow("stored: a decomposed accent goes in composed") << 30 << "stored" << none << 0 << 0
                                                                      << QString::fromUtf8("Caffe\u0300 più")
                                                                      << QString::fromUtf8("Caffè più") << 9 << none;
        QTest::newRow("IBAN: every kind of blank dropped") << 27 << "blanks" << none << 0 << 0
                                                           << QString::fromUtf8("IT60\u00a0X054\u2007" "2811\u202f"
                                                                                "1010\u3000" "0000\u2009" "0123 456")
                                                           << "IT60X0542811101000000123456" << 27 << none;
        QTest::newRow("cut to the room left") << 10 << none << "abcdef" << 6 << 0 << "123456789" << "abcdef1234"
                                              << 10 << HintTestoTroncato(10);
        QTest::newRow("fiscal code with its line end") << 16 << none << none << 0 << 0 << "RSSMRA80A01H501U\r\n"
                                                       << "RSSMRA80A01H501U" << 16 << none;
        QTest::newRow("name over the limit") << 50 << none << none << 0 << 0 << QString(60, QLatin1Char('n'))
                                             << QString(50, QLatin1Char('n')) << 50 << HintTestoTroncato(50);
        QTest::newRow("grouped IBAN cut: the field says so") << 27 << none << none << 0 << 0
                                                             << "IT60 X054 2811 1010 0000 0123 456"
                                                             << "IT60 X054 2811 1010 0000 01" << 27
                                                             << HintTestoTroncato(27);
        QTest::newRow("stored: refused and cut, both said") << 5 << "stored" << none << 0 << 0
                                                            << QString::fromUtf8("≤ 10 mg/L") << " 10 m" << 5
                                                            << refused("≤") + "\n" + HintTestoTroncato(5);
        QTest::newRow("inside the text") << 6 << none << "abef" << 2 << 0 << "cd\n" << "abcdef" << 4 << none;
        QTest::newRow("over a selection") << 11 << none << "hello world" << 6 << 5 << "there\n!" << "hello there"
                                          << 11 << HintTestoTroncato(11);
        QTest::newRow("card number in groups") << 30 << "digits" << none << 0 << 0 << "4111 1111 1111 1111"
                                               << "4111111111111111" << 16 << none;
        QTest::newRow("digits cut to the room") << 11 << "digits" << "0" << 1 << 0 << "IT 123-456-789-012"
                                                << "01234567890" << 11 << HintTestoTroncato(11);
        QTest::newRow("no digit changes nothing") << 11 << "digits" << "12" << 1 << 0 << "abc" << "12" << 1 << none;
        QTest::newRow("stored: outside the code page dropped") << 30 << "stored" << none << 0 << 0
                                                               << QString::fromUtf8("≥ 3,5 Ω") << " 3,5 " << 5
                                                               << refused("≥");
        QTest::newRow("stored: an emoji is one character") << 30 << "stored" << "ab" << 1 << 0
                                                           << QString::fromUtf8("x😀y") << "axyb" << 3
                                                           << refused("😀");
        QTest::newRow("stored: euro and accents kept") << 30 << "stored" << none << 0 << 0
                                                       << QString::fromUtf8("€ 5 più") << QString::fromUtf8("€ 5 più")
                                                       << 7 << none;
        QTest::newRow("stored: nothing storable changes nothing") << 30 << "stored" << "ab" << 1 << 0
                                                                   << QString::fromUtf8("Ω") << "ab" << 1
                                                                   << refused("Ω");
        QTest::newRow("not stored keeps every character") << 30 << none << none << 0 << 0
                                                          << QString::fromUtf8("≥ 3,5 😀") << QString::fromUtf8("≥ 3,5 😀")
                                                          << 8 << none;
        QTest::newRow("a longer value set by the program grows no longer") << 5 << none << "1234567" << 7 << 0
                                                                           << "89" << "1234567" << 7 << HintTestoTroncato(7);
        QTest::newRow("a longer value: a paste over a selection takes its room") << 5 << none << "1234567" << 4
                                                                                 << 3 << "abcd" << "1234abc" << 7
                                                                                 << HintTestoTroncato(7);
        // Over a selection the paste is checked whole, however much of it repeats the
        // text around the selection; an accent pasted alone composes with its letter.
        QTest::newRow("IBAN over its own first groups") << 27 << "blanks" << "IT60 X054" << 0 << 9
                                                        << "IT60 X054 2811 1010 0000 0123 456"
                                                        << "IT60X0542811101000000123456" << 27 << none;
        QTest::newRow("IBAN over the blank between groups") << 27 << "blanks" << "IT60 X054" << 4 << 1 << " 2811 "
                                                            << "IT602811X054" << 8 << none;
        QTest::newRow("a refused character repeated at the selection's start")
            << 30 << "stored" << QString::fromUtf8("≥5") << 0 << 2 << QString::fromUtf8("≥5 mg") << "5 mg" << 4
            << refused("≥");
        QTest::newRow("an emoji repeated at the selection's start")
            << 30 << "stored" << QString::fromUtf8("😀a") << 0 << 3 << QString::fromUtf8("😀ab") << "ab" << 2
            << refused("😀");
        QTest::newRow("an emoji over an emoji changes nothing")
            << 30 << "stored" << QString::fromUtf8("a😀b") << 1 << 2 << QString::fromUtf8("😀")
            << QString::fromUtf8("a😀b") << 3 << refused("😀");
        QTest::newRow("pasted text ending as the text after the selection")
            << 30 << "stored" << QString::fromUtf8("ab≥") << 0 << 2 << QString::fromUtf8("c≥") << QString::fromUtf8("c≥")
            << 1 << refused("≥");
        QTest::newRow("a lone accent composes with its letter") << 30 << "stored" << "Caffe" << 5 << 0
                                                               << QString::fromUtf8("\u0300") << QString::fromUtf8("Caffè")
                                                               << 5 << none;
        QTest::newRow("an accent with no letter is named on a dotted circle")
            << 30 << "stored" << none << 0 << 0 << QString::fromUtf8("\u0301x") << "x" << 1
            << HintNonMemorizzabile(QString::fromUtf8("\u25CC\u0301"));
        QTest::newRow("an emoji cut whole at the limit") << 4 << none << "ab" << 2 << 0 << QString::fromUtf8("c😀") << "abc"
                                                         << 3 << HintTestoTroncato(4);
        QTest::newRow("an emoji kept whole inside the room") << 5 << none << "ab" << 2 << 0
                                                             << QString::fromUtf8("c😀d") << QString::fromUtf8("abc😀") << 5
                                                             << HintTestoTroncato(5);
        QTest::newRow("digits over the same digits") << 11 << "digits" << "0123" << 0 << 4 << "0123-4567" << "01234567"
                                                     << 8 << none;
        QTest::newRow("line end over a selection starting the same") << 30 << none << "ab cd" << 0 << 2 << "ab\ncd"
                                                                     << "ab cd cd" << 5 << none;
        QTest::newRow("upper-casing: a to z") << 16 << "upper" << none << 0 << 0 << "wxyz abc" << "WXYZ ABC" << 8
                                              << none;
        QTest::newRow("upper-casing: blanks at the ends dropped") << 16 << "upper" << none << 0 << 0
                                                                  << " rssmra80a01h501z\r\n" << "RSSMRA80A01H501Z"
                                                                  << 16 << none;
        QTest::newRow("upper-casing inside the text") << 16 << "upper" << "RSSMRA" << 3 << 0 << "xyz" << "RSSXYZMRA"
                                                      << 6 << none;
        // A result that merely looks like a removal is checked: the blank is no digit,
        // so nothing goes in, and nothing changes, as for any paste without a digit.
        QTest::newRow("digits: a blank over a digit and a blank") << 11 << "digits" << "1  2" << 0 << 2 << " "
                                                                  << "1  2" << 2 << none;
        // The accent the field held alone is the old text's, not part of the paste.
        QTest::newRow("an old accent after the paste stays") << 2 << none << QString::fromUtf8("\u0303x") << 0 << 0
                                                             << "ab" << QString::fromUtf8("\u0303x") << 0
                                                             << HintTestoTroncato(2);
    }
    void pasteIntoEdit()
    {
        QFETCH(int, limit);
        QFETCH(QString, kind);
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, caret);
        QFETCH(QString, hint);
        FieldShown field(limit, kind, before);
        QVERIFY(field.active);
        TEdit* edit = field.edit;
        edit->setSelection(from, length);
        QToolTip::hideText();
        PasteWithKeys(edit, pasted);
        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), caret);
        QCOMPARE(QToolTip::isVisible(), !hint.isEmpty());
        if (!hint.isEmpty())
            QCOMPARE(QToolTip::text(), hint);
        // Shift+Insert, the context menu and a drop take the same way.
        edit->setValue(before);
        edit->setSelection(from, length);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit->text(), after);
        edit->setValue(before);
        edit->setSelection(from, length);
        QVERIFY(PasteWithMenu(edit, pasted));
        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), caret);
        // A middle click and a drop go in where they fall (here past the text's end).
        if (length == 0 && from == before.size()) {
            edit->setValue(before);
            PasteWithMiddleClick(edit, pasted, QPoint(295, 12));
            QCOMPARE(edit->text(), after);
            QCOMPARE(edit->cursorPosition(), caret);
            edit->setValue(before);
            DropText(edit, pasted, QPoint(295, 12));
            QCOMPARE(edit->text(), after);
            QCOMPARE(edit->cursorPosition(), caret);
        }
        // An input method's commit is checked as a paste is; one holding a character the
        // field cannot hold changes nothing, as a refused key, and names the character.
        edit->setValue(before);
        edit->setSelection(from, length);
        QToolTip::hideText();
        CommitText(edit, pasted);
        if (NamesRefused(hint)) {
            QCOMPARE(edit->text(), before);
            QCOMPARE(edit->selectedText(), before.mid(from, length));
            QCOMPARE(edit->cursorPosition(), from + length);
            QCOMPARE(QToolTip::text(), hint.section(QLatin1Char('\n'), 0, 0));
        } else {
            QCOMPARE(edit->text(), after);
            QCOMPARE(edit->cursorPosition(), caret);
            QCOMPARE(QToolTip::isVisible(), !hint.isEmpty());
            if (!hint.isEmpty())
                QCOMPARE(QToolTip::text(), AsCommitted(hint));
        }
    }

    // A paste the check rewrites is one undo step, whichever way it came, as in a plain
    // edit: undo gives back the text and the selection before it, redo the paste, and
    // what is typed after it is a step of its own.
    void pasteIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("after");
        QTest::newRow("Ctrl+V over a selection") << "keys" << 1 << 1 << "ax yzc";
        QTest::newRow("Incolla over a selection") << "menu" << 1 << 1 << "ax yzc";
        QTest::newRow("middle click") << "middle" << 3 << 0 << "abcx yz";
        QTest::newRow("drop") << "drop" << 3 << 0 << "abcx yz";
    }
    void pasteIsOneUndoStep()
    {
        QFETCH(QString, way);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, after);
        const QString pasted = QString::fromUtf8("x\ny≥z");
        QWidget window;
        TEdit* edit = FieldOfKind(&window, 30, QStringLiteral("stored"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClicks(edit, "abc");
        edit->setSelection(from, length);
        if (way == QLatin1String("keys"))
            PasteWithKeys(edit, pasted);
        else if (way == QLatin1String("menu"))
            QVERIFY(PasteWithMenu(edit, pasted));
        else if (way == QLatin1String("drop"))
            DropText(edit, pasted, QPoint(295, 12));
        else
            PasteWithMiddleClick(edit, pasted, QPoint(295, 12));
        QCOMPARE(edit->text(), after);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QCOMPARE(edit->selectionStart(), length ? from : -1);
        QCOMPARE(edit->selectedText(), QStringLiteral("abc").mid(from, length));
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(edit->text(), after);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit->text(), after);
        QTest::keyClicks(edit, "q");
        QCOMPARE(edit->text(), after.left(edit->cursorPosition() - 1) + "q" + after.mid(edit->cursorPosition() - 1));
        const QString typed = edit->text();
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), after);
        QVERIFY(ClickMenuCommand(edit, QStringLiteral("Annulla")));
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QVERIFY(ClickMenuCommand(edit, QStringLiteral("Rifai")));
        QCOMPARE(edit->text(), after);
        QVERIFY(ClickMenuCommand(edit, QStringLiteral("Rifai")));
        QCOMPARE(edit->text(), typed);
    }

    // In the customer card a refused key over a selection changes nothing, the selection
    // included; a paste by the menu turns controls into blanks and composes accents.
    void customerCardKeepsSelection()
    {
        MaximisedWindows windows;
        frmClienti->Show();
        QVERIFY(QTest::qWaitForWindowActive(frmClienti));
        TEdit* name = frmClienti->txtCliente;
        name->setFocus();
        QTest::keyClicks(name, "Rossi Mario");
        name->setSelection(0, 5);
        QToolTip::hideText();
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString::fromUtf8("≥"), Qt::NoModifier);
        QCOMPARE(name->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(name->selectedText(), QStringLiteral("Rossi"));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), HintNonMemorizzabile(QString::fromUtf8("≥")));
        TEdit* card = frmClienti->txtCarta;
        card->setFocus();
        QTest::keyClicks(card, "4111");
        card->setSelection(1, 2);
        QTest::keyClick(card, Qt::Key_A);
        QCOMPARE(card->text(), QStringLiteral("4111"));
        QCOMPARE(card->selectedText(), QStringLiteral("11"));
        TEdit* note = frmClienti->txtNote;
        QVERIFY(PasteWithMenu(note, QString::fromUtf8("Caffe\u0300\u2028" "bar\x01" "tabacchi\u0085")));
        QCOMPARE(note->text(), QString::fromUtf8("Caffè bar tabacchi "));
    }

    // A value the program sets goes in whole whichever way it is set; only what the user
    // puts in is checked.
    void programValuesWhole()
    {
        QWidget window;
        auto* edit = new TEdit(&window, QStringLiteral("txtProva"));
        edit->setTypedLimit(5);
        edit->setStoredText(true);
        edit->setText(QStringLiteral("123\t4567"));
        QCOMPARE(edit->text(), QStringLiteral("123\t4567"));
        static_cast<QLineEdit*>(edit)->setText(QString::fromUtf8("≥ 10\nmg/L"));
        QCOMPARE(edit->text(), QString::fromUtf8("≥ 10\nmg/L"));
        // Also when a key's handler sets it (a value picked in a window the key opened).
        edit->OnKeyDown = [edit](int& key, QString& keyChar) {
            if (key == Qt::Key_F4) {
                edit->setText(QString::fromUtf8("≤ 2\tµg"));
                SwallowKey(key, keyChar);
            }
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(edit, Qt::Key_F4);
        QCOMPARE(edit->text(), QString::fromUtf8("≤ 2\tµg"));
        // and the field still refuses what it must.
        QToolTip::hideText();
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUtf8("≥"), Qt::NoModifier);
        QCOMPARE(edit->text(), QString::fromUtf8("≤ 2\tµg"));
        QCOMPARE(QToolTip::text(), HintNonMemorizzabile(QString::fromUtf8("≥")));
    }

    // Undo brings back a longer value the program set, whole, tab and all.
    void undoRestoresWholeValue()
    {
        QWidget window;
        auto* edit = new TEdit(&window, QStringLiteral("txtProva"));
        edit->setTypedLimit(5);
        edit->setValue(QStringLiteral("123\t4567"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("123\t4567"));
    }

    // A character the code page cannot hold is refused as it is typed, and the hint by
    // the field names it; the field goes on taking what it can hold.
    void typedCharacterRefused_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("greater or equal") << QString::fromUtf8("≥");
        QTest::newRow("omega") << QString::fromUtf8("Ω");
        QTest::newRow("emoji") << QString::fromUtf8("😀");
    }
    void typedCharacterRefused()
    {
        QFETCH(QString, character);
        QWidget window;
        auto* edit = new TEdit(&window, QStringLiteral("txtProva"));
        edit->setGeometry(10, 10, 300, 24);
        edit->setTypedLimit(30);
        edit->setStoredText(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClicks(edit, "ab");
        QTest::keyClick(edit, Qt::Key_Left);
        QToolTip::hideText();
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, character, Qt::NoModifier);
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        QCOMPARE(edit->cursorPosition(), 1);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), HintNonMemorizzabile(character));
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUtf8("€"), Qt::NoModifier);
        QCOMPARE(edit->text(), QString::fromUtf8("a€b"));
    }

    // What an input method sends while the user composes: a commit over a replacement
    // range (a Vietnamese accent put on letters already typed), after a preedit (a
    // Japanese or Chinese word), with text after the caret replaced.
    void inputMethodCommit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("preedit"); // shown first, when there is one
        QTest::addColumn<QString>("commit");
        QTest::addColumn<int>("replaceFrom"); // from the caret
        QTest::addColumn<int>("replaceLength");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::addColumn<QString>("hint");
        const QString none;
        const auto refused = [](const char* c) { return HintNonMemorizzabile(QString::fromUtf8(c)); };
        QTest::newRow("plain commit") << "stored" << 30 << "ab" << 1 << none << QString::fromUtf8("è") << 0 << 0
                                      << QString::fromUtf8("aèb") << 2 << none;
        QTest::newRow("over a replacement range") << "stored" << 30 << "vie" << 3 << none << QString::fromUtf8("è")
                                                  << -1 << 1 << QString::fromUtf8("viè") << 3 << none;
        QTest::newRow("refused over a replacement range: the letters typed stay")
            << "stored" << 30 << "viet" << 4 << none << QString::fromUtf8("ệt") << -2 << 2 << "viet" << 4
            << refused("ệ");
        QTest::newRow("after a preedit") << "upper" << 16 << "RSS" << 3 << "mr" << "mra" << 0 << 0 << "RSSMRA" << 6
                                         << none;
        QTest::newRow("refused after a preedit") << "stored" << 30 << "ab" << 2 << "kan" << QString::fromUtf8("漢")
                                                 << 0 << 0 << "ab" << 2 << refused("漢");
        QTest::newRow("refused with controls and over the limit") << "stored" << 5 << none << 0 << none
                                                                  << QString::fromUtf8("漢\tabcdefgh") << 0 << 0
                                                                  << none << 0 << refused("漢");
        QTest::newRow("controls and over the limit") << "stored" << 5 << none << 0 << none << "\tabcdefgh" << 0 << 0
                                                     << " abcd" << 5 << HintTestoInseritoTroncato(5);
        QTest::newRow("after the caret: only the replaced part rewritten")
            << "upper" << 16 << "abc" << 0 << none << "x" << 1 << 1 << "aXc" << 2 << none;
        QTest::newRow("IBAN groups") << "blanks" << 27 << "IT60" << 4 << none << " X054 2811" << 0 << 0
                                     << "IT60X0542811" << 12 << none;
        QTest::newRow("over the character before the caret: only it rewritten")
            << "upper" << 16 << "abc" << 3 << none << "d" << -1 << 1 << "abD" << 3 << none;
        QTest::newRow("a lone half over an emoji's half: the emoji named whole")
            << "stored" << 30 << QString::fromUtf8("x😀") << 3 << none << QString(QChar(0xDE00)) << -1 << 1
            << QString::fromUtf8("x😀") << 3 << refused("😀");
    }
    void inputMethodCommit()
    {
        QFETCH(QString, kind);
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, preedit);
        QFETCH(QString, commit);
        QFETCH(int, replaceFrom);
        QFETCH(int, replaceLength);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        QFETCH(QString, hint);
        FieldShown field(limit, kind, before);
        QVERIFY(field.active);
        TEdit* edit = field.edit;
        edit->setCursorPosition(caret);
        QToolTip::hideText();
        if (!preedit.isEmpty()) {
            Preedit(edit, preedit);
            QCOMPARE(edit->text(), before);
        }
        CommitText(edit, commit, replaceFrom, replaceLength);
        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), caretAfter);
        QCOMPARE(QToolTip::isVisible(), !hint.isEmpty());
        if (!hint.isEmpty())
            QCOMPARE(QToolTip::text(), hint);
        // and one Annulla takes back what went in.
        if (after != before) {
            QVERIFY(ClickMenuCommand(edit, QStringLiteral("Annulla")));
            QCOMPARE(edit->text(), before);
        }
    }

    // A commit over a selection is checked whole, also where what is left looks like
    // the old text with a piece taken out.
    void inputMethodCommitOverSelection_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("after");
        QTest::newRow("over the whole text") << "ab" << 0 << 2 << "b" << "B";
        QTest::newRow("over the start") << "abc" << 0 << 2 << "b" << "Bc";
    }
    void inputMethodCommitOverSelection()
    {
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, commit);
        QFETCH(QString, after);
        FieldShown field(16, QStringLiteral("upper"), before);
        QVERIFY(field.active);
        field.edit->setSelection(from, length);
        CommitText(field.edit, commit);
        QCOMPARE(field.edit->text(), after);
    }

    // The hint of a command of the edit's menu stays once the menu has closed, as it
    // does after the command's keys.
    void menuHintStays_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("hint");
        QTest::newRow("a character refused") << "stored" << 30 << QString::fromUtf8("漢") << QString()
                                             << HintNonMemorizzabile(QString::fromUtf8("漢"));
        QTest::newRow("a paste cut") << QString() << 5 << "abcdefgh" << "abcde" << HintTestoTroncato(5);
    }
    void menuHintStays()
    {
        QFETCH(QString, kind);
        QFETCH(int, limit);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(QString, hint);
        FieldShown field(limit, kind, QString());
        QVERIFY(field.active);
        QToolTip::hideText();
        QVERIFY(PasteWithMenu(field.edit, pasted));
        QCOMPARE(field.edit->text(), after);
        // The window system gives the focus back to the window the menu came from.
        field.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&field.window));
        QTest::qWait(400);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
    }

    // Undo and redo leave a caret or a selection inside the text, whichever way they
    // come: a key typed after a redone cut goes in at the caret.
    void keyAfterRedo_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+Y") << "Ctrl+Y";
        QTest::newRow("Ctrl+Shift+Z") << "Ctrl+Shift+Z";
        QTest::newRow("Rifai") << "Rifai";
    }
    void keyAfterRedo()
    {
        QFETCH(QString, way);
        FieldShown field(30, QString(), QString());
        QVERIFY(field.active);
        TEdit* edit = field.edit;
        QTest::keyClicks(edit, "abcdefgz");
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("abcdefg"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("abcdefgz"));
        if (way == QLatin1String("Rifai"))
            QVERIFY(ClickMenuCommand(edit, way));
        else if (way == QLatin1String("Ctrl+Y"))
            QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        else
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit->text(), QStringLiteral("abcdefg"));
        QCOMPARE(edit->selectionStart(), -1);
        QCOMPARE(edit->cursorPosition(), 7);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier); // nothing selected: nothing cut
        QCOMPARE(edit->text(), QStringLiteral("abcdefg"));
        QTest::keyClicks(edit, "a");
        QCOMPARE(edit->text(), QStringLiteral("abcdefga"));
        QTest::keyClicks(edit, "b");
        QCOMPARE(edit->text(), QStringLiteral("abcdefgab"));
    }

    // A refused key changes nothing, the redo history included.
    void refusedKeyKeepsRedo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key"); // the refused key's text
        QTest::addColumn<QString>("hint");
        QTest::newRow("a character the field cannot hold") << "stored" << 30 << "abc" << QString::fromUtf8("≥")
                                                           << HintNonMemorizzabile(QString::fromUtf8("≥"));
        QTest::newRow("a letter in a digit field") << "digits" << 30 << "123" << "a" << QString();
        QTest::newRow("a key past the limit") << QString() << 3 << "abc" << "d" << QString();
    }
    void refusedKeyKeepsRedo()
    {
        QFETCH(QString, kind);
        QFETCH(int, limit);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QString, hint);
        FieldShown field(limit, kind, QString());
        QVERIFY(field.active);
        TEdit* edit = field.edit;
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), typed);
        QToolTip::hideText();
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, key, Qt::NoModifier);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(QToolTip::isVisible(), !hint.isEmpty());
        if (!hint.isEmpty())
            QCOMPARE(QToolTip::text(), hint);
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(edit->text(), typed.chopped(1));
        // the issue's own way: typed, undone, a refused key, redone.
        if (limit == typed.size())
            return; // an empty field takes that key
        edit->setValue(QString());
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, key, Qt::NoModifier);
        QCOMPARE(edit->text(), QString());
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(edit->text(), typed);
    }

    // A digit field refuses every key that would put in anything but a digit, and
    // moves, selects, undoes and redoes as any field.
    void digitFieldKeys_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("after");
        // Keys, then digits typed, then keys again.
        using Clicks = std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
        const auto keys = [](Clicks clicks, const char* typed, Clicks then = {}) {
            QTestEventList list;
            for (const auto& click : clicks)
                list.addKeyClick(click.first, click.second);
            list.addKeyClicks(QString::fromLatin1(typed));
            for (const auto& click : then)
                list.addKeyClick(click.first, click.second);
            return list;
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("Home") << keys({{Qt::Key_Home, none}}, "1") << "12022";
        QTest::newRow("End") << keys({{Qt::Key_Home, none}}, "1", {{Qt::Key_End, none}, {Qt::Key_0, none}}) << "120220";
        QTest::newRow("Shift+Home") << keys({{Qt::Key_Home, none}, {Qt::Key_End, none}, {Qt::Key_Home, Qt::ShiftModifier}},
                                            "9")
                                    << "9";
        QTest::newRow("Shift+End") << keys({{Qt::Key_Home, none}, {Qt::Key_End, Qt::ShiftModifier}}, "9") << "9";
        QTest::newRow("Ctrl+A") << keys({{Qt::Key_A, ctrl}, {Qt::Key_Backspace, none}}, "2031") << "2031";
        QTest::newRow("Ctrl+Z") << keys({{Qt::Key_Backspace, none}, {Qt::Key_Z, ctrl}}, "") << "2022";
        // Redone, the removal comes back; the digit typed after it is undone alone.
        QTest::newRow("Ctrl+Y") << keys({{Qt::Key_Backspace, none}, {Qt::Key_Z, ctrl}, {Qt::Key_Y, ctrl}}, "9",
                                        {{Qt::Key_Z, ctrl}})
                                << "202";
        QTest::newRow("Ctrl+Shift+Z") << keys({{Qt::Key_Backspace, none}, {Qt::Key_Z, ctrl},
                                               {Qt::Key_Z, ctrl | Qt::ShiftModifier}},
                                              "9", {{Qt::Key_Z, ctrl}})
                                      << "202";
    }
    void digitFieldKeys()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(QString, after);
        FieldShown field(11, QStringLiteral("digits"), QStringLiteral("2022"));
        QVERIFY(field.active);
        QToolTip::hideText();
        keys.simulate(field.edit);
        QCOMPARE(field.edit->text(), after);
        QVERIFY(!QToolTip::isVisible());
    }

    // Removing text never puts anything in, whatever the text left holds: two emoji
    // sharing their first half, a tab and a value longer than the limit set by the
    // program.
    void removingNeverRefused_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("Backspace between two emoji") << QString::fromUtf8("😀😁") << 2 << 0 << int(Qt::Key_Backspace)
                                                     << QString::fromUtf8("😁");
        QTest::newRow("Backspace between the same two the other way") << QString::fromUtf8("😁😀") << 2 << 0
                                                                       << int(Qt::Key_Backspace)
                                                                       << QString::fromUtf8("😀");
        QTest::newRow("Delete before the second") << QString::fromUtf8("a😀😁") << 3 << 0 << int(Qt::Key_Delete)
                                                  << QString::fromUtf8("a😀");
        QTest::newRow("a selection deleted") << QString::fromUtf8("😀x😁") << 2 << 1 << int(Qt::Key_Delete)
                                             << QString::fromUtf8("😀😁");
        QTest::newRow("a tab and a long value left") << "12\t34567" << 8 << 0 << int(Qt::Key_Backspace) << "12\t3456";
    }
    void removingNeverRefused()
    {
        QFETCH(QString, value);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(int, key);
        QFETCH(QString, after);
        FieldShown field(5, QStringLiteral("stored"), value);
        QVERIFY(field.active);
        TEdit* edit = field.edit;
        edit->setSelection(from, length);
        QToolTip::hideText();
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), after);
        QVERIFY(!QToolTip::isVisible());
    }

    // A field's exit handler runs when the focus moves on in its window, never while the
    // window is hidden: closed, or destroyed around its fields (the handler would run on
    // a window half gone).
    void exitHandlerOnlyWhileItsWindowShows()
    {
        int exits = 0;
        struct Shown {
            QWidget* window = new QWidget;
            TEdit* edit = new TEdit(window);
            TEdit* other = new TEdit(window);
        };
        const auto shown = [&exits] {
            Shown s;
            s.other->move(0, 40);
            s.edit->OnExit = [&exits] { ++exits; };
            s.window->show();
            if (QTest::qWaitForWindowActive(s.window))
                s.edit->setFocus();
            return s;
        };
        Shown moved = shown();
        QTRY_VERIFY(moved.edit->hasFocus());
        moved.other->setFocus();
        QCOMPARE(exits, 1);
        delete moved.window;

        Shown closed = shown();
        QTRY_VERIFY(closed.edit->hasFocus());
        closed.window->hide();
        QCOMPARE(exits, 1);
        delete closed.window;

        Shown destroyed = shown();
        QTRY_VERIFY(destroyed.edit->hasFocus());
        delete destroyed.window;
        QCOMPARE(exits, 1);
    }

    // A handler that sets the field during the user's event (as the text changes, as the
    // field is left, on Return) with plain setText: the value goes in whole, and the
    // field goes on checking what the user puts in.
    void handlerSetsFieldDuringUserEvent_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("as the text changes") << "change";
        QTest::newRow("as Tab leaves the field") << "exit";
        QTest::newRow("as Return is pressed") << "return";
    }
    void handlerSetsFieldDuringUserEvent()
    {
        QFETCH(QString, when);
        const QString value = QString::fromUtf8("≤ 2\tµg per litro");
        QWidget window;
        TEdit* edit = FieldOfKind(&window, 5, QStringLiteral("stored"));
        TEdit* next = FieldOfKind(&window, 5, QStringLiteral("stored"));
        next->move(10, 40);
        const auto set = [edit, value] { static_cast<QLineEdit*>(edit)->setText(value); };
        Qt::Key key = Qt::Key_Return;
        if (when == QLatin1String("change")) {
            key = Qt::Key_X;
            edit->OnChange = [edit, set] {
                if (edit->text() == QLatin1String("x"))
                    set();
            };
        } else if (when == QLatin1String("exit")) {
            key = Qt::Key_Tab;
            edit->OnExit = set;
        } else {
            QObject::connect(edit, &QLineEdit::returnPressed, edit, set);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClick(edit, key);
        QCOMPARE(edit->text(), value);
        edit->setFocus();
        edit->setCursorPosition(0);
        QToolTip::hideText();
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUtf8("≥"), Qt::NoModifier);
        QCOMPARE(edit->text(), value);
        QCOMPARE(QToolTip::text(), HintNonMemorizzabile(QString::fromUtf8("≥")));
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(edit->text(), value); // longer than the limit already
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), value.mid(1));
    }

    // The edit's menu shows the commands a line edit shows, with their captions, keys and
    // states, and nothing else (no menu of Unicode control characters, which would put
    // them in unchecked); each does what its key does.
    void editMenu()
    {
        QWidget window;
        TEdit* edit = FieldOfKind(&window, 30, QStringLiteral("stored"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QGuiApplication::clipboard()->clear();
        QCOMPARE(MenuShown(edit), QStringList({"[Ann&ulla\tCtrl+Z]", "[&Rifai\tCtrl+Y]", "-", "[&Taglia\tCtrl+X]",
                                               "[&Copia\tCtrl+C]", "[&Incolla\tCtrl+V]", "[Elimina]", "-",
                                               "[Seleziona tutto\tCtrl+A]"}));
        QTest::keyClicks(edit, "abc");
        edit->setSelection(1, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        QCOMPARE(MenuShown(edit), QStringList({"Ann&ulla\tCtrl+Z", "[&Rifai\tCtrl+Y]", "-", "&Taglia\tCtrl+X",
                                               "&Copia\tCtrl+C", "&Incolla\tCtrl+V", "Elimina", "-",
                                               "Seleziona tutto\tCtrl+A"}));
        edit->selectAll();
        QVERIFY(MenuShown(edit).endsWith(QStringLiteral("[Seleziona tutto\tCtrl+A]")));
        edit->setReadOnly(true);
        QCOMPARE(MenuShown(edit), QStringList({"&Copia\tCtrl+C", "-", "[Seleziona tutto\tCtrl+A]"}));
        edit->setReadOnly(false);

        edit->setSelection(1, 1);
        QVERIFY(ClickMenuCommand(edit, QStringLiteral("Copia")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("b"));
        edit->setSelection(0, 1);
        QVERIFY(ClickMenuCommand(edit, QStringLiteral("Taglia")));
        QCOMPARE(edit->text(), QStringLiteral("bc"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a"));
        edit->setSelection(1, 1);
        QVERIFY(ClickMenuCommand(edit, QStringLiteral("Elimina")));
        QCOMPARE(edit->text(), QStringLiteral("b"));
        QVERIFY(ClickMenuCommand(edit, QStringLiteral("Annulla")));
        QCOMPARE(edit->text(), QStringLiteral("bc"));
        QVERIFY(ClickMenuCommand(edit, QStringLiteral("Seleziona tutto")));
        QCOMPARE(edit->selectedText(), QStringLiteral("bc"));
        // Incolla over the selection is checked as Ctrl+V is.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("≥x\ty"));
        QToolTip::hideText();
        QVERIFY(ClickMenuCommand(edit, QStringLiteral("Incolla")));
        QCOMPARE(edit->text(), QStringLiteral("x y"));
        QTRY_COMPARE(QToolTip::text(), HintNonMemorizzabile(QString::fromUtf8("≥")));
    }

    // The desktop's Quit while the change window's success notice is shown: the
    // change window's close handler (which shows the login window) does not run.
    void quitDuringSuccessNotice()
    {
        TestEnv env;
        env.write(QStringLiteral("unins000.dll"),
                  Bom + "[Accesso]\nValore=" + TCrypt::Encripta(QStringLiteral("VECCHIA")).toLatin1() + "\n");
        frmPassword = new TfrmPassword(nullptr);
        frmAvvio = new TfrmAvvio(nullptr);
        frmCambiaPassword = new TfrmCambiaPassword(nullptr);
        QStringList seen;
        Msg::SetHandler([&seen](Msg::Kind, const QString& text) {
            seen << text;
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
            return true;
        });
        frmCambiaPassword->Show();
        QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
        QTest::keyClicks(frmCambiaPassword->txtPasswordOld, QStringLiteral("vecchia"));
        QTest::keyClicks(frmCambiaPassword->txtPasswordNew, QStringLiteral("nuova"));
        QTest::keyClicks(frmCambiaPassword->txtConferma, QStringLiteral("nuova"));
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        QCOMPARE(seen, QStringList{QStringLiteral("Modifica della password completata con successo.")});
        QCOMPARE(env.terminations, 1);
        QVERIFY(!frmPassword->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        delete frmCambiaPassword;
        delete frmAvvio;
        delete frmPassword;
        frmCambiaPassword = nullptr;
        frmAvvio = nullptr;
        frmPassword = nullptr;
    }
};

QTEST_MAIN(TestWindows)
#include "test_windows.moc"
