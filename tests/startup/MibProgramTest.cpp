#include "startup/MibProgram.h"
#include "startup/SettingsStore.h"
#include "startup/StartupParameters.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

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
         "Bridge.EXE /I10.0.0.1 /t161 /v3 /d800007E5 /m3 /nalice /cctx /l3 /a2 /Aauth /p2 /Ppriv "
         "/TBridge_StaticFilter"},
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
        EXPECT_EQ(command.CommandLine(), QStringLiteral("/opt/qsr/") + QLatin1String(row.commandLine));
    }
}

// Only an executable file of the program's name is started; a missing one
// is told apart from one that fails to start.
TEST_F(MibProgramTest, StartsAProgramThatIsThereWithTheLineSplitAtBlanks)
{
    const StartupParameters p = start({"/I10.0.0.1", "/Rmy community", "/Wxyz"});
    const QString programs = dir.file(QStringLiteral("My Programs"));
    ASSERT_TRUE(QDir().mkpath(programs));
    const auto launch = [&] { return LaunchMibProgram(QStringLiteral("/TRmon_Statistics"), programs, p, launcher); };
    EXPECT_EQ(launch(), MibProgramStart::Missing);
    QFile rmon(programs + QStringLiteral("/Rmon.EXE"));
    ASSERT_TRUE(rmon.open(QIODevice::WriteOnly));
    rmon.close();
    EXPECT_EQ(launch(), MibProgramStart::Missing) << "not executable";
    EXPECT_TRUE(launcher.starts.isEmpty());

    rmon.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(launch(), MibProgramStart::Started);
    // A value with a blank arrives split; the program path stays whole.
    EXPECT_EQ(launcher.starts, (QList<QStringList>{
                                   {programs + "/Rmon.EXE", "/I10.0.0.1", "/Rmy", "community", "/Wxyz", "/TRmon_Statistics"}}));
    launcher.startable = false;
    EXPECT_EQ(launch(), MibProgramStart::Failed);
}

} // namespace
