// The console's reads over a slow link: the simulator sends every answer a
// round trip late (--delay), and each read below is timed and its request
// messages counted as the engine sends them (first sends, resends and
// probes), beside its floor (messages × round trip) and, for table walks,
// beside snmpbulkwalk at the same max-repetitions on the same table:
//
//   - a generic editor window's first read (the catalog's editor page with
//     the most scalars), from show() to its status line;
//   - the "Forwarding Table" window of each size, with get-next and with
//     GETBULK, from opening to the last row;
//   - the access layer's walk of the forwarding table through the pump;
//   - the front panel's start-up reads up to its first LEDs, and one poll;
//   - the main window with the switch unreachable: time from the start of
//     the process to its first paint (in a process of its own).
//
// Prints figures and the goals they are held against; passes or fails nothing.
//
//   slow_link_bench [--delays 10,50] [--sizes 500,5000] [--no-get-next]
#include "bench/ConsoleHarness.h"
#include "binding/DiDARURequest2Edits.h"
#include "opener/FeatureWindow.h"
#include "configwin/TConfigForm.h"
#include "features/TForwarding_Table.h"
#include "panel/TQSR7110FPanelForm.h"
#include "program/CommandLine.h"
#include "sim/ForwardingDatabase.h"
#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "testbed/SimulatorFixture.h"
#include "testbed/SnmpTool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUdpSocket>
#include <cstdio>
#include <functional>
#include <optional>

using namespace qsr;

namespace {

QElapsedTimer processClock; // started first thing in main

// The forwarding table's three columns, as snmpbulkwalk reads them.
const VariableDefinition FdbTable[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "Address", macaddress, readonly},
    {"1.3.6.1.2.1.17.4.3.1.2", "Port", integer, readonly},
    {"1.3.6.1.2.1.17.4.3.1.3", "Status", integer, readonly},
    {},
};
constexpr const char *FdbEntry = "1.3.6.1.2.1.17.4.3.1";

// One measured read.
struct Figure {
    double seconds = 0;
    int messages = 0;
    int rows = 0;
    int repetitions = 0;              // of its GETBULK requests; 0 for none
    std::optional<double> reference; // snmpbulkwalk's seconds at the same max-repetitions
};

class Link {
public:
    Link(const test::SimulatorFixture &sim, int delayMs) : m_sim(sim), m_delayMs(delayMs) {}

    double RoundTrip() const { return m_delayMs / 1000.0; }
    const test::SimulatorFixture &Sim() const { return m_sim; }

    // Points the session records at the simulator; bulk: table walks use GETBULK.
    void UseSession(bool bulk) const
    {
        SessionDevice.Address = m_sim.address();
        SessionDevice.Port = m_sim.port();
        SessionSecurity.Version = 1;
        SessionSecurity.ReadCommunity = m_sim.readCommunity();
        SessionSecurity.WriteCommunity = m_sim.writeCommunity();
        SessionBulkWalk = bulk;
    }

    // Runs read (which returns once its read has ended) and counts the messages sent meanwhile.
    Figure Measure(const std::function<void(Figure &)> &read) const
    {
        Figure f;
        const int sent = SnmpEngine::Instance()->SentMessages();
        QElapsedTimer clock;
        clock.start();
        read(f);
        f.seconds = double(clock.nsecsElapsed()) / 1e9;
        f.messages = SnmpEngine::Instance()->SentMessages() - sent;
        return f;
    }

    // snmpbulkwalk of the forwarding table's entry at that many repetitions.
    double BulkWalkTool(int repetitions) const
    {
        QElapsedTimer clock;
        clock.start();
        test::SnmpTool::run(QStringLiteral("snmpbulkwalk"),
                            {"-v2c", "-c", m_sim.readCommunity(), "-On", "-Cr" + QString::number(repetitions),
                             m_sim.target(), FdbEntry},
                            600000);
        return double(clock.nsecsElapsed()) / 1e9;
    }

private:
    const test::SimulatorFixture &m_sim;
    int m_delayMs;
};

