// The console against the simulator: time from the start of the process to
// the first painted LEDs of the front panel (median of several runs, each in
// a fresh process), and the CPU time one minute of LED polling and blinking
// costs. Prints figures only.
//
//   console_bench [--seconds N] [--runs N]
#include "bench/ConsoleHarness.h"
#include "panel/LedShape.h"
#include "snmp/ErrorCatalog.h"
#include "tests/support/SimulatorFixture.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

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

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One console in this process, pointed at the simulator's port through a
// device file as the host would write it. With seconds 0 prints "first-leds
// <ms since main()>"; else the CPU figures of that many seconds of polling
// and blinking after the first LEDs.
int Console(quint16 port, int seconds)
{
    FirstLedPaint firstPaint;
    qApp->installEventFilter(&firstPaint);
    try {
        bench::ConsoleWindow console(port);
        TMainForm &form = console.form();
        form.show();
        QElapsedTimer wait;
        wait.start();
        while (firstPaint.atNs < 0 && wait.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (firstPaint.atNs < 0) {
            std::fprintf(stderr, "no LED was painted\n");
            return 1;
        }
        if (seconds <= 0) {
            std::printf("first-leds %.1f\n", double(firstPaint.atNs) / 1e6);
            return 0;
        }

        const int paintsBefore = firstPaint.paints;
        const double cpu = CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        bench::Run(seconds * 1000);
        const double cpuUsed = CpuSeconds() - cpu;
        const double wallUsed = double(wall.nsecsElapsed()) / 1e9;
        std::printf("polling %.1f s wall, %.3f s CPU = %.2f %% of one core; %d LED repaints\n", wallUsed, cpuUsed,
                    100 * cpuUsed / wallUsed, firstPaint.paints - paintsBefore);
        form.hide();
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
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOptions({{QStringLiteral("seconds"), QStringLiteral("Polling time measured."), QStringLiteral("s"),
                        QStringLiteral("60")},
                       {QStringLiteral("runs"), QStringLiteral("Start-ups timed."), QStringLiteral("n"),
                        QStringLiteral("5")},
                       {QStringLiteral("console"), QStringLiteral("(internal) one console on this port."),
                        QStringLiteral("port")}});
    parser.process(app);
    const int seconds = parser.value(QStringLiteral("seconds")).toInt();
    if (parser.isSet(QStringLiteral("console")))
        return Console(quint16(parser.value(QStringLiteral("console")).toUInt()), seconds);

    test::SimulatorFixture sim;
    if (!sim.isRunning()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }
    std::printf("platform %s, simulator on 127.0.0.1:%u\n", qPrintable(QApplication::platformName()), sim.port());

    // Start-up, each in a fresh process: from its start (exec and loading
    // included) and from main() to the first painted lit LED.
    std::vector<double> fromExec, fromMain;
    for (int i = 0; i < parser.value(QStringLiteral("runs")).toInt(); ++i) {
        QProcess console;
        console.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        console.start(QApplication::applicationFilePath(),
                      {QStringLiteral("--console"), QString::number(sim.port()), QStringLiteral("--seconds"),
                       QStringLiteral("0")});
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

    // Polling and blinking in this process.
    return Console(sim.port(), seconds);
}
