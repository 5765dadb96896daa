// The console against the simulator: time from the start of the process to
// the first painted LEDs of the front panel (median of several runs, each in
// a fresh process), and the CPU time one minute of LED polling and blinking
// costs. Then the console against a switch that does not answer (a port
// nobody listens on): how long the event loop was blocked at most, and the
// CPU share, over a stretch after start-up. Prints figures only.
//
//   console_bench [--seconds N] [--runs N] [--unreachable-seconds N]
#include "bench/ConsoleHarness.h"
#include "bench/ProcessMeasures.h"
#include "panel/LedShape.h"
#include "program/CommandLine.h"
#include "snmp/ErrorCatalog.h"
#include "testbed/FreeUdpPort.h"
#include "testbed/SimulatorFixture.h"
#include "testbed/SnmpdAgent.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace qsr;

namespace {

QElapsedTimer processClock; // started first thing in main

// Notes the first paint of a lit LED.
class FirstLedPaint : public QObject {
public:
    qint64 atNs = -1;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            if (const auto *led = qobject_cast<LedShape *>(watched)) {
                ++paints;
                if (atNs < 0 && led->Color() != LedBlack)
                    atNs = processClock.nsecsElapsed();
            }
        return false;
    }
};

// Runs the event loop for ms milliseconds and returns the longest time in
// milliseconds between two ticks of a 5 ms timer: what the user waits at most
// for the window to react.
double LongestGapMs(int ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    bench::Run(ms);
    return double(std::max(longest, clock.nsecsElapsed() - last)) / 1e6;
}

// Opens a window through its menu entry and closes it as soon as it shows,
// as a user does who opened the wrong one. The seconds from the click until
// it showed, from the close until it left the screen, and until the menu
// handler returned (the window's outstanding read finished).
struct OpenClose {
    double shown = -1;
    double hidden = -1;
    double returned = -1;
};
OpenClose OpenAndClose(TMainForm &form, const char *component)
{
    OpenClose t;
    QElapsedTimer clock;
    clock.start();
    QPointer<QWidget> window;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!window) {
            window = QApplication::activeModalWidget();
            if (!window)
                return;
            t.shown = double(clock.nsecsElapsed()) / 1e9;
            clock.restart();
            QTimer::singleShot(0, window, &QWidget::close); // after this tick, as a click would come
        } else if (t.hidden < 0 && !window->isVisible()) {
            t.hidden = double(clock.nsecsElapsed()) / 1e9;
        }
    });
    watch.start();
    form.action(QLatin1String(component))->trigger();
    t.returned = double(clock.nsecsElapsed()) / 1e9;
    if (t.hidden < 0)
        t.hidden = t.returned;
    return t;
}

enum class Mode { FirstLeds, Polling, Unreachable };

