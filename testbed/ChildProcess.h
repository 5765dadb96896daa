#pragma once

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

namespace qsr::test {

// An agent started by a fixture ends with the test process, also when that
// process crashes or is killed before its fixtures are torn down.
inline void EndWithTestProcess(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace qsr::test
