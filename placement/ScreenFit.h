#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace qsr {

// Windows kept within the screen they open on, at any scale factor: a window
// is never larger than the screen's available area and never placed off it.
// A window whose smallest size does not fit gets its content in a scroll area.
class ScreenFit {
public:
    // A window's frame rectangle made no larger than available and moved in
    // by as little as needed; a frame that cannot shrink keeps its size and
    // its top left corner inside.
    static QRect Into(const QRect &frame, const QRect &available);

    // The available area of the screen under the centre of frame, else of
    // the window's screen.
    static QRect AvailableFor(const QWidget *window, const QRect &frame);
    // The window's frame margins; before the window system has framed it,
    // those of the window that opened it or of the active window.
    static QMargins FrameMargins(const QWidget *window);
    // The largest size (without frame) window may have on its screen.
    static QSize Room(const QWidget *window);

    // Fits a window that is about to show or shown: its content scrolls when
    // its smallest size does not fit, its size is bounded by the room, and a
    // window with a position of its own (moved or shown) is moved inside.
    static void Apply(QWidget *window);
    // Puts the window's laid-out content into a scroll area, once; a main
    // window and a window without layout keep theirs.
    static void Scroll(QWidget *window);
    // The scroll area Scroll made, or null.
    static QScrollArea *ScrollArea(const QWidget *window);
};

} // namespace qsr
