/*
 * Stores each watched window's position and size with QSettings in an INI file, under the group
 * "<switch>/<key>". A window is restored when the program shows it and remembered when the program
 * hides it, and ScreenFit then fits it to its screen. As an application-wide event filter, it
 * picks top-level windows and dialogs, leaving out main windows and message boxes.
 */
#include "placement/WindowPlacement.h"

#include "placement/ScreenFit.h"
#include "placement/WindowTopic.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QSettings>

namespace qsr {

namespace {

constexpr const char *PositionKey = "position";
constexpr const char *SizeKey = "size";

// A separator of the settings' groups inside a name is no separator.
QString groupName(QString name)
{
    // A switch name "a/b" becomes "a_b", one group level.
    return name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
}

bool isWatched(const QObject *object)
{
    if (!object->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(object);
    const Qt::WindowType type = widget->windowType();
    // Tool windows, popups and other window types are left out.
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog) && !qobject_cast<const QMainWindow *>(widget)
           && !qobject_cast<const QMessageBox *>(widget);
}

} // namespace

WindowPlacement::WindowPlacement(QString fileName, QString switchName, QObject *parent)
    : QObject(parent), m_fileName(std::move(fileName)), m_switchName(std::move(switchName))
{
}

QString WindowPlacement::DefaultFileName()
{
    // The environment variable takes precedence over the XDG location.
    const QString chosen = qEnvironmentVariable("QSR_WINDOW_STATE_FILE");
    if (!chosen.isEmpty())
        return chosen;
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/qsr7110f-console/windows.ini");
}

QString WindowPlacement::KeyOf(const QWidget *window)
{
    const QString own = WindowTopic::Own(window);
    if (!own.isEmpty())
        return own;
    QString name = window->objectName();
    // The namespace is cut off: "qsr::TConfigForm" gives "TConfigForm".
    if (name.isEmpty())
        name = QString::fromLatin1(window->metaObject()->className()).section(QLatin1String("::"), -1);
    const QString opener = window->parentWidget() ? WindowTopic::Of(window->parentWidget()) : QString();
    // A key that contains "/" adds group levels below the switch's group.
    return opener.isEmpty() ? name : opener + QLatin1Char('/') + name;
}

QString WindowPlacement::GroupOf(const QWidget *window) const
{
    return groupName(m_switchName) + QLatin1Char('/') + KeyOf(window);
}

void WindowPlacement::WatchApplication()
{
    qApp->installEventFilter(this);
}

bool WindowPlacement::Restore(QWidget *window) const
{
    // A fresh QSettings reads the file on each call, so several instances see each other's writes.
    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.beginGroup(GroupOf(window));
    const QSize size = settings.value(QLatin1String(SizeKey)).toSize();
    // An absent size reads as invalid, and the window keeps its current size.
    if (size.isValid())
        window->resize(size);
    const QVariant position = settings.value(QLatin1String(PositionKey));
    if (position.isValid())
        window->move(position.toPoint());
    // The window is fitted even when nothing was remembered.
    ScreenFit::Apply(window);
    return position.isValid();
}

void WindowPlacement::Remember(const QWidget *window) const
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.beginGroup(GroupOf(window));
    // pos() and move() both refer to the frame, so the window returns to the same place.
    settings.setValue(QLatin1String(PositionKey), window->pos());
    settings.setValue(QLatin1String(SizeKey), window->size());
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // Only what the program does: a window the user minimises or restores is no new opening.
    const bool own = !event->spontaneous();
    // Show comes before the window appears, so it is placed before it is seen. Hide also comes
    // when the window closes.
    if (own && event->type() == QEvent::Show && isWatched(watched))
        Restore(static_cast<QWidget *>(watched));
    else if (own && event->type() == QEvent::Hide && isWatched(watched))
        Remember(static_cast<QWidget *>(watched));
    // Events are never filtered out.
    return QObject::eventFilter(watched, event);
}

} // namespace qsr
