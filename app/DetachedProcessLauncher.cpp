#include "app/DetachedProcessLauncher.h"

#include <QDesktopServices>
#include <QProcess>

namespace qsr {

void DetachedProcessLauncher::StartDetached(const QString &program, const QStringList &arguments)
{
    QProcess::startDetached(program, arguments);
}

bool DetachedProcessLauncher::OpenInBrowser(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace qsr
