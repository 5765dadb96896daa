/*
 * Derives the package's data directory and the console's executable path from the directory a
 * program runs in.
 */
#include "startup/ProgramFiles.h"

#include <QDir>

namespace qsr {

QString ProgramFiles::ModuleDirectory(const QString &programDirectory)
{
    return QDir::cleanPath(programDirectory + QStringLiteral("/../share/qsr7110f-console")) + QLatin1Char('/');
}

QString ProgramFiles::ConsoleProgram(const QString &programDirectory)
{
    return QDir(programDirectory).filePath(QLatin1String(ConsoleProgramName));
}

} // namespace qsr
