/*
 * Keeps windows inside their screen's available area. Frame margins come from the difference
 * between frame and client geometry, borrowed from the opener while the window is still unframed.
 * The room is the available size less those margins. Apply wraps the layout in a scroll area when
 * even the smallest size does not fit, bounds the size by the room, and moves a positioned window
 * inside. Into is the bare clamp that works on rectangles alone.
 */
#include "placement/ScreenFit.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace qsr {

namespace {

constexpr const char *ScrollAreaName = "ScreenFitScrollArea";

// Margins of 8, 30, 8 and 8 give an extent of 16×38.
QSize extent(const QMargins &margins)
{
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

// All margins are zero while frame and client geometry are the same.
QMargins marginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// A window's pos() is its frame's top-left, so adding the margins to the client size gives the
// frame rectangle.
QRect frameOf(const QWidget *window, const QMargins &margins)
{
    return {window->pos(), window->size() + extent(margins)};
}

} // namespace

QRect ScreenFit::Into(const QRect &frame, const QRect &available)
{
    // With frame (1900,100 400×300) and available (0,0 1920×1040), the size stays 400×300 and x =
    // max(0, min(1900, 1520)) = 1520, while y stays 100.
    const QSize size = frame.size().boundedTo(available.size());
    const int x = std::max(available.left(), std::min(frame.left(), available.left() + available.width() - size.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.top() + available.height() - size.height()));
    return {QPoint(x, y), size};
}

QRect ScreenFit::AvailableFor(const QWidget *window, const QRect &frame)
{
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    // With no screen at all, the area is the frame's own size at the origin, so nothing is shrunk.
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), frame.size());
}

QMargins ScreenFit::FrameMargins(const QWidget *window)
{
    const QMargins own = marginsOf(window);
    // Null means all four margins are zero.
    if (!own.isNull())
        return own;
    const QWidget *opener = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    // A window never borrows its own margins.
    return opener && opener != window ? marginsOf(opener) : own;
}

QSize ScreenFit::Room(const QWidget *window)
{
    const QMargins margins = FrameMargins(window);
    return AvailableFor(window, frameOf(window, margins)).size() - extent(margins);
}

void ScreenFit::Apply(QWidget *window)
{
    const QMargins margins = FrameMargins(window);
    const QRect available = AvailableFor(window, frameOf(window, margins));
    const QSize room = available.size() - extent(margins);
    const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());
    // Scroll runs before the resize, because it clears the minimum size that would otherwise stop
    // the window from shrinking.
    if (smallest.width() > room.width() || smallest.height() > room.height())
        Scroll(window);
    window->resize(window->size().boundedTo(room));
    // A window that was never positioned keeps the placement the window system gives it.
    if (window->testAttribute(Qt::WA_Moved) || window->isVisible())
        window->move(Into(frameOf(window, margins), available).topLeft());
}

void ScreenFit::Scroll(QWidget *window)
{
    QLayout *layout = window->layout();
    // Finding the scroll area makes a second call do nothing.
    if (!layout || qobject_cast<QMainWindow *>(window) || ScrollArea(window))
        return;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ScreenFitContent"));
    content->setLayout(layout); // takes the layout and the widgets it arranges
    auto *area = new QScrollArea(window);
    area->setObjectName(QLatin1String(ScrollAreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    // After the content takes the layout, the window has none, so a new one can be installed.
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    // The window may now be smaller than its content, never larger than it was designed.
    window->setMinimumSize(0, 0);
    // Computes the new sizes now, before Apply resizes the window.
    outer->activate();
    area->show();
}

QScrollArea *ScreenFit::ScrollArea(const QWidget *window)
{
    return window->findChild<QScrollArea *>(QLatin1String(ScrollAreaName), Qt::FindDirectChildrenOnly);
}

} // namespace qsr
