/*
 * Turns a help topic into a local HTML page in the help directory and shows it. The launcher is
 * asked to open the page in a browser first, and the single HelpViewer is used only through the
 * callback handed to the launcher. The viewer is reused and given an owner: the modal window that
 * was active when help was asked for, if it still exists, else the main window. WatchF1 installs
 * this object as an application-wide event filter, so a plain F1 on any widget shows that widget's
 * topic, or the contents when it has none.
 */
#include "app/ConsoleHelp.h"

#include "app/HelpViewer.h"
#include "catalog/tables/FeatureCatalog.h"
#include "placement/WindowTopic.h"
#include "startup/MibProgram.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>

namespace qsr {

ConsoleHelp::ConsoleHelp(QString directory, ProcessLauncher &launcher, QWidget *mainWindow)
    : QObject(mainWindow), m_directory(std::move(directory)), m_launcher(launcher), m_mainWindow(mainWindow)
{
}

QUrl ConsoleHelp::PageOf(const QString &topic) const
{
    // Topic "x" becomes the file URL of <directory>/x.html. The file need not exist here, because
    // HelpViewer::Open reports a missing one.
    return QUrl::fromLocalFile(QDir(m_directory).filePath(topic + QStringLiteral(".html")));
}

void ConsoleHelp::Show(const QString &topic)
{
    const QUrl page = PageOf(topic);
    // Where no browser shows the page, the viewer opens in front of the
    // window that asked, when it is still there.
    const QPointer<QWidget> asker = QApplication::activeModalWidget();
    // The callback can run well after this returns. By then a QPointer to a deleted modal reads
    // null, and the main window owns the viewer instead.
    m_launcher.OpenInBrowser(page, this, [this, page, asker] { ShowViewer(page, asker ? asker.data() : m_mainWindow); });
}

void ConsoleHelp::ShowViewer(const QUrl &page, QWidget *owner)
{
    // m_viewer is a QPointer and the viewer deletes itself on close, so a viewer that was closed
    // is built anew here.
    if (!m_viewer) {
        m_viewer = new HelpViewer(owner, page);
    } else {
        if (m_viewer->parentWidget() != owner)
            m_viewer->setParent(owner, m_viewer->windowFlags());
        m_viewer->Open(page);
    }
    // Show, raise and activate together bring an already open viewer to the front.
    m_viewer->show();
    m_viewer->raise();
    m_viewer->activateWindow();
}

HelpViewer *ConsoleHelp::Viewer() const
{
    return m_viewer;
}

void ConsoleHelp::WatchF1()
{
    qApp->installEventFilter(this);
}

bool ConsoleHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only F1 without modifiers counts; Shift+F1 and the like pass on untouched.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            const QString topic = WindowTopic::Of(static_cast<QWidget *>(watched));
            Show(topic.isEmpty() ? QLatin1String(ContentsTopic) : topic);
            // Consuming the key keeps the widget itself from also handling F1.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qsr
