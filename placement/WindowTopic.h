#pragma once

#include <QString>

class QWidget;

namespace qsr {

// The help topic of a window: the name of its help page without ".html"
// ("SyslogEntry1", "index"). A window without a topic of its own goes with the
// window that opened it: an edit dialog has the help of its list window. The
// topic also names the window's remembered place.
class WindowTopic {
public:
    static void Set(QWidget *window, const QString &topic);
    // The window's own topic; empty when it has none.
    static QString Own(const QWidget *window);
    // The topic of the window widget lies in, else of the nearest window that
    // opened it; empty when none has one.
    static QString Of(const QWidget *widget);
};

} // namespace qsr
