/*
 * Turns the simulator's arguments into a SimOptions. parse declares every option on a CommandLine
 * parser, reading values and limits from a default-built SimOptions and the front-panel data, then
 * reads the values back in order: bounded numbers first, then the seed, the port 9 choice and the
 * address. Each of those three checks runs only while nothing has failed yet, so only the first of
 * those problems is added. On help, version or any failure it returns nothing and leaves the exit
 * status in *exitStatus.
 */
#include "sim/SimOptions.h"

#include "program/CommandLine.h"
#include "sim/FaultInjector.h"
#include "sim/ForwardingDatabase.h"
#include "sim/SimData.h"

#include <QRandomGenerator>
#include <arpa/inet.h>
#include <limits>

namespace qsr::sim {

namespace {

// A loopback address (127.0.0.0/8) in dotted form: the simulator's well-known
// communities and users never answer on a network.
bool isLoopback(const QString &address)
{
    // Zeroed so that a failed parse leaves no stray bits.
    in_addr parsed{};
    return inet_pton(AF_INET, address.toLatin1().constData(), &parsed) == 1 && (ntohl(parsed.s_addr) >> 24) == 127;
}

} // namespace

std::optional<SimOptions> SimOptions::parse(const QStringList &arguments, int *exitStatus)
{
    // The header's defaults fill o and are reused below, both in the help texts and as option
    // defaults, so an absent option parses to exactly the field's default.
    SimOptions o;
    // The names of the front-panel port choices in their data order. They form --port9's help text
    // and are the only values that option accepts.
    QStringList choices;
    for (const PortChoice &c : FrontPanel().choices)
        choices << QLatin1String(c.name);

    CommandLine commandLine(QStringLiteral(
        "Simulated QSR-7110F switch: an SNMP agent on a loopback address (127.0.0.1 unless --address says\n"
        "otherwise) for the management console and its tests.\n"
        "Runs in the foreground; stop it with Ctrl+C or SIGTERM."));
    QCommandLineParser &parser = commandLine.Parser();
    parser.addOption({QStringLiteral("address"),
                      QStringLiteral("Loopback address (127.x.y.z) to answer on (default %1); simulators on "
                                     "different addresses are different switches.")
                          .arg(o.address),
                      QStringLiteral("address"), o.address});
    parser.addOption({{QStringLiteral("p"), QStringLiteral("port")},
                      QStringLiteral("UDP port to answer on (default %1).").arg(o.port),
                      QStringLiteral("port"), QString::number(o.port)});
    parser.addOption({QStringLiteral("state-dir"),
                      QStringLiteral("Directory that keeps the switch's values, rows, users and communities across "
                                     "restarts (created when missing). Without it nothing is kept."),
                      QStringLiteral("dir")});
    parser.addOption({QStringLiteral("fdb-size"),
                      QStringLiteral("Learned entries in the forwarding tables, 0 to %1 (default %2).")
                          .arg(MaxForwardingEntries)
                          .arg(o.fdbSize),
                      QStringLiteral("entries"), QString::number(o.fdbSize)});
    parser.addOption({QStringLiteral("port9"),
                      QStringLiteral("Port 9's state at start: %1 (default %2).").arg(choices.join(QStringLiteral(", ")), o.port9),
                      QStringLiteral("state"), o.port9});
    parser.addOption({QStringLiteral("delay"), QStringLiteral("Sends every answer this many milliseconds late (0 to 60000)."),
                      QStringLiteral("ms"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("drop"),
                      QStringLiteral("Drops each request without an answer with this chance in percent (0 to 100)."),
                      QStringLiteral("percent"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("dup"),
                      QStringLiteral("Sends each answer twice with this chance in percent (0 to 100)."),
                      QStringLiteral("percent"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("reorder"),
                      QStringLiteral("Holds each answer back until the next one has left (at most %1 ms) with this "
                                     "chance in percent (0 to 100).")
                          .arg(FaultInjector::HoldMs),
                      QStringLiteral("percent"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("seed"),
                      QStringLiteral("Seed of the chances of --drop, --dup and --reorder, for a run that repeats "
                                     "another (default: a random one, shown at start)."),
                      QStringLiteral("number")});
    parser.addOption({QStringLiteral("stuck-table"),
                      QStringLiteral("A table whose get-next answers with the requested name again; the table is "
                                     "named by its entry OID or by the variable table that lists it."),
                      QStringLiteral("table")});
    parser.addOption({QStringLiteral("backwards-table"),
                      QStringLiteral("A table whose get-next answers with the row before the requested one."),
                      QStringLiteral("table")});
    parser.addOption({QStringLiteral("max-message"),
                      QStringLiteral("Answers larger than this many octets with tooBig, as an agent of a smaller "
                                     "buffer (484 to %1).")
                          .arg(o.maxMessage),
                      QStringLiteral("octets"), QString::number(o.maxMessage)});
    parser.addOption({QStringLiteral("no-bulk-table"),
                      QStringLiteral("A table that answers GETBULK requests with tooBig, as an agent that cannot."),
                      QStringLiteral("table")});

    // A status here means the run stops now, for help, version or an error in Parse itself.
    // Nothing below is read.
    if (const std::optional<int> status = commandLine.Parse(arguments)) {
        *exitStatus = *status;
        return std::nullopt;
    }
    commandLine.LimitArguments(0);
    // Each bound is inclusive. The port is cast to quint16 only after it has been limited to
    // 1..65535.
    o.port = quint16(commandLine.OptionNumber(QStringLiteral("port"), 1, 65535));
    o.fdbSize = commandLine.OptionNumber(QStringLiteral("fdb-size"), 0, MaxForwardingEntries);
    o.delayMs = commandLine.OptionNumber(QStringLiteral("delay"), 0, 60000);
    // The percentages become shares, so --drop 25 gives 0.25 and --drop 100 gives 1.0.
    o.dropShare = commandLine.OptionNumber(QStringLiteral("drop"), 0, 100) / 100.0;
    o.dupShare = commandLine.OptionNumber(QStringLiteral("dup"), 0, 100) / 100.0;
    o.reorderShare = commandLine.OptionNumber(QStringLiteral("reorder"), 0, 100) / 100.0;
    // The upper bound is the default, 65507, so this option can only shrink the answer size, down
    // to 484.
    o.maxMessage = commandLine.OptionNumber(QStringLiteral("max-message"), 484, o.maxMessage);
    // A seed is always drawn first, so a run without --seed still has one to report and repeat.
    o.seed = QRandomGenerator::system()->generate64();
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        // toULongLong accepts the whole unsigned 64-bit range. Text such as "abc" or "-1" leaves
        // ok false.
        o.seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok && !commandLine.Failed())
            commandLine.Fail(QStringLiteral("--seed takes a whole number from 0 to %1, not \"%2\"")
                                 .arg(QString::number(std::numeric_limits<uint64_t>::max()),
                                      parser.value(QStringLiteral("seed"))));
    }
    o.port9 = parser.value(QStringLiteral("port9"));
    // The match is exact and case-sensitive: with a choice named gigabit, "Gigabit" is refused.
    if (!commandLine.Failed() && !choices.contains(o.port9))
        commandLine.Fail(QStringLiteral("--port9 takes one of %1, not \"%2\"").arg(choices.join(QStringLiteral(", ")), o.port9));
    o.address = parser.value(QStringLiteral("address"));
    if (!commandLine.Failed() && !isLoopback(o.address))
        commandLine.Fail(QStringLiteral("--address takes a loopback address such as 127.0.0.2, not \"%1\"").arg(o.address));
    // Any earlier failure, including one from OptionNumber or LimitArguments, ends here with the
    // usage error status.
    if (commandLine.Failed()) {
        *exitStatus = CommandLine::UsageErrorStatus;
        return std::nullopt;
    }
    // These values are taken without checks. QCommandLineParser gives an empty string for an
    // absent option that has no default, and empty means off.
    o.stateDir = parser.value(QStringLiteral("state-dir"));
    o.stuckTable = parser.value(QStringLiteral("stuck-table"));
    o.backwardsTable = parser.value(QStringLiteral("backwards-table"));
    o.noBulkTable = parser.value(QStringLiteral("no-bulk-table"));
    return o;
}

} // namespace qsr::sim
