/*
 * Keeps a window's help topic in a dynamic property and looks it up through the chain of windows
 * that opened it.
 */
#include "placement/WindowTopic.h"

#include <QWidget>

namespace qsr {

namespace {
constexpr const char *TopicProperty = "qsrHelpTopic";
}

void WindowTopic::Set(QWidget *window, const QString &topic)
{
    window->setProperty(TopicProperty, topic);
}

QString WindowTopic::Own(const QWidget *window)
{
    return window->property(TopicProperty).toString();
}

QString WindowTopic::Of(const QWidget *widget)
{
    // Climbs from the widget's window to the window of that window's parent, and so on; a null
    // widget gives an empty topic.
    for (const QWidget *w = widget ? widget->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        const QString topic = Own(w);
        if (!topic.isEmpty())
            return topic;
    }
    return {};
}

} // namespace qsr
