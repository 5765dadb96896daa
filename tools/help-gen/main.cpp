// help-gen: writes the console's HTML help into a directory. The shipped help
// is kept in resources/help:
//   build/tools/help-gen resources/help

#include "help-gen/HelpWriter.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n  writes the HTML help of the console into the directory\n",
                     argv[0]);
        return 2;
    }
    const QString error = qsr::WriteHelp(QString::fromLocal8Bit(argv[1]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "help-gen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
