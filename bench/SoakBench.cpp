// A long run of the console against the simulator: the main window polls the
// front-panel LEDs every 3 seconds while a table page walks the forwarding
// table again and again. Prints the resident memory and the open file
// descriptors of the console and of the simulator at the start and at the
// end, and the walks done. With --check it also fails (exit status 3) when
// the descriptors of either grew or its resident memory grew by more than
// --max-growth MiB: the short soak of CI.
//
//   soak_bench [--seconds N (default 600)] [--fdb-size N (default 1000)] [--check [--max-growth MiB (default 16)]]
#include "bench/ConsoleHarness.h"
#include "bench/ProcessMeasures.h"
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "program/CommandLine.h"
#include "sim/ForwardingDatabase.h"
#include "snmp/ErrorCatalog.h"
#include "testbed/SimulatorFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <unistd.h>

using namespace qsr;

namespace {

// Resident memory (MiB) and open descriptors of a process.
struct Footprint {
    double residentMiB = 0;
    int descriptors = 0;
};

Footprint footprintOf(qint64 pid)
{
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    Footprint f;
    f.residentMiB = bench::StatusMiB("VmRSS:", pid);
    f.descriptors = int(QDir(proc + QStringLiteral("fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
    return f;
}

void print(const char *when, const Footprint &console, const Footprint &simulator)
{
    std::printf("%-5s console %7.1f MiB resident, %3d descriptors; simulator %7.1f MiB resident, %3d descriptors\n",
                when, console.residentMiB, console.descriptors, simulator.residentMiB, simulator.descriptors);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    CommandLine commandLine(QStringLiteral(
        "Runs the console against the switch simulator, polling the LEDs while a table page walks the\n"
        "forwarding table again and again; prints memory and open descriptors at the start and the end."));
    commandLine.Parser().addOptions({{QStringLiteral("seconds"), QStringLiteral("Length of the run (default 600)."),
                                      QStringLiteral("s"), QStringLiteral("600")},
                                     {QStringLiteral("fdb-size"),
                                      QStringLiteral("Rows of the forwarding table walked (default 1000)."),
                                      QStringLiteral("rows"), QStringLiteral("1000")},
                                     {QStringLiteral("check"),
                                      QStringLiteral("Fails (status 3) when descriptors or resident memory grew.")},
                                     {QStringLiteral("max-growth"),
                                      QStringLiteral("Resident memory growth allowed with --check (default 16)."),
                                      QStringLiteral("MiB"), QStringLiteral("16")}});
    if (const std::optional<int> status = commandLine.Parse(CommandLine::Arguments(argc, argv)))
        return *status;
    const int seconds = commandLine.OptionNumber(QStringLiteral("seconds"), 1, 7 * 86400);
    const int rows = commandLine.OptionNumber(QStringLiteral("fdb-size"), 0, sim::MaxForwardingEntries);
    const int allowed = commandLine.OptionNumber(QStringLiteral("max-growth"), 0, 1 << 20);
    const bool check = commandLine.Parser().isSet(QStringLiteral("check"));
    if (commandLine.Failed())
        return CommandLine::UsageErrorStatus;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    test::SimulatorFixture sim({QStringLiteral("--fdb-size"), QString::number(rows)});
    if (!sim.isRunning()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }
    try {
        bench::ConsoleWindow console(sim.port());
        console.Form().show();

        // The table page: a list view bound to the forwarding table and its
        // message memo, read again as soon as a walk ends.
        QWidget page;
        auto *rows = new QTreeWidget(&page);
        auto *memo = new QPlainTextEdit(&page);
        DiDARURequest2Edits table(&page);
        table.Request.Variables = DiDARUVarList(FindVariableTable("ForwardingTableVars"), MVT_UMV, 1);
        table.BindListView(rows, false);
        table.SetStatusTarget(memo);
        int walks = 0, failed = 0, lastRows = 0;
        bool running = true;
        table.OnGetDone = [&](DiDARURequest2Controls &, const DiDARUError &error) {
            ++walks;
            failed += error.Code != 0;
            lastRows = rows->topLevelItemCount();
            if (running)
                QTimer::singleShot(0, &page, [&] { table.Read(); });
        };
        table.Read();
        bench::Run(5000); // the first LEDs and walks
        const Footprint consoleStart = footprintOf(getpid()), simStart = footprintOf(sim.pid());
        print("start", consoleStart, simStart);
        const int walksBefore = walks;
        QElapsedTimer clock;
        clock.start();
        bench::Run(seconds * 1000);
        running = false;
        const double elapsed = double(clock.elapsed()) / 1000;
        QElapsedTimer wait;
        wait.start();
        while (table.Busy() && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const Footprint consoleEnd = footprintOf(getpid()), simEnd = footprintOf(sim.pid());
        print("end", consoleEnd, simEnd);
        std::printf("%.0f s: %d walks of %d rows (%.2f walks/s), %d failed\n", elapsed, walks - walksBefore, lastRows,
                    (walks - walksBefore) / elapsed, failed);
        console.Form().hide();
        const auto grew = [allowed](const Footprint &start, const Footprint &end) {
            return end.descriptors > start.descriptors || end.residentMiB - start.residentMiB > allowed;
        };
        if (check &&
            (grew(consoleStart, consoleEnd) || grew(simStart, simEnd) || walks == walksBefore)) {
            std::fprintf(stderr, "soak check failed: descriptors or resident memory grew (more than %d MiB), "
                                 "or no walk ended\n", allowed);
            return 3;
        }
    } catch (const DiDARUException &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
