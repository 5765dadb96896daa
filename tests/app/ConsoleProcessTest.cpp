// The console executable as other users of the machine see it.
#include "testbed/SimulatorFixture.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Linux exposes a process's arguments in /proc/<pid>/cmdline, separated by NUL bytes. The result
// is empty when the file cannot be opened, for example once the process is gone.
QByteArray commandLineOf(qint64 pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray();
}

// Any local user can read a process's command line: the pass phrases given
// on the console's are gone from it once start-up has read them, the rest
// stays.
TEST(ConsoleProcessTest, PassPhrasesLeaveTheCommandLine)
{
    test::SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    test::TempDir work;
    QProcess console;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // offscreen lets the console run without a display. The settings and window-state files are in
    // the test's own directory.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QSR_SETTINGS_FILE"), work.file(QStringLiteral("none.ini")));
    environment.insert(QStringLiteral("QSR_WINDOW_STATE_FILE"), work.file(QStringLiteral("windows.ini")));
    console.setProcessEnvironment(environment);
    console.setWorkingDirectory(work.path());
    console.start(QStringLiteral(QSR_CONSOLE_BINARY),
                  {QStringLiteral("/I127.0.0.1"), QStringLiteral("/v3"), QStringLiteral("/t%1").arg(sim.port()),
                   QStringLiteral("/m3"), QStringLiteral("/l3"), QStringLiteral("/nshadesuser"), QStringLiteral("/a3"),
                   QStringLiteral("/Ashaauthpass"), QStringLiteral("/p2"), QStringLiteral("/Pdesprivpass")});
    ASSERT_TRUE(console.waitForStarted(10000));
    QByteArray line;
    QElapsedTimer clock;
    clock.start();
    // Polls every 50 ms until neither pass phrase is in the command line, or 20 s have passed. A
    // vanished process gives an empty line, which also ends the loop; the Running check then
    // reports it.
    do {
        QThread::msleep(50);
        line = commandLineOf(console.processId());
    } while ((line.contains("shaauthpass") || line.contains("desprivpass")) && clock.elapsed() < 20000);
    EXPECT_FALSE(line.contains("shaauthpass")) << line.toStdString();
    EXPECT_FALSE(line.contains("desprivpass")) << line.toStdString();
    // The user name must still be there, so the command line is edited, not wiped.
    EXPECT_TRUE(line.contains("/nshadesuser")) << line.toStdString();
    EXPECT_EQ(console.state(), QProcess::Running) << console.readAllStandardError().toStdString();
    console.kill();
    console.waitForFinished(5000);
}

} // namespace
