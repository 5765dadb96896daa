// The "Forwarding Table" window against the simulator's forwarding table,
// beside `snmptable -CB` on the same table in the same run: the time from
// "Refresh" to the last row shown (and its ratio to snmptable's time), the
// longest time the event loop was blocked during that walk, and the
// process's resident memory with the table shown, and how long sorting the
// shown table by a column and selecting a row take, each until painted.
// Each table size is measured
// in a process of its own, so that one size's memory does not count for the
// next. Prints figures only.
//
//   forwarding_window_bench [--runs N] [entries...]   (defaults: 3 runs; 10000 and 50000 entries)
#include "bench/ProcessMeasures.h"
#include "binding/DiDARURequest2Edits.h"
#include "features/TForwarding_Table.h"
#include "program/CommandLine.h"
#include "sim/ForwardingDatabase.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "testbed/SimulatorFixture.h"
#include "testbed/SnmpTool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <vector>

using namespace qsr;

namespace {

// The longest gap between the ticks of a 5 ms timer: how long the event loop
// was kept from handling events, in wall-clock time and in the CPU time of
// this thread (which leaves out the time a loaded machine kept it waiting).
class BlockWatch : public QObject {
public:
    struct Gaps {
        double wallMs = 0;
        double cpuMs = 0;
    };

    BlockWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
    }
    void Start()
    {
        m_gaps = {};
        m_sinceTick.start();
        m_cpuAtTick = threadCpuNs();
        m_timer.start();
    }
    Gaps Stop()
    {
        m_timer.stop();
        Tick();
        return m_gaps;
    }

private:
    static qint64 threadCpuNs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    void Tick()
    {
        const qint64 cpu = threadCpuNs();
        m_gaps.wallMs = std::max(m_gaps.wallMs, double(m_sinceTick.nsecsElapsed()) / 1e6);
        m_gaps.cpuMs = std::max(m_gaps.cpuMs, double(cpu - m_cpuAtTick) / 1e6);
        m_sinceTick.start();
        m_cpuAtTick = cpu;
    }

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_cpuAtTick = 0;
    Gaps m_gaps;
};

// Waits until the binding's next read has ended (the window's first read
// starts from the event loop once it is shown); false when it failed.
bool awaitRead(DiDARURequest2Edits &binding)
{
    bool done = false;
    bool ok = false;
    binding.OnGetDone = [&](DiDARURequest2Controls &, const DiDARUError &outcome) {
        done = true;
        ok = outcome.Code == 0;
    };
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    binding.OnGetDone = nullptr;
    return ok;
}

struct ToolWalk {
    int rows = 0;
    double seconds = 0;
};

