// How fast the switch simulator answers get-next requests: a client walks the
// forwarding table with one request in flight at a time (as the console
// does), for two table sizes; the figures include the client's own work.
// Prints figures only.
#include "bench/ProcessMeasures.h"
#include "program/CommandLine.h"
#include "testbed/SimulatorFixture.h"
#include "testbed/SnmpTool.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using qsr::test::SimulatorFixture;
using qsr::test::SnmpTool;

namespace {

// The entry prefix serves twice: each walk starts from it, and a response name outside it means
// the walk has left the table and must start over.
const oid FdbEntry[] = {1, 3, 6, 1, 2, 1, 17, 4, 3, 1}; // dot1dTpFdbEntry

// Walks the forwarding table with get-next, restarting at its beginning, for
// a number of requests; returns the requests per second (0 on failure).
double getNextRate(const SimulatorFixture &sim, int requests)
{
    netsnmp_session settings;
    snmp_sess_init(&settings);
    // The settings only point at these bytes, so the peer and community arrays are kept as named
    // locals for the whole function.
    const QByteArray peer = sim.target().toLatin1();
    settings.peername = const_cast<char *>(peer.constData());
    settings.version = SNMP_VERSION_2c;
    const QByteArray community = sim.readCommunity().toLatin1();
    settings.community = reinterpret_cast<u_char *>(const_cast<char *>(community.constData()));
    settings.community_len = size_t(community.size());
    // net-snmp counts the timeout in microseconds: two seconds per try, with one resend.
    settings.timeout = 2000000;
    settings.retries = 1;
    // A single-session handle; if it cannot be opened the rate is 0, like any other failure.
    void *session = snmp_sess_open(&settings);
    if (!session)
        return 0;
    // The current OID lives in this buffer; starting at the entry prefix makes the first get-next
    // return the table's first instance.
    oid name[MAX_OID_LEN];
    size_t length = OID_LENGTH(FdbEntry);
    std::copy(std::begin(FdbEntry), std::end(FdbEntry), name);
    QElapsedTimer timer;
    timer.start();
    int done = 0;
    for (; done < requests; ++done) {
        netsnmp_pdu *pdu = snmp_pdu_create(SNMP_MSG_GETNEXT);
        snmp_add_null_var(pdu, name, length);
        netsnmp_pdu *response = nullptr;
        // A failed exchange, a missing response or an error status ends the loop early, so done
        // stays below requests.
        if (snmp_sess_synch_response(session, pdu, &response) != STAT_SUCCESS || !response ||
            response->errstat != SNMP_ERR_NOERROR) {
            snmp_free_pdu(response);
            break;
        }
        const netsnmp_variable_list *vb = response->variables;
        // End of the MIB view, or a name outside the entry, restarts the walk. With 10000 rows of
        // three columns, 30000 requests read the table exactly once; with 100000 rows they read
        // only the first 30000 addresses.
        if (vb->type == SNMP_ENDOFMIBVIEW ||
            snmp_oidtree_compare(FdbEntry, OID_LENGTH(FdbEntry), vb->name, vb->name_length) != 0) {
            length = OID_LENGTH(FdbEntry); // past the table: start again
            std::copy(std::begin(FdbEntry), std::end(FdbEntry), name);
        } else {
            // Copying the returned name makes the next request continue from it.
            length = vb->name_length;
            std::copy(vb->name, vb->name + length, name);
        }
        snmp_free_pdu(response);
    }
    // The time is taken before the session is closed, so closing is not counted.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    snmp_sess_close(session);
    // 30000 requests in 6 s give 5000 a second, the target the footer prints.
    return done == requests ? requests / seconds : 0;
}

double toolSeconds(const QString &tool, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    const bool ok = SnmpTool::run(tool, arguments, 600000).ok();
    // A failed tool run yields -1, which appears as a negative number in its column.
    return ok ? double(timer.nsecsElapsed()) / 1e9 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qsr::CommandLine commandLine(QStringLiteral(
        "Measures how many get-next requests a second the switch simulator answers, one request in flight,\n"
        "walking forwarding tables of 10000 and 100000 entries."));
    if (const std::optional<int> status = commandLine.Parse(QCoreApplication::arguments()))
        return *status;
    commandLine.LimitArguments(0);
    if (commandLine.Failed())
        return qsr::CommandLine::UsageErrorStatus;
    QTemporaryDir home; // keep the client library away from any local net-snmp set-up
    qputenv("SNMPCONFPATH", home.path().toLocal8Bit());
    qputenv("SNMP_PERSISTENT_DIR", home.path().toLocal8Bit());
    qputenv("MIBS", "");
    // Warnings go to stderr; the handler is registered before init_snmp so that set-up messages
    // are included.
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_STDERR, LOG_WARNING);
    init_snmp("qsr-sim-bench");

    std::printf("switch simulator: get-next requests answered per second (one request in flight)\n");
    std::printf("%10s %12s %12s %14s %16s %16s\n", "fdb rows", "start (s)", "RSS (MiB)", "get-next/s", "snmpwalk (s)",
                "snmpbulkwalk (s)");
    for (const int rows : {10000, 100000}) {
        QElapsedTimer started;
        started.start();
        // Each size gets its own simulator, so the start column includes building a table of that
        // size.
        SimulatorFixture sim({QStringLiteral("--fdb-size"), QString::number(rows)});
        if (!sim.isRunning()) {
            std::printf("%10d  simulator did not start: %s\n", rows, qPrintable(sim.error()));
            continue;
        }
        const double startSeconds = double(started.nsecsElapsed()) / 1e9;
        const double rate = getNextRate(sim, 30000);
        const QStringList walkArguments = sim.communityArguments(QStringLiteral("2c"), sim.readCommunity()) +
                                          QStringList{QStringLiteral("1.3.6.1.2.1.17.4.3.1")};
        const double walk = toolSeconds(QStringLiteral("snmpwalk"), walkArguments);
        const double bulk = toolSeconds(QStringLiteral("snmpbulkwalk"), walkArguments);
        // The resident memory is the simulator's own, read by its pid after the walks; it is 0
        // when its status cannot be read.
        std::printf("%10d %12.2f %12.1f %14.0f %16.2f %16.2f\n", rows, startSeconds, qsr::bench::StatusMiB("VmRSS:", sim.pid()), rate, walk, bulk);
        std::fflush(stdout);
    }
    std::printf("(each walk reads the table's three columns: rows x 3 requests; the target is 5000 get-next/s)\n");
    // This uses the same application name as the earlier init_snmp.
    snmp_shutdown("qsr-sim-bench");
    return 0;
}
