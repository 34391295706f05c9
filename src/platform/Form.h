#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QSize>

class QLabel;
class PageFrame;

// Scrolls the page around a control so that the whole control shows (an edit's caret
// alone is not enough to read it); a control larger than the view shows its caret.
void ScrollIntoView(QWidget* control);

// The edges of a page that take a strip of command pictures.
enum class StripEdge { Top, Right, Bottom };

// How a window is framed: maximised with the desktop's title-bar buttons, or fixed
// without any title-bar button, centred on the screen or on its owner.
enum class Frame { Maximised, FixedScreen, FixedOwner };

// Base of every window. Derived classes build their controls in the constructor and
// run their creation handler (FormCreate) at its end; FormShow runs each time the
// window is shown, FormClose each time it is closed (never when the program ends).
class TForm : public QDialog {
    Q_OBJECT
public:
    TForm(QWidget* owner, Frame frame, const QSize& clientSize = QSize());

    void Show();
    void Hide();
    // Runs the close handler, then hides the window (ends a modal run).
    void Close();
    // Shows the window modally through the Modal seam; returns when it closes.
    int ShowModal();

    Frame frame() const { return m_frame; }

    // A maximised window whose controls sit at fixed positions builds them on this
    // page: it scrolls when the screen is smaller than the page and sits centred when
    // the screen is larger. Created on the first call.
    QWidget* fixedPage(const QSize& size);
    QWidget* page() const { return m_page; }
    // A strip along one edge of the page, thickness pixels deep, for the window's command
    // pictures: it covers that edge of the page and stays where it is while the rest of
    // the page scrolls under it. Positions on the strip start at its own top-left corner;
    // along the edge it is as long as the room shown. One strip to an edge.
    QWidget* commandStrip(StripEdge edge, int thickness);
    // Names a command picture built on a command strip. A strip shorter than its commands
    // (a window narrower than any screen we fit) goes along with the page just as far as
    // it takes to bring its last command into view; panels and decorations do not count.
    void addCommand(QWidget* command);
    // A strip kept at the window's foot below the scrolling page (a status line).
    void addFooter(QWidget* strip);

protected:
    // Status hints: the pointer over a control writes its one-line hint into the
    // window's status text; over the background or an area marked here it clears it.
    void setStatusText(QLabel* status) { m_status = status; }
    void setHint(QWidget* control, const QString& hint);
    void clearsHint(QWidget* area);

    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void centre();
    Frame m_frame;
    QWidget* m_page = nullptr;
    PageFrame* m_frameOfPage = nullptr;
    bool m_opening = false; // shown, and no control on the page has taken the focus yet
    QPointer<QWidget> m_lastFocus; // the page's control that last took the focus
    QLabel* m_status = nullptr;
    QHash<QObject*, QString> m_hints;
    QSet<QObject*> m_hintClearers;
    bool m_closing = false;
};
