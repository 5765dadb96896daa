/*
 * Implements the launcher with QProcess. A program is started detached, and when a settings file
 * is given, its path is added to a copy of the system environment. A URL is handed to xdg-open as
 * a child process, and a failure to show it is reported later through the callback.
 */
#include "app/DetachedProcessLauncher.h"

#include "startup/SettingsStore.h"

#include <QProcess>

namespace qsr {

bool DetachedProcessLauncher::StartDetached(const QString &program, const QStringList &arguments,
                                            const QString &settingsFile)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // An empty settingsFile leaves the inherited environment as it is.
    if (!settingsFile.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(SettingsFileVariable), settingsFile);
        process.setProcessEnvironment(environment);
    }
    // Returns only whether the detached start succeeded; the local QProcess goes out of scope
    // after the child is running.
    return process.startDetached();
}

void DetachedProcessLauncher::OpenInBrowser(const QUrl &url, QObject *context, std::function<void()> failed)
{
    // The opener ends with the context; a browser it started stays, its
    // output going nowhere.
    auto *opener = new QProcess(context);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // A crash or any nonzero exit of xdg-open means the URL was not shown.
    QObject::connect(opener, &QProcess::finished, context, [opener, failed](int exitCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || exitCode != 0)
            failed();
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::errorOccurred, context, [opener, failed](QProcess::ProcessError error) {
        // A crash also arrives through finished, which already calls failed; reacting here too
        // would call it twice.
        if (error != QProcess::FailedToStart)
            return;
        failed();
        opener->deleteLater();
    });
    opener->start(QStringLiteral("xdg-open"), {url.toString()});
}

} // namespace qsr
