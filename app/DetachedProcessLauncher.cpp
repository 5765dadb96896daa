#include "app/DetachedProcessLauncher.h"

#include "startup/SettingsStore.h"

#include <QDesktopServices>
#include <QProcess>

namespace qsr {

bool DetachedProcessLauncher::StartDetached(const QString &program, const QStringList &arguments,
                                            const QString &settingsFile)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!settingsFile.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(SettingsFileVariable), settingsFile);
        process.setProcessEnvironment(environment);
    }
    return process.startDetached();
}

bool DetachedProcessLauncher::OpenInBrowser(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace qsr
