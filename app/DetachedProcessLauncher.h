#pragma once

#include "startup/MibProgram.h"

namespace qsr {

// Starts programs as processes of their own and opens documents through the
// desktop's opener, xdg-open, whose exit status tells whether it could.
class DetachedProcessLauncher final : public ProcessLauncher {
public:
    bool StartDetached(const QString &program, const QStringList &arguments, const QString &settingsFile) override;
    void OpenInBrowser(const QUrl &url, QObject *context, std::function<void()> failed) override;
};

} // namespace qsr