// Runs the event loop until done() holds, for five minutes at most.
void await(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

void printHeader(int delayMs)
{
    std::printf("\nround trip %d ms (simulator --delay %d)\n", delayMs, delayMs);
    std::printf("  %-46s %9s %9s %9s %14s %8s %14s\n", "read", "wall s", "messages", "floor s", "wall-floor RTT",
                "rows", "snmpbulkwalk s");
}

void print(const Link &link, const QString &what, const Figure &f)
{
    const double floor = f.messages * link.RoundTrip();
    std::printf("  %-46s %9.3f %9d %9.3f %14.2f %8d", qPrintable(what), f.seconds, f.messages, floor,
                (f.seconds - floor) / link.RoundTrip(), f.rows);
    if (f.reference)
        std::printf(" %8.3f (-Cr%d) ratio %.2f", *f.reference, f.repetitions, f.seconds / *f.reference);
    std::printf("\n");
    std::fflush(stdout);
}

// The catalog's single editor page with the most readable scalars.
const CatalogEntry &largestEditor()
{
    const CatalogEntry *best = nullptr;
    int bestCount = -1;
    for (const CatalogEntry &entry : FeatureCatalog()) {
        if (entry.kind != EntryKind::Editor)
            continue;
        const DiDARUVarList list(entry.pages[0].variables, entry.pages[0].listKind, entry.pages[0].keyCount);
        int readable = 0;
        for (int i = 0; i < list.Count(); ++i)
            readable += list.IsReadable(i);
        if (readable > bestCount) {
            best = &entry;
            bestCount = readable;
        }
    }
    return *best;
}

Figure editorFirstRead(const Link &link, const CatalogEntry &entry)
{
    link.UseSession(false);
    std::unique_ptr<TConfigForm> form(FeatureWindow(nullptr, QStringLiteral("127.0.0.1")).Build(entry));
    bool done = false;
    form->PageBindings.front()->OnGetDone = [&](DiDARURequest2Controls &, const DiDARUError &) { done = true; };
    return link.Measure([&](Figure &) {
        form->show();
        await([&] { return done; });
    });
}

Figure forwardingWindow(const Link &link, bool bulk)
{
    link.UseSession(bulk);
    Figure f = link.Measure([&](Figure &figure) {
        auto window = std::make_unique<TForwarding_Table>(nullptr);
        bool done = false;
        window->Binding()->OnGetDone = [&](DiDARURequest2Controls &, const DiDARUError &) { done = true; };
        window->show();
        await([&] { return done; }); // the first read starts once the window is shown
        QCoreApplication::processEvents(); // the last rows painted
        figure.rows = window->LV_Forwarding->topLevelItemCount();
        if (bulk)
            figure.repetitions = window->Binding()->Request.BulkRepetitions();
    });
    if (bulk)
        f.reference = link.BulkWalkTool(f.repetitions);
    return f;
}

Figure accessLayerWalk(const Link &link, bool bulk)
{
    link.UseSession(bulk);
    DiDARURequest r;
    r.Variables = DiDARUVarList(FdbTable, MVT_FMV, 1);
    r.BulkWalk = bulk;
    Figure f = link.Measure([&](Figure &figure) {
        bool finished = false;
        DiDARURequest::Callback step = [&](void *, const DiDARUError &e, DiDARUVarList &) {
            if (e.Code != 0 || e.Finished) {
                finished = true;
                return;
            }
            ++figure.rows;
            r.ReadAsync(step, nullptr, false);
        };
        r.ReadAsync(step, nullptr, true);
        await([&] { return finished; });
    });
    if (bulk) {
        f.repetitions = r.BulkRepetitions();
        f.reference = link.BulkWalkTool(f.repetitions);
    }
    return f;
}

// The front panel's start-up reads up to the first LEDs, then one poll.
std::pair<Figure, Figure> frontPanel(const Link &link)
{
    link.UseSession(false);
    QWidget host;
    auto *bar = new QStatusBar(&host);
    auto *panelLabel = new QLabel(bar);
    TQSR7110FPanelForm *panel = nullptr;
    const Figure startUp = link.Measure([&](Figure &) {
        panel = new TQSR7110FPanelForm(&host, bar, panelLabel, QStringLiteral("127.0.0.1"));
        host.show();
        panel->show();
        await([&] { return bar->currentMessage().startsWith(QLatin1String("Get:")); });
    });
    const Figure poll = link.Measure([&](Figure &) {
        bool done = false;
        panel->LedBinding()->OnGetDone = [&](DiDARURequest2Controls &, const DiDARUError &) { done = true; };
        panel->LedBinding()->Read();
        await([&] { return done; });
    });
    delete panel;
    return {startUp, poll};
}

void measureDelay(int delayMs, const QList<int> &sizes, bool getNext)
{
    printHeader(delayMs);
    for (int size : sizes) {
        test::SimulatorFixture sim({"--delay", QString::number(delayMs), "--fdb-size", QString::number(size)});
        if (!sim.isRunning()) {
            std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
            return;
        }
        const Link link(sim, delayMs);
        if (size == sizes.front()) {
            const CatalogEntry &editor = largestEditor();
            print(link, QStringLiteral("editor window \"%1\" first read").arg(QLatin1String(editor.caption)),
                  editorFirstRead(link, editor));
            const auto [startUp, poll] = frontPanel(link);
            print(link, QStringLiteral("front panel start-up to the first LEDs"), startUp);
            print(link, QStringLiteral("front panel poll"), poll);
        }
        if (getNext)
            print(link, QStringLiteral("forwarding window %1 rows, get-next").arg(size), forwardingWindow(link, false));
        print(link, QStringLiteral("forwarding window %1 rows, bulk").arg(size), forwardingWindow(link, true));
        print(link, QStringLiteral("bulk walk of %1 rows (access layer)").arg(size), accessLayerWalk(link, true));
    }
}

// In a process of its own: the console started against a port where nothing
// answers; prints the milliseconds from the start of the process to the main
// window's first paint.
class FirstPaint : public QObject {
public:
    qint64 atMs = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && atMs < 0)
            atMs = processClock.elapsed();
        return false;
    }
};