// snmptable -CB (get-next, one row per request) on the simulator's forwarding
// table, with its indexes numeric so that snmptable sees them increase.
ToolWalk snmptable(const test::SimulatorFixture &sim)
{
    QElapsedTimer clock;
    clock.start();
    const test::ToolResult r = test::SnmpTool::run(
        QStringLiteral("snmptable"), {"-M", QStringLiteral(QSR_BENCH_MIBS), "-m", "QSR-BENCH-FDB-MIB", "-v2c", "-c",
                                      sim.readCommunity(), "-CB", "-Ob", "-Cf", ",", "-CH", sim.target(),
                                      "QSR-BENCH-FDB-MIB::dot1dTpFdbTable"},
        600000);
    return {int(r.out.count('\n')), double(clock.nsecsElapsed()) / 1e9};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int measure(int size, int runs)
{
    test::SimulatorFixture sim({"--fdb-size", QString::number(size)});
    if (!sim.isRunning()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }
    QTemporaryDir boots;
    OpenSnmpSession(boots.path()); // sets the session records to their defaults
    SessionDevice.Address = sim.address();
    SessionDevice.Port = sim.port();
    SessionSecurity.Version = 1;
    SessionSecurity.ReadCommunity = sim.readCommunity();

    const double idleMiB = bench::StatusMiB("VmRSS:");
    auto *window = new TForwarding_Table(nullptr);
    window->show();
    if (!awaitRead(*window->Binding())) {
        std::fprintf(stderr, "first read: %s\n", qPrintable(window->StatusPanel->text()));
        return 1;
    }
    // Turns of snmptable and of Refresh over the table already shown, as the
    // user presses it; the medians compare them, so that the load of the
    // machine weighs on both alike.
    std::vector<double> references, refreshes, referenceCpu, refreshCpu;
    BlockWatch::Gaps blocked;
    int referenceRows = 0;
    bool ok = true;
    for (int run = 0; run < runs && ok; ++run) {
        const double childCpu = bench::CpuSeconds(RUSAGE_CHILDREN);
        const ToolWalk reference = snmptable(sim);
        references.push_back(reference.seconds);
        referenceCpu.push_back(bench::CpuSeconds(RUSAGE_CHILDREN) - childCpu);
        const double ownCpu = bench::CpuSeconds(RUSAGE_SELF);
        referenceRows = reference.rows;
        BlockWatch watch;
        watch.Start();
        QElapsedTimer clock;
        clock.start();
        window->BT_Get->click();
        ok = awaitRead(*window->Binding());
        QCoreApplication::processEvents(); // the last row painted
        refreshes.push_back(double(clock.nsecsElapsed()) / 1e9);
        refreshCpu.push_back(bench::CpuSeconds(RUSAGE_SELF) - ownCpu);
        const BlockWatch::Gaps gaps = watch.Stop();
        blocked.wallMs = std::max(blocked.wallMs, gaps.wallMs);
        blocked.cpuMs = std::max(blocked.cpuMs, gaps.cpuMs);
    }
    if (!ok)
        std::fprintf(stderr, "refresh: %s\n", qPrintable(window->StatusPanel->text()));
    // Sorting as a click on a caption does, and selecting a row in the middle.
    QTreeWidget *list = window->LV_Forwarding;
    auto timed = [](const std::function<void()> &action) {
        QElapsedTimer clock;
        clock.start();
        action();
        QCoreApplication::processEvents();
        return double(clock.nsecsElapsed()) / 1e6;
    };
    const double sortPortMs = timed([list] { list->header()->setSortIndicator(1, Qt::DescendingOrder); });
    const double sortAddressMs = timed([list] { list->header()->setSortIndicator(0, Qt::AscendingOrder); });
    const double selectMs = timed([list] { list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() / 2)); });
    const double reference = median(references);
    const double refresh = median(refreshes);
    const int rows = window->LV_Forwarding->topLevelItemCount();
    std::printf("%6d entries, median of %d: snmptable -CB %6d rows %7.3f s | window Refresh %6d rows %7.3f s, "
                "ratio %.2f (goal <= 1.0) | longest event-loop block %5.1f ms, %5.1f ms of its CPU time (goal < 50) "
                "| resident %6.1f MiB (%.1f before the window, peak %.1f; goal < 150 at 50,000) | CPU per row: "
                "window %.1f us, snmptable %.1f us | sort by port %.0f ms, by address %.0f ms, select a row %.1f ms\n",
                size, int(references.size()), referenceRows, reference, rows, refresh,
                reference > 0 ? refresh / reference : 0, blocked.wallMs, blocked.cpuMs, bench::StatusMiB("VmRSS:"), idleMiB,
                bench::StatusMiB("VmHWM:"), rows ? median(refreshCpu) * 1e6 / rows : 0,
                referenceRows ? median(referenceCpu) * 1e6 / referenceRows : 0, sortPortMs, sortAddressMs, selectMs);
    std::fflush(stdout);
    delete window;
    SnmpEngine::Shutdown();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    CommandLine commandLine(QStringLiteral(
        "Opens the \"Forwarding Table\" window against the switch simulator and presses \"Refresh\" in turns\n"
        "with snmptable -CB on the same table; each size is measured in a process of its own."));
    commandLine.Parser().addOption({QStringLiteral("runs"), QStringLiteral("Refreshes timed per size (default 3)."),
                                    QStringLiteral("n"), QStringLiteral("3")});
    commandLine.Parser().addPositionalArgument(QStringLiteral("entries"),
                                               QStringLiteral("Forwarding table sizes (default 10000 and 50000)."),
                                               QStringLiteral("[entries...]"));
    if (const std::optional<int> status = commandLine.Parse(CommandLine::Arguments(argc, argv)))
        return *status;
    const int runs = commandLine.OptionNumber(QStringLiteral("runs"), 1, 1000);
    QStringList args = commandLine.Parser().positionalArguments();
    for (const QString &size : args)
        commandLine.Number(QStringLiteral("entries"), size, 0, sim::MaxForwardingEntries);
    if (commandLine.Failed())
        return CommandLine::UsageErrorStatus;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (args.size() == 1) {
        try {
            return measure(args.front().toInt(), runs);
        } catch (const DiDARUException &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
            return 1;
        }
    }
    if (args.isEmpty())
        args = {QStringLiteral("10000"), QStringLiteral("50000")};
    std::printf("\"Forwarding Table\" window, time from Refresh to the last row shown:\n");
    std::fflush(stdout);
    int failures = 0;
    for (const QString &size : args) {
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedChannels);
        one.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--runs"), QString::number(runs), size});
        one.waitForFinished(-1);
        failures += one.exitCode() != 0;
    }
    return failures ? 1 : 0;
}