// One console in this process, pointed at a port through a device file as
// the host would write it. FirstLeds prints "first-leds <ms since main()>";
// Polling the CPU figures of that many seconds of polling and blinking after
// the first LEDs; Unreachable (a port where nothing answers) the longest
// event-loop block and the CPU share over that many seconds after the window
// came up and embedded its front panel.
int Console(quint16 port, int seconds, Mode mode)
{
    if (mode == Mode::Unreachable) {
        // The same measure on an event loop with nothing to do: what this
        // machine's load alone adds.
        const double cpu = bench::CpuSeconds();
        const double longest = LongestGapMs(5000);
        std::printf("idle event loop for comparison: longest block %.1f ms, %.2f %% of one core over 5 s\n", longest,
                    100 * (bench::CpuSeconds() - cpu) / 5);
    }

    FirstLedPaint firstPaint;
    qApp->installEventFilter(&firstPaint);
    try {
        QElapsedTimer startUp;
        startUp.start();
        bench::ConsoleWindow console(port);
        TMainForm *form = &console.Form();
        form->show();
        if (mode == Mode::Unreachable) {
            while (!form->FrontPanel())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const double startUpReads = double(startUp.nsecsElapsed()) / 1e9;
            const double cpu = bench::CpuSeconds();
            QElapsedTimer wall;
            wall.start();
            const double longest = LongestGapMs(seconds * 1000);
            const double cpuUsed = bench::CpuSeconds() - cpu;
            const double wallUsed = double(wall.nsecsElapsed()) / 1e9;
            std::printf("unreachable switch: window up and front panel embedded after %.1f s of start-up reads; then over %.1f s: longest "
                        "event-loop block %.1f ms (goal < 100 ms), %.3f s CPU = %.2f %% of one core (goal < 2 %%)\n",
                        startUpReads, wallUsed, longest, cpuUsed, 100 * cpuUsed / wallUsed);
            const OpenClose basic = OpenAndClose(*form, "BasicInfo1");
            std::printf("unreachable switch: \"Basic Information\" shown %.2f s after the click; after Close off the "
                        "screen in %.2f s, its read finished behind it in %.2f s\n",
                        basic.shown, basic.hidden, basic.returned);
            QElapsedTimer closing;
            closing.start();
            console.Close();
            std::printf("unreachable switch: main window closed and freed in %.2f s\n",
                        double(closing.nsecsElapsed()) / 1e9);
            std::fflush(stdout);
            return 0;
        }
        QElapsedTimer wait;
        wait.start();
        while (firstPaint.atNs < 0 && wait.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (firstPaint.atNs < 0) {
            std::fprintf(stderr, "no LED was painted\n");
            return 1;
        }
        if (mode == Mode::FirstLeds) {
            std::printf("first-leds %.1f\n", double(firstPaint.atNs) / 1e6);
            return 0;
        }

        const int paintsBefore = firstPaint.paints;
        const double cpu = bench::CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        bench::Run(seconds * 1000);
        const double cpuUsed = bench::CpuSeconds() - cpu;
        const double wallUsed = double(wall.nsecsElapsed()) / 1e9;
        std::printf("polling %.1f s wall, %.3f s CPU = %.2f %% of one core; %d LED repaints\n", wallUsed, cpuUsed,
                    100 * cpuUsed / wallUsed, firstPaint.paints - paintsBefore);
        form->hide();
        return 0;
    } catch (const DiDARUException &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    processClock.start();

    CommandLine commandLine(QStringLiteral(
        "Times the console's start-up to its first painted LEDs and measures the CPU time of LED polling and\n"
        "blinking against the switch simulator, then the event loop against a switch that does not answer."));
    QCommandLineParser &parser = commandLine.Parser();
    parser.addOptions({{QStringLiteral("seconds"), QStringLiteral("Polling time measured (default 60)."),
                        QStringLiteral("s"), QStringLiteral("60")},
                       {QStringLiteral("runs"), QStringLiteral("Start-ups timed (default 5)."), QStringLiteral("n"),
                        QStringLiteral("5")},
                       {QStringLiteral("unreachable-seconds"),
                        QStringLiteral("Time measured against a switch that does not answer (default 30)."),
                        QStringLiteral("s"), QStringLiteral("30")}});
    // One console of the benchmark in a process of its own.
    QCommandLineOption console(QStringLiteral("console"), QString(), QStringLiteral("port"));
    QCommandLineOption mode(QStringLiteral("mode"), QString(), QStringLiteral("mode"));
    for (QCommandLineOption *internal : {&console, &mode}) {
        internal->setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(*internal);
    }
    if (const std::optional<int> status = commandLine.Parse(CommandLine::Arguments(argc, argv)))
        return *status;
    const int seconds = commandLine.OptionNumber(QStringLiteral("seconds"), 1, 86400);
    const int runs = commandLine.OptionNumber(QStringLiteral("runs"), 1, 1000);
    const int unreachableSeconds = commandLine.OptionNumber(QStringLiteral("unreachable-seconds"), 1, 86400);
    if (commandLine.Failed())
        return CommandLine::UsageErrorStatus;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (parser.isSet(console)) {
        const QString how = parser.value(mode);
        return Console(quint16(parser.value(console).toUInt()), seconds,
                       how == QLatin1String("unreachable") ? Mode::Unreachable
                       : how == QLatin1String("first-leds") ? Mode::FirstLeds
                                                            : Mode::Polling);
    }

    test::SimulatorFixture sim;
    if (!sim.isRunning()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }
    std::printf("platform %s, simulator on 127.0.0.1:%u\n", qPrintable(QApplication::platformName()), sim.port());

    // Start-up, each in a fresh process: from its start (exec and loading
    // included) and from main() to the first painted lit LED.
    std::vector<double> fromExec, fromMain;
    for (int i = 0; i < runs; ++i) {
        QProcess console;
        console.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        console.start(QApplication::applicationFilePath(),
                      {QStringLiteral("--console"), QString::number(sim.port()), QStringLiteral("--mode"),
                       QStringLiteral("first-leds")});
        QString line;
        while (!line.endsWith(QLatin1Char('\n')) && console.waitForReadyRead(30000))
            line += QString::fromLocal8Bit(console.readAllStandardOutput());
        const double total = double(clock.nsecsElapsed()) / 1e6;
        console.waitForFinished(30000);
        if (!line.startsWith(QLatin1String("first-leds ")))
            continue;
        fromExec.push_back(total);
        fromMain.push_back(line.mid(11).trimmed().toDouble());
    }
    auto report = [](const char *what, std::vector<double> v) {
        if (v.empty())
            return;
        std::sort(v.begin(), v.end());
        std::printf("start-up to the first painted LEDs, %s: median %.1f ms, min %.1f ms, max %.1f ms (%zu runs)\n",
                    what, v[v.size() / 2], v.front(), v.back(), v.size());
    };
    report("from process start", fromExec);
    report("from main()", fromMain);

    // A switch that does not answer, in a fresh process.
    {
        std::fflush(stdout); // its lines come after those above
        QProcess console;
        console.setProcessChannelMode(QProcess::ForwardedChannels);
        console.start(QApplication::applicationFilePath(),
                      {QStringLiteral("--console"), QString::number(test::FreeUdpPort()),
                       QStringLiteral("--mode"), QStringLiteral("unreachable"), QStringLiteral("--seconds"),
                       QString::number(unreachableSeconds)});
        const int limitMs = (unreachableSeconds + 60) * 1000;
        console.waitForFinished(limitMs);
        std::fflush(stdout);
    }

    // Polling and blinking in this process.
    return Console(sim.port(), seconds, Mode::Polling);
}
