#include "app/DetachedProcessLauncher.h"

#include <QDesktopServices>
#include <QProcess>

namespace qsr {

bool DetachedProcessLauncher::StartDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DetachedProcessLauncher::OpenInBrowser(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace qsr