int unreachableStartUp()
{
    QUdpSocket silent; // bound, never read: requests to it go unanswered
    if (!silent.bind(QHostAddress::LocalHost, 0))
        return 1;
    try {
        bench::ConsoleWindow console(silent.localPort());
        FirstPaint paint;
        console.Form().installEventFilter(&paint);
        console.Form().show();
        await([&] { return paint.atMs >= 0; });
        std::printf("%lld\n", static_cast<long long>(paint.atMs));
        console.Close();
    } catch (const DiDARUException &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}

// A comma-separated list of whole numbers within [low, high]; a wrong one is reported.
QList<int> numbers(CommandLine &commandLine, const QString &option, int low, int high)
{
    QList<int> list;
    for (const QString &part : commandLine.Parser().value(option).split(QLatin1Char(','), Qt::SkipEmptyParts))
        list << commandLine.Number(QStringLiteral("--") + option, part, low, high);
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    processClock.start();
    CommandLine commandLine(QStringLiteral(
        "Times the console's reads against the switch simulator answering a round trip late, and counts their\n"
        "request messages beside their floor and snmpbulkwalk; then the main window's start with the switch silent."));
    QCommandLineParser &parser = commandLine.Parser();
    parser.addOptions({{QStringLiteral("delays"), QStringLiteral("Round trips in milliseconds (default 10,50)."),
                        QStringLiteral("ms,..."), QStringLiteral("10,50")},
                       {QStringLiteral("sizes"), QStringLiteral("Forwarding table sizes (default 500,5000)."),
                        QStringLiteral("entries,..."), QStringLiteral("500,5000")},
                       {QStringLiteral("no-get-next"), QStringLiteral("Leaves out the forwarding window's get-next walks.")}});
    // One start-up against a silent port, in a process of its own.
    QCommandLineOption startUpOption(QStringLiteral("startup-unreachable"));
    startUpOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(startUpOption);
    if (const std::optional<int> status = commandLine.Parse(CommandLine::Arguments(argc, argv)))
        return *status;
    commandLine.LimitArguments(0);
    const QList<int> delays = numbers(commandLine, QStringLiteral("delays"), 1, 60000);
    const QList<int> sizes = numbers(commandLine, QStringLiteral("sizes"), 0, sim::MaxForwardingEntries);
    if (commandLine.Failed())
        return CommandLine::UsageErrorStatus;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (parser.isSet(startUpOption))
        return unreachableStartUp();

    QTemporaryDir boots;
    OpenSnmpSession(boots.path());
    std::printf("Reads over a slow link: wall time, request messages sent, floor = messages x round trip\n");
    for (int delayMs : delays)
        measureDelay(delayMs, sizes, !parser.isSet(QStringLiteral("no-get-next")));

    QProcess startUp;
    startUp.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-unreachable")});
    startUp.waitForFinished(60000);
    std::printf("\nmain window with the switch unreachable: first painted %s ms after the start of the process "
                "(goal <= 500)\n",
                startUp.readAllStandardOutput().trimmed().constData());
    return 0;
}
