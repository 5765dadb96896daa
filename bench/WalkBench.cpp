// Table walks of the access layer against the simulator's forwarding table,
// beside net-snmp's tools on the same table in the same run: one row per
// get-next (snmptable -CB; ReadNow and ReadAsync walks) and several rows per
// GETBULK (snmptable -Cr<n>, snmpbulkwalk -Cr<n>; the same walks with
// BulkWalk set, n being the max-repetitions they choose). Prints rows per
// second and the ratios the bulk walk aims at; passes or fails nothing.
#include "bench/ProcessMeasures.h"
#include "program/CommandLine.h"
#include "sim/ForwardingDatabase.h"
#include "snmp/DiDARURequest.h"
#include "snmp/SessionParameters.h"
#include "testbed/SimulatorFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using namespace qsr;

namespace {

// The three columns every walk of the access layer reads, ended by an empty entry.
const VariableDefinition FdbTable[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "Address", macaddress, readonly},
    {"1.3.6.1.2.1.17.4.3.1.2", "Port", integer, readonly},
    {"1.3.6.1.2.1.17.4.3.1.3", "Status", integer, readonly},
    {},
};

// Outcome of one walk: rows, wall-clock seconds and CPU seconds; rate is 0 when no time was
// measured, e.g. 10000 rows in 0.5 s gives 20000 rows/s.
struct Walk {
    int rows = 0;
    double seconds = 0;
    double cpuSeconds = -1; // of this process; none for the tools
    // Filled in by best, not by the walk functions.
    double simCpuSeconds = 0;
    double rate() const { return seconds > 0 ? rows / seconds : 0; }
};

// CPU time a process has had so far (the kernel's scheduler statistics).
double processCpuSeconds(qint64 pid)
{
    // Linux only: the first field of schedstat is the time spent on a CPU, in nanoseconds.
    QFile stat(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // An unreadable file gives 0, so the simulator's CPU time then shows as 0.
    return stat.readAll().split(' ').value(0).toDouble() / 1e9;
}

// Each walk builds its own request for the table, with get-next steps or, when bulk is set,
// GETBULK ones.
std::unique_ptr<DiDARURequest> fdbRequest(const test::SimulatorFixture &sim, bool bulk)
{
    auto r = std::make_unique<DiDARURequest>();
    r->Address = sim.address();
    r->Port = sim.port();
    r->Version = 1;
    r->ReadCommunity = sim.readCommunity();
    r->Timeout = 300;
    r->BulkWalk = bulk;
    r->Variables = DiDARUVarList(FdbTable, MVT_FMV, 1);
    return r;
}

// ReadNow(true) starts at the first row and ReadNow(false) moves on; each true return counts a
// row, and the walk ends at the first false.
Walk blockingWalk(const test::SimulatorFixture &sim, bool bulk)
{
    auto r = fdbRequest(sim, bulk);
    Walk w;
    const double cpu = bench::CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    for (bool first = true; r->ReadNow(first); first = false)
        ++w.rows;
    w.seconds = double(clock.nsecsElapsed()) / 1e9;
    w.cpuSeconds = bench::CpuSeconds() - cpu;
    return w;
}

Walk asyncWalk(const test::SimulatorFixture &sim, bool bulk)
{
    auto r = fdbRequest(sim, bulk);
    Walk w;
    bool finished = false;
    // An error, or the answer marked Finished, ends the walk without adding a row; any other
    // answer counts a row and asks for the next, so one exchange at a time is outstanding.
    DiDARURequest::Callback step = [&](void *, const DiDARUError &e, DiDARUVarList &) {
        if (e.Code != 0 || e.Finished) {
            finished = true;
            return;
        }
        ++w.rows;
        // step is captured by reference and stays alive because this function waits below until
        // finished is set.
        r->ReadAsync(step, nullptr, false);
    };
    const double cpu = bench::CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    r->ReadAsync(step, nullptr, true);
    // Answers arrive through the event loop, so nothing advances without this pump;
    // WaitForMoreEvents blocks instead of spinning.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    w.seconds = double(clock.nsecsElapsed()) / 1e9;
    w.cpuSeconds = bench::CpuSeconds() - cpu;
    return w;
}

// A net-snmp tool on the table; rows = output lines / linesPerRow.
Walk toolWalk(const test::SimulatorFixture &sim, const QString &program, const QStringList &options,
              const QString &object, int linesPerRow)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MIBS", "QSR-BENCH-FDB-MIB");
    env.insert("MIBDIRS", QStringLiteral(QSR_BENCH_MIBS));
    // net-snmp reads only the bench MIB and an empty temporary directory for configuration and
    // persistent files, so the user's own files play no part.
    QTemporaryDir conf;
    env.insert("SNMPCONFPATH", conf.path());
    env.insert("SNMP_PERSISTENT_DIR", conf.path());
    tool.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    // Version and community first, then the tool's options, then the agent and the object to walk.
    tool.start(program, QStringList{"-v2c", "-c", sim.readCommunity()} + options + QStringList{sim.target(), object});
    // Waits up to 600000 ms; cpuSeconds stays -1, so print shows no console CPU for the tools.
    tool.waitForFinished(600000);
    Walk w;
    w.seconds = double(clock.nsecsElapsed()) / 1e9;
    // snmptable without headers prints a line per row, snmpbulkwalk a line per variable: with 3
    // columns, 30000 lines make 10000 rows.
    w.rows = int(tool.readAllStandardOutput().count('\n')) / linesPerRow;
    return w;
}

