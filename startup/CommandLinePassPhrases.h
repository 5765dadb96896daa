#pragma once

namespace qsr {

// Any local user can read a process's command line (/proc/PID/cmdline, ps).
// Overwrites, in the process's own argument memory, the pass phrases of the
// parameters argv[1] to argv[argc - 1] (what follows a switch /A or /P, as
// StartupParameters takes them) with NUL octets; call it once the parameters
// have been read. The switches themselves stay.
void OverwritePassPhrases(int argc, char **argv);

} // namespace qsr
