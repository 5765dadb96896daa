#pragma once

#include <QScreen>
#include <QWidget>

namespace qsr {

// Sizes a window as wanted, but no larger than nine tenths of its screen's
// free area (a large scale factor would push it off the screen).
inline void ResizeWithinScreen(QWidget *window, QSize wanted)
{
    if (const QScreen *screen = window->screen())
        wanted = wanted.boundedTo(screen->availableSize() * 9 / 10);
    window->resize(wanted);
}

} // namespace qsr
