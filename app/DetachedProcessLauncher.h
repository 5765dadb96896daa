#pragma once

#include "startup/MibProgram.h"

namespace qsr {

// Starts programs as processes of their own and opens documents through the desktop.
class DetachedProcessLauncher final : public ProcessLauncher {
public:
    bool StartDetached(const QString &program, const QStringList &arguments, const QString &settingsFile) override;
    bool OpenInBrowser(const QUrl &url) override;
};

} // namespace qsr
