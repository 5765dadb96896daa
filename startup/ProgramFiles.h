#pragma once

#include <QString>

namespace qsr {

// Where the programs of the package find each other and their data: the
// executables in one directory (bin/), the message catalogs, the help and the
// artwork in share/qsr7110f-console/ beside it, in the build tree as where
// they are installed.
class ProgramFiles {
public:
    static constexpr const char *ConsoleProgramName = "qsr7110f-console";

    // The data directory for the programs in programDirectory, ending in "/".
    static QString ModuleDirectory(const QString &programDirectory);
    // The console's executable beside a program in programDirectory.
    static QString ConsoleProgram(const QString &programDirectory);
};

} // namespace qsr
