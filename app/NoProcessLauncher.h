#pragma once

#include "startup/MibProgram.h"

namespace qsr {

// Starts nothing and opens nothing: for the programs that show the console's
// windows without the desktop (screenshots, benchmarks).
class NoProcessLauncher final : public ProcessLauncher {
public:
    bool StartDetached(const QString &, const QStringList &, const QString &) override { return false; }
};

} // namespace qsr