// The fastest of runs walks (the one least disturbed by the machine's other
// work), with the simulator's CPU time during it.
Walk best(int runs, const test::SimulatorFixture &sim, const std::function<Walk()> &walk)
{
    Walk fastest;
    for (int i = 0; i < runs; ++i) {
        // The simulator's CPU time is read before and after each run, so the difference belongs to
        // that run alone.
        const double simCpu = processCpuSeconds(sim.pid());
        Walk w = walk();
        w.simCpuSeconds = processCpuSeconds(sim.pid()) - simCpu;
        // The first run seeds fastest; a later one replaces it only when strictly faster.
        if (i == 0 || w.seconds < fastest.seconds)
            fastest = w;
    }
    return fastest;
}

void print(const QString &what, const Walk &w)
{
    std::printf("%-34s %7d rows %8.3f s %9.0f rows/s", qPrintable(what), w.rows, w.seconds, w.rate());
    std::printf("   CPU: simulator %.3f s", w.simCpuSeconds);
    // Only walks in this process have console CPU; the tools' -1 leaves it out.
    if (w.cpuSeconds >= 0)
        std::printf(", console %.3f s", w.cpuSeconds);
    std::printf("\n");
}

// 0 when either time is 0; e.g. 0.8 s over 1.0 s gives 0.80.
double ratio(const Walk &a, const Walk &b)
{
    return a.seconds > 0 && b.seconds > 0 ? a.seconds / b.seconds : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CommandLine commandLine(QStringLiteral(
        "Walks the switch simulator's forwarding table one row per get-next and with GETBULK, blocking and\n"
        "through the event pump, beside net-snmp's snmptable and snmpbulkwalk; prints rows per second."));
    commandLine.Parser().addPositionalArgument(QStringLiteral("entries"),
                                               QStringLiteral("Entries of the forwarding table (default 10000)."),
                                               QStringLiteral("[entries"));
    commandLine.Parser().addPositionalArgument(QStringLiteral("runs"),
                                               QStringLiteral("Runs of each walk; the fastest counts (default 3)."),
                                               QStringLiteral("[runs]]"));
    if (const std::optional<int> status = commandLine.Parse(QCoreApplication::arguments()))
        return *status;
    commandLine.LimitArguments(2);
    const QStringList given = commandLine.Parser().positionalArguments();
    // entries may be 0 up to the simulator's maximum; runs is 1 to 1000, so best always makes at
    // least one run.
    const int size = commandLine.Number(QStringLiteral("entries"), given.value(0, QStringLiteral("10000")), 0,
                                        sim::MaxForwardingEntries);
    const int runs = commandLine.Number(QStringLiteral("runs"), given.value(1, QStringLiteral("3")), 1, 1000);
    if (commandLine.Failed())
        return CommandLine::UsageErrorStatus;
    // The directory lives until main returns; the session is opened with it.
    QTemporaryDir boots;
    OpenSnmpSession(boots.path());
    // If the simulator fails to start, its error is printed and the bench exits with 1.
    test::SimulatorFixture sim({"--fdb-size", QString::number(size)});
    if (!sim.isRunning()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }
    // The tools get the max-repetitions the access layer chooses, so every bulk walk uses the same
    // n.
    const int n = fdbRequest(sim, true)->BulkRepetitions();
    const QString table = QStringLiteral("QSR-BENCH-FDB-MIB::dot1dTpFdbTable");
    // Numeric indexes: snmptable compares their printed forms, and a MAC
    // address printed as text would not look increasing.
    const QStringList csv{"-Ob", "-Cf", ",", "-CH"};
    const QString repetitions = QString::number(n);
    std::printf("Walk of the forwarding table (%d entries, 3 columns) over SNMPv2c, fastest of %d runs; "
                "GETBULK max-repetitions %d\n",
                size, runs, n);

    std::printf("one row per get-next:\n");
    // The get-next walks: snmptable -CB, then the access layer's blocking and pumped walks without
    // BulkWalk.
    const Walk snmptable = best(runs, sim, [&] { return toolWalk(sim, "snmptable", QStringList{"-CB"} + csv, table, 1); });
    print("  snmptable -CB", snmptable);
    const Walk now = best(runs, sim, [&] { return blockingWalk(sim, false); });
    print("  ReadNow walk", now);
    const Walk async = best(runs, sim, [&] { return asyncWalk(sim, false); });
    print("  ReadAsync walk (event pump)", async);

    std::printf("several rows per GETBULK:\n");
    const Walk bulkTable =
        best(runs, sim, [&] { return toolWalk(sim, "snmptable", QStringList{"-Cr", repetitions} + csv, table, 1); });
    print("  snmptable -Cr" + repetitions, bulkTable);
    const Walk bulkWalk = best(runs, sim, [&] {
        // snmpbulkwalk walks the table entry's numeric OID and prints numeric OIDs, one line per
        // column value, so 3 lines a row.
        return toolWalk(sim, "snmpbulkwalk", {"-Cr" + repetitions, "-On"}, "1.3.6.1.2.1.17.4.3.1", 3);
    });
    print("  snmpbulkwalk -Cr" + repetitions, bulkWalk);
    const Walk bulkNow = best(runs, sim, [&] { return blockingWalk(sim, true); });
    print("  ReadNow bulk walk", bulkNow);
    const Walk bulkAsync = best(runs, sim, [&] { return asyncWalk(sim, true); });
    print("  ReadAsync bulk walk (event pump)", bulkAsync);

    // Below 1.0 the pumped bulk walk took less time than snmptable -Cr with the same n.
    std::printf("time of the bulk walk through the pump / snmptable -Cr%d: %.2f (goal at most 1.0)\n", n,
                ratio(bulkAsync, bulkTable));
    std::printf("time of the bulk walk through the pump / snmpbulkwalk -Cr%d: %.2f\n", n, ratio(bulkAsync, bulkWalk));
    // Get-next time over bulk time: e.g. 4.0 s against 0.8 s prints 5.0.
    std::printf("get-next walk / bulk walk, through the pump: %.1f times the time (goal at least 4)\n",
                ratio(async, bulkAsync));
    std::printf("get-next walk / bulk walk, blocking: %.1f times the time\n", ratio(now, bulkNow));
    // Returns 0 whatever the numbers show.
    return 0;
}
