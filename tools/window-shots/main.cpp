// Pictures of the windows of menu entries as the user sees them after their
// first read: runs the start-up and the main window with the given console
// parameters, chooses each entry from the menu as a click would, and writes
// <output dir>/<component>.png once the window that opened has no answer
// outstanding.
//
//   window-shots <output dir> <component>... <console parameter>...
//
// Console parameters start with "/" (/I127.0.0.1 /Rrdcomm /Wwrcommx ...).
#include "app/MessageBoxPrompts.h"
#include "app/NoProcessLauncher.h"
#include "app/TMainForm.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpEngine.h"
#include "startup/ConsoleStartup.h"
#include "startup/MibProgram.h"
#include "startup/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <cstdio>

using namespace qsr;

namespace {

constexpr int AppearMs = 5000;  // a window that has not appeared by then never will
constexpr int ReadMs = 20000;   // longest first read
constexpr int SettleMs = 300;   // quiet time before the picture

class NoLauncher final : public ProcessLauncher {
public:
    bool StartDetached(const QString &program, const QStringList &, const QString &) override
    {
        std::fprintf(stderr, "does not start %s\n", qPrintable(program));
        return false;
    }
};

bool isWindowOfItsOwn(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

QSet<QWidget *> openWindows()
{
    QSet<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (isWindowOfItsOwn(w))
            windows.insert(w);
    return windows;
}

// Watches for the window an entry opens, from inside its modal loop when it
// has one: once it is shown and no answer is outstanding for a while, writes
// its picture and closes it.
class Shot : public QObject {
public:
    Shot(QSet<QWidget *> before, QString file) : m_before(std::move(before)), m_file(std::move(file))
    {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, &Shot::Poll);
        m_timer.start(20);
    }

    bool Done() const { return !m_timer.isActive(); }
    QString Error() const { return m_error; }

private:
    void Poll()
    {
        if (!m_window) {
            for (QWidget *w : openWindows())
                if (!m_before.contains(w))
                    m_window = w;
            if (!m_window && m_clock.elapsed() > AppearMs)
                Finish(QStringLiteral("opens no window"));
            if (m_window)
                m_quiet.start();
            return;
        }
        if (SnmpEngine::Instance()->Outstanding() > 0)
            m_quiet.start();
        if (m_quiet.elapsed() < SettleMs && m_clock.elapsed() < ReadMs)
            return;
        if (!m_window->grab().save(m_file))
            Finish(QStringLiteral("cannot write ") + m_file);
        else
            Finish(QString());
        m_window->close();
    }

    void Finish(const QString &error)
    {
        m_error = error;
        m_timer.stop();
    }

    QSet<QWidget *> m_before;
    QString m_file;
    QPointer<QWidget> m_window;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QElapsedTimer m_quiet;
    QString m_error;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QSR-7110F"));
    const QStringList args = QApplication::arguments().mid(1);
    QStringList components;
    QStringList parameters;
    for (const QString &arg : args.mid(1))
        (arg.startsWith(QLatin1Char('/')) ? parameters : components) << arg;
    if (args.isEmpty() || components.isEmpty()) {
        std::fprintf(stderr, "usage: window-shots <output dir> <component>... <console parameter>...\n");
        return 2;
    }
    const QDir out(args[0]);
    QDir().mkpath(out.path());

    MessageBoxPrompts prompts;
    NoProcessLauncher launcher;
    int failures = 0;
    try {
        const StartupParameters startup = RunConsoleStartup(
            parameters, SettingsStore(SettingsStore::DefaultFileName()), QDir::currentPath(), prompts);
        // The pictures show the windows where they open by themselves, not where they were last.
        const QTemporaryDir places;
        TMainForm form(startup, prompts, launcher, QApplication::applicationDirPath(), places.filePath(QStringLiteral("windows.ini")));
        form.show();
        QElapsedTimer clock;
        clock.start();
        while (!form.FrontPanel() && clock.elapsed() < AppearMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (const QString &component : components) {
            QAction *action = form.action(component);
            if (!action || action->menu() || action->isSeparator()) {
                std::fprintf(stderr, "%s: not a menu entry\n", qPrintable(component));
                ++failures;
                continue;
            }
            const QString file = out.filePath(component + QStringLiteral(".png"));
            Shot shot(openWindows(), file);
            action->trigger(); // returns once a modal window has closed
            QEventLoop loop;
            QTimer wait;
            QObject::connect(&wait, &QTimer::timeout, &loop, [&] {
                if (shot.Done())
                    loop.quit();
            });
            wait.start(20);
            if (!shot.Done())
                loop.exec();
            if (!shot.Error().isEmpty()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(component), qPrintable(shot.Error()));
                ++failures;
            } else {
                std::printf("%s\n", qPrintable(file));
            }
        }
        form.hide();
    } catch (const DiDARUException &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return failures ? 1 : 0;
}
