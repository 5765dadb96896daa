#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace qsr::sim {

// The simulator's command line.
struct SimOptions {
    QString address = QStringLiteral("127.0.0.1"); // a loopback address
    quint16 port = 1161;
    QString stateDir;      // empty: nothing survives the run
    int fdbSize = 48;      // learned forwarding entries
    QString port9 = QStringLiteral("gigabit");
    int delayMs = 0;       // answer delay
    double dropShare = 0;  // chance of a request to be dropped, 0..1
    double dupShare = 0;   // chance of an answer to be sent twice
    double reorderShare = 0; // chance of an answer to be overtaken by the next
    uint64_t seed = 0;     // of the chances; random unless given
    QString stuckTable;    // get-next repeats the requested name
    QString backwardsTable; // get-next goes back one row
    QString noBulkTable;    // GETBULK answered with tooBig
    int maxMessage = 65507; // larger answers become tooBig

    // Parses arguments (the program's path first). Nothing when the simulator
    // is not to run: after --help, --version or a wrong argument (reported on
    // standard error), with the exit status in *exitStatus.
    static std::optional<SimOptions> parse(const QStringList &arguments, int *exitStatus);
};

} // namespace qsr::sim
