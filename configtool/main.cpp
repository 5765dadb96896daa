// qsr7110f-config: saves, compares and restores a switch's configuration
// from the command line (see ConfigTool.h).

#include "configtool/ConfigTool.h"
#include "program/CommandLine.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char **argv)
{
    const QStringList arguments = qsr::CommandLine::Arguments(argc, argv);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = qsr::ConfigTool(out, err, QDir::currentPath()).Run(arguments);
    out.flush();
    err.flush();
    return status;
}
