#include "startup/MibProgram.h"
#include "startup/PrivateDeviceFiles.h"
#include "startup/SettingsStore.h"
#include "startup/StartupParameters.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

using namespace qsr;

namespace {

using test::RecordingLauncher;

class MibProgramTest : public ::testing::Test {
protected:
    // Device files are looked for in the working directory, dir.
    StartupParameters start(const QStringList &arguments, const QByteArray &deviceFile = {})
    {
        if (!deviceFile.isEmpty())
            dir.write(QStringLiteral("10.0.0.1.cfg"), deviceFile);
        StartupParameters p(SettingsStore(dir.file(QStringLiteral("none.ini"))), dir.path(),
                            {{QStringLiteral("127.0.0.1"), 161}, {}, {0, {}, {}, 1, 1, {}, {}, {}, 1, 1}});
        p.Process(arguments);
        return p;
    }

    test::TempDir dir;
    // Keeps each start's argument list, program path first, and the settings file of each start;
    // clearing startable makes a start fail.
    RecordingLauncher launcher;
};

TEST_F(MibProgramTest, CommandLines)
{
    struct Row {
        const char *what;
        QStringList args;
        QByteArray deviceFile;
        const char *viewSwitch;
        const char *commandLine; // after the console's directory
    };
    // /v3 and /nbob alone put neither switch on the line, though /l2 passes. A version-3 device
    // file adds /t, /v, /d, /m and /n, and turns its codes, counted from 0, into switch values one
    // higher: SecurityLevel=2 gives /l3 and AuthProtocol=1 gives /a2. No row's line holds /P or
    // the AuthPassword. /TEntityMIB_Physical_Extra names EntityMIB.EXE, and empty /R and /W are
    // still written.
    const Row rows[] = {
        {"SNMPv1: address and communities",
         {"/I10.0.0.1", "/Rabc", "/Wxyz"},
         {},
         "/TMIB_Info",
         "MIB.EXE /I10.0.0.1 /Rabc /Wxyz /TMIB_Info"},
        {"SNMPv3 from the command line only: no /n and no /v without a device file",
         {"/I10.0.0.1", "/v3", "/nbob", "/l2"},
         {},
         "/TMIB_Info",
         "MIB.EXE /I10.0.0.1 /l2 /TMIB_Info"},
        {"SNMPv3 from the device file, then the given texts in their order",
         {"/I10.0.0.1", "/Ppriv", "/cctx"},
         "[Program Information]\nAgentPort=161\nVersion=3\nContextEngineID=800007E5\nSecurityModel=3\n"
         "SecurityLevel=2\nSecurityName=alice\nAuthProtocol=1\nPrivProtocol=1\nAuthPassword=auth\n",
         "/TBridge_StaticFilter",
         "Bridge.EXE /I10.0.0.1 /t161 /v3 /d800007E5 /m3 /nalice /cctx /l3 /a2 /p2 /TBridge_StaticFilter"},
        {"the program name ends at the first underscore",
         {"/I10.0.0.1"},
         {},
         "/TEntityMIB_Physical_Extra",
         "EntityMIB.EXE /I10.0.0.1 /R /W /TEntityMIB_Physical_Extra"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const StartupParameters p = start(row.args, row.deviceFile);
        const MibProgramCommand command =
            MibProgramCommandFor(QLatin1String(row.viewSwitch), QStringLiteral("/opt/qsr"), p);
        // The console directory gets a slash before the program name, as in /opt/qsr/MIB.EXE.
        EXPECT_EQ(command.CommandLine(), QStringLiteral("/opt/qsr/") + QLatin1String(row.commandLine));
    }
}

// Only an executable file of the program's name is started; a missing one
// is told apart from one that fails to start.
TEST_F(MibProgramTest, StartsAProgramThatIsThereWithTheLineSplitAtBlanks)
{
    const StartupParameters p = start({"/I10.0.0.1", "/Rmy community", "/Wxyz"});
    // A program directory with a blank in its name, which must stay one argument, while the blank
    // in /Rmy community splits its value.
    const QString programs = dir.file(QStringLiteral("My Programs"));
    ASSERT_TRUE(QDir().mkpath(programs));
    PrivateDeviceFiles files(dir.file(QStringLiteral("none.ini")));
    const auto launch = [&] { return LaunchMibProgram(QStringLiteral("/TRmon_Statistics"), programs, p, launcher, files); };
    EXPECT_EQ(launch(), MibProgramStart::Missing);
    QFile rmon(programs + QStringLiteral("/Rmon.EXE"));
    ASSERT_TRUE(rmon.open(QIODevice::WriteOnly));
    rmon.close();
    // A file that exists but cannot be executed counts as missing too, and the launcher is still
    // not called.
    EXPECT_EQ(launch(), MibProgramStart::Missing) << "not executable";
    EXPECT_TRUE(launcher.starts.isEmpty());

    // Owner read and execute alone are enough for the program to count as there.
    rmon.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(launch(), MibProgramStart::Started);
    // A value with a blank arrives split; the program path stays whole.
    EXPECT_EQ(launcher.starts, (QList<QStringList>{
                                   {programs + "/Rmon.EXE", "/I10.0.0.1", "/Rmy", "community", "/Wxyz", "/TRmon_Statistics"}}));
    // With the launcher refusing, the same call reports Failed, not Missing, since the file is
    // there.
    launcher.startable = false;
    EXPECT_EQ(launch(), MibProgramStart::Failed);
}

// SNMPv3 pass phrases reach the sibling program through a device file of its
// own, in a directory of the user's alone, which the program finds through
// its settings store as the console finds its own; none is on its command
// line. What the program reads there is what the console uses.
TEST_F(MibProgramTest, PassPhrasesGoByAPrivateDeviceFile)
{
    // The console's settings name its program as /opt/qsr/QSR7110F.EXE; the sibling's module
    // directory, checked below, shows these settings reach it.
    dir.write(QStringLiteral("console.ini"), "[SOFTWARE\\Talvara\\Modules\\HelpPath]\n"
                                             "1.3.6.1.4.1.32473.10.63.1.1=/opt/qsr/QSR7110F.EXE\n");
    // The auth phrase carries =, ;, double and single quotes, and the priv phrase a non-ASCII
    // letter and an apostrophe, characters a command line or key=value file could alter on the
    // way.
    const QStringList arguments = {"/I10.0.0.1", "/v3", "/t1161", "/m3", "/l3", "/nbob", "/a3", "/Aa=b; \"c\" 'd'",
                                   "/p3", "/Pgeheim\u00e4'", "/cctx"};
    const StartupParameters p = start(arguments);
    QFile program(dir.file(QStringLiteral("MIB.EXE")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // Held in an optional so that reset() below ends its life while the test goes on.
    std::optional<PrivateDeviceFiles> files{dir.file(QStringLiteral("console.ini"))};
    ASSERT_EQ(LaunchMibProgram(QStringLiteral("/TMIB_Info"), dir.path(), p, launcher, *files), MibProgramStart::Started);
    ASSERT_EQ(launcher.starts.size(), 1);
    const QString line = launcher.starts.front().join(QLatin1Char(' '));
    // Neither the /A switch nor any part of the priv phrase reaches the command line.
    EXPECT_FALSE(line.contains(QLatin1String(" /A"))) << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1String("geheim"))) << line.toStdString();

    const QString settings = launcher.settingsFiles.front();
    const QString privateDir = QFileInfo(settings).absolutePath();
    // Qt keeps one hex digit per permission class, so 0x0777 masks user, group and other; 0x0700
    // is read, write and execute for the user alone, and 0x0600 below is read and write for the
    // user alone.
    EXPECT_EQ(int(QFileInfo(privateDir).permissions() & 0x0777), 0x0700);
    for (const QString &file : {settings, privateDir + QStringLiteral("/10.0.0.1.cfg")})
        EXPECT_EQ(int(QFileInfo(file).permissions() & 0x0777), 0x0600) << file.toStdString();

    // The sibling's start-up, as the console's: its settings and its command line.
    const SettingsStore siblingSettings(settings);
    StartupParameters sibling(siblingSettings, dir.path(), {{QStringLiteral("127.0.0.1"), 161}, {}, {0, {}, {}, 1, 1, {}, {}, {}, 1, 1}});
    // mid(1) drops the program path, leaving the switches as the sibling would receive them.
    sibling.Process(launcher.starts.front().mid(1));
    EXPECT_EQ(sibling.ModuleDirectory(), QStringLiteral("/opt/qsr/"));
    const DiDARUSecurity &got = sibling.Session().Security, &want = p.Session().Security;
    EXPECT_EQ(got.AuthPassword, QStringLiteral("a=b; \"c\" 'd'"));
    EXPECT_EQ(got.PrivPassword, want.PrivPassword);
    EXPECT_EQ(got.SecurityName, want.SecurityName);
    EXPECT_EQ(std::tie(got.Version, got.SecurityLevel, got.AuthProtocol, got.PrivProtocol),
              std::tie(want.Version, want.SecurityLevel, want.AuthProtocol, want.PrivProtocol));
    EXPECT_EQ(sibling.Session().Device.Port, 1161);
    EXPECT_EQ(sibling.Session().Scope.ContextName, QStringLiteral("ctx"));

    // Destroying the PrivateDeviceFiles removes the private directory and its files.
    files.reset();
    EXPECT_FALSE(QFileInfo::exists(privateDir)) << "removed with the console";

    // A pass phrase that no device file can carry: the program is not started.
    PrivateDeviceFiles more(dir.file(QStringLiteral("console.ini")));
    // A line break, a leading blank and a trailing blank: values a key=value line of a device file
    // cannot hold as given.
    for (const char *uncarried : {"/Aline\nbreak", "/A blank first", "/Ablank last "}) {
        const StartupParameters broken = start({"/I10.0.0.1", "/v3", "/nbob", uncarried});
        EXPECT_EQ(LaunchMibProgram(QStringLiteral("/TMIB_Info"), dir.path(), broken, launcher, more),
                  MibProgramStart::Failed)
            << uncarried;
        // The command's problem text names the key that could not be carried.
        const QString problem = MibProgramCommandFor(QStringLiteral("/TMIB_Info"), dir.path(), broken).problem;
        EXPECT_TRUE(problem.startsWith(QLatin1String("AuthPassword "))) << problem.toStdString();
    }
}

} // namespace
