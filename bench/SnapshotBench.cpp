// A full configuration snapshot of the simulator's default configuration
// beside net-snmp's snmpwalk (and snmpbulkwalk, with the bulk setting on) of
// the same subtrees, one walk per table or group of scalars as a backup script
// would run them, in the same run. Prints objects, rows, seconds and the
// ratios the snapshot aims at; passes or fails nothing.
#include "bench/ProcessMeasures.h"
#include "program/CommandLine.h"
#include "snapshot/SnapshotReader.h"
#include "snapshot/SnapshotScope.h"
#include "snmp/SessionParameters.h"
#include "snmp/ValueText.h"
#include "testbed/SimulatorFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using namespace qsr;

namespace {

// One measurement. For the tool runs, rows stays 0, and print then leaves that column blank.
struct Run {
    int objects = 0;
    int rows = 0;
    double seconds = 0;
    double cpuSeconds = -1; // of this process; none for the tools
};

// The subtree of each table a snapshot reads: the longest common prefix of
// its objects' OIDs.
QStringList subtrees(const SnapshotScope &scope)
{
    QStringList roots;
    for (const SnapshotTable &table : scope.Tables()) {
        // The common prefix starts as the first column's OID and can only shrink as the other
        // columns are compared.
        std::vector<uint32_t> common = *ValueText::OidFromText(table.columns.front().oid);
        for (const SnapshotColumn &column : table.columns) {
            const std::vector<uint32_t> ids = *ValueText::OidFromText(column.oid);
            size_t n = 0;
            // Arcs are compared up to the shorter OID. For example, the columns
            // 1.3.6.1.2.1.17.4.3.1.1 and 1.3.6.1.2.1.17.4.3.1.2 leave 1.3.6.1.2.1.17.4.3.1.
            while (n < common.size() && n < ids.size() && common[n] == ids[n])
                ++n;
            common.resize(n);
        }
        // A table's single column stands for the table's entry.
        if (table.columns.size() == 1)
            common.pop_back();
        roots << ValueText::OidToText(common);
    }
    return roots;
}

Run snapshot(const SnapshotScope &scope)
{
    // This is the CPU time of this process alone, so the simulator's work on the same requests is
    // not in the figure.
    const double cpu = bench::CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    // The read is synchronous; the clock is read only after it returns, so the time covers the
    // whole snapshot.
    const SnapshotReader::Outcome outcome = SnapshotReader::ReadNow(scope, QStringLiteral("snapshot_bench"));
    Run r;
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    r.cpuSeconds = bench::CpuSeconds() - cpu;
    // On failure the times are still returned, but the objects and rows stay 0.
    if (!outcome.snapshot) {
        std::fprintf(stderr, "snapshot: %s\n", qPrintable(outcome.error));
        return r;
    }
    r.objects = outcome.snapshot->ObjectCount();
    r.rows = outcome.snapshot->RowCount();
    return r;
}

// One tool run per subtree; objects = lines printed.
Run toolWalks(const test::SimulatorFixture &sim, const QString &program, const QStringList &roots)
{
    // Every tool process gets the same private configuration and persistent directory, which lives
    // until all subtrees are walked.
    QTemporaryDir conf;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MIBS", "");
    env.insert("SNMPCONFPATH", conf.path());
    env.insert("SNMP_PERSISTENT_DIR", conf.path());
    Run r;
    QElapsedTimer clock;
    clock.start();
    for (const QString &root : roots) {
        QProcess tool;
        tool.setProcessEnvironment(env);
        // -On prints numeric OIDs and -Oq prints one short line per object, which makes counting
        // newlines count objects.
        tool.start(program, {"-v2c", "-c", sim.readCommunity(), "-On", "-Oq", sim.target(), root});
        tool.waitForFinished(600000);
        r.objects += int(tool.readAllStandardOutput().count('\n'));
    }
    // The seconds cover every subtree's run, process start-up included, as a script running the
    // tools one after another would spend.
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    return r;
}

// The first run seeds the fastest, and later runs replace it only when strictly faster; main
// limits runs to 1..100, so at least one run is always kept.
Run best(int runs, const std::function<Run()> &run)
{
    Run fastest;
    for (int i = 0; i < runs; ++i) {
        const Run r = run();
        if (i == 0 || r.seconds < fastest.seconds)
            fastest = r;
    }
    return fastest;
}

void print(const char *what, const Run &r)
{
    std::printf("  %-30s %6d objects", what, r.objects);
    if (r.rows > 0)
        std::printf(" %5d rows", r.rows);
    else
        std::printf("           ");
    std::printf(" %8.3f s", r.seconds);
    if (r.cpuSeconds >= 0)
        std::printf("   CPU %.3f s", r.cpuSeconds);
    std::printf("\n");
}

double ratio(const Run &a, const Run &b)
{
    // If either time is 0 the result is 0 rather than a division by zero; for example, 1.8 s
    // against 1.5 s gives 1.20, the goal's limit.
    return a.seconds > 0 && b.seconds > 0 ? a.seconds / b.seconds : 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList arguments = CommandLine::Arguments(argc, argv);
    QCoreApplication app(argc, argv);
    CommandLine commandLine(QStringLiteral(
        "Takes a full configuration snapshot of the switch simulator beside snmpwalk and snmpbulkwalk of the\n"
        "same subtrees; prints objects, rows, seconds and the ratios."));
    commandLine.Parser().addPositionalArgument(QStringLiteral("runs"),
                                               QStringLiteral("Runs of each read; the fastest counts (default 3)."),
                                               QStringLiteral("[runs]"));
    if (const std::optional<int> status = commandLine.Parse(arguments))
        return *status;
    commandLine.LimitArguments(1);
    // There can be at most one positional argument, which defaults to 3 and must lie within
    // 1..100.
    const int runs = commandLine.Number(QStringLiteral("runs"),
                                       commandLine.Parser().positionalArguments().value(0, QStringLiteral("3")), 1, 100);
    if (commandLine.Failed())
        return CommandLine::UsageErrorStatus;

    QTemporaryDir boots;
    OpenSnmpSession(boots.path());
    test::SimulatorFixture sim;
    if (!sim.isRunning()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }
    // The snapshot reader takes its target and read community from these session records, and it
    // uses the same community that the tools pass with -c.
    SessionDevice = {sim.address(), sim.port()};
    SessionSecurity.Version = 1;
    SessionSecurity.ReadCommunity = sim.readCommunity();

    const SnapshotScope &scope = SnapshotScope::Catalog();
    const QStringList roots = subtrees(scope);
    std::printf("Full snapshot of the simulator's default configuration over SNMPv2c, fastest of %d runs; "
                "the tools walk the %lld subtrees of its %zu tables, one run each\n",
                runs, qsizetype(roots.size()), scope.Tables().size());

    std::printf("one row per get-next:\n");
    // SessionBulkWalk is read by each snapshot, so the get-next pass must finish before it is
    // switched on for the GETBULK pass.
    SessionBulkWalk = false;
    const Run next = best(runs, [&] { return snapshot(scope); });
    print("snapshot", next);
    const Run walk = best(runs, [&] { return toolWalks(sim, QStringLiteral("snmpwalk"), roots); });
    print("snmpwalk", walk);

    std::printf("GETBULK (BulkWalk=1):\n");
    SessionBulkWalk = true;
    const Run bulk = best(runs, [&] { return snapshot(scope); });
    print("snapshot", bulk);
    const Run bulkWalk = best(runs, [&] { return toolWalks(sim, QStringLiteral("snmpbulkwalk"), roots); });
    print("snmpbulkwalk", bulkWalk);

    std::printf("snapshot / snmpwalk: %.2f of the time (goal at most 1.2)\n", ratio(next, walk));
    std::printf("bulk snapshot / snmpbulkwalk: %.2f of the time (goal at most 1.2)\n", ratio(bulk, bulkWalk));
    return 0;
}
