#include "sim/SimOptions.h"

#include "sim/ForwardingDatabase.h"
#include "sim/SimData.h"

#include <QCommandLineParser>

namespace qsr::sim {

namespace {

// A whole number option in a range, or nothing with an error text.
std::optional<int> number(const QCommandLineParser &parser, const QString &name, int low, int high, QString *error)
{
    bool ok = false;
    const int n = parser.value(name).toInt(&ok);
    if (ok && n >= low && n <= high)
        return n;
    *error = QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\"")
                 .arg(name)
                 .arg(low)
                 .arg(high)
                 .arg(parser.value(name));
    return std::nullopt;
}

} // namespace

std::optional<SimOptions> SimOptions::parse(const QStringList &arguments, QString *help, QString *error)
{
    SimOptions o;
    QStringList choices;
    for (const PortChoice &c : FrontPanel().choices)
        choices << QLatin1String(c.name);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated QSR-7110F switch: an SNMP agent on 127.0.0.1 for the management console and its tests.\n"
        "Runs in the foreground; stop it with Ctrl+C or SIGTERM."));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    parser.addOption(helpOption);
    parser.addOption({{QStringLiteral("p"), QStringLiteral("port")},
                      QStringLiteral("UDP port on 127.0.0.1 to answer on (default %1).").arg(o.port),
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
                      QStringLiteral("Drops this percentage of the requests without an answer (0 to 100)."),
                      QStringLiteral("percent"), QStringLiteral("0")});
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

    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(helpOption)) {
        *help = parser.helpText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
        return std::nullopt;
    }
    const std::optional<int> port = number(parser, QStringLiteral("port"), 1, 65535, error);
    const std::optional<int> fdb = port ? number(parser, QStringLiteral("fdb-size"), 0, MaxForwardingEntries, error) : std::nullopt;
    const std::optional<int> delay = fdb ? number(parser, QStringLiteral("delay"), 0, 60000, error) : std::nullopt;
    const std::optional<int> drop = delay ? number(parser, QStringLiteral("drop"), 0, 100, error) : std::nullopt;
    const std::optional<int> maxMessage =
        drop ? number(parser, QStringLiteral("max-message"), 484, o.maxMessage, error) : std::nullopt;
    if (!maxMessage)
        return std::nullopt;
    o.port = quint16(*port);
    o.fdbSize = *fdb;
    o.delayMs = *delay;
    o.dropShare = *drop / 100.0;
    o.maxMessage = *maxMessage;
    o.port9 = parser.value(QStringLiteral("port9"));
    if (!choices.contains(o.port9)) {
        *error = QStringLiteral("--port9 takes one of %1, not \"%2\"").arg(choices.join(QStringLiteral(", ")), o.port9);
        return std::nullopt;
    }
    o.stateDir = parser.value(QStringLiteral("state-dir"));
    o.stuckTable = parser.value(QStringLiteral("stuck-table"));
    o.backwardsTable = parser.value(QStringLiteral("backwards-table"));
    o.noBulkTable = parser.value(QStringLiteral("no-bulk-table"));
    return o;
}

} // namespace qsr::sim
