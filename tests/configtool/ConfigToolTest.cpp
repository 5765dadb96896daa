/*
 * Runs the qsr7110f-config program as a child process against the simulated switch and checks its
 * output and exit status. Status is 0 on success or no difference, 1 when a compare or dry run
 * finds something to change, and 2 on any error. Each run works in a temporary directory holding
 * the device file, with its own settings file passed through QSR_SETTINGS_FILE. withSwitch appends
 * the switch arguments.
 */
#include "snapshot/SnapshotFile.h"
#include "snapshot/SnapshotScope.h"
#include "testbed/FreeUdpPort.h"
#include "tests/support/AgentSuites.h"

#include <QFile>
#include <QProcess>

using namespace qsr;
using namespace qsr::test;

namespace {

// status stays -1 unless the process ran and set it.
struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// qsr7110f-config run as a scheduled backup would run it: in a directory
// holding the switch's device file, with a settings store of its own.
class ConfigToolRuns : public SimulatorSuite {
protected:
    void SetUp() override
    {
        SimulatorSuite::SetUp();
        // The simulator is restarted for each test, so no test sees values written by an earlier
        // one.
        ASSERT_TRUE(sim->restart()) << sim->error().toStdString();
        writeDeviceFile(sim->port());
    }

    void writeDeviceFile(quint16 port)
    {
        // The file is named after the address given with /I, and its AgentPort decides which UDP
        // port the program talks to. Tests rewrite it to point at a port nobody answers on.
        dir.write(QStringLiteral("127.0.0.1.cfg"), QStringLiteral("[Program Information]\nAgentPort=%1\nVersion=1\n"
                                                                  "SecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\n"
                                                                  "PrivProtocol=0\n")
                                                       .arg(port)
                                                       .toLatin1());
    }

    ToolRun run(const QStringList &arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The settings file lives in the temporary directory, so runs never touch the user's own
        // settings store.
        environment.insert(QStringLiteral("QSR_SETTINGS_FILE"), dir.file(QStringLiteral("registry.ini")));
        tool.setProcessEnvironment(environment);
        tool.setWorkingDirectory(dir.path());
        tool.start(QStringLiteral(QSR_CONFIG_TOOL), arguments);
        // Waits up to 60 seconds. A timeout fails the test, but whatever output was read is still
        // returned.
        EXPECT_TRUE(tool.waitForFinished(60000));
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
                QString::fromUtf8(tool.readAllStandardError())};
    }

    QStringList withSwitch(QStringList arguments) const
    {
        // Appends address, read community and write community in the program's slash-switch form.
        return arguments << QStringLiteral("/I127.0.0.1") << QStringLiteral("/Rrdcomm") << QStringLiteral("/Wwrcommx");
    }

    TempDir dir;
};

// The system location object, instance 0.
const QString Location = QStringLiteral("1.3.6.1.2.1.1.6.0");

TEST_F(ConfigToolRuns, SavesComparesAndRestoresWithExitStatusesToMatch)
{
    const QString file = dir.file(QStringLiteral("switch.cfg"));
    // With -o the snapshot goes to the file and standard output stays empty.
    ToolRun r = run(withSwitch({"snapshot", "-o", file}));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(SnapshotFile::Load(file, SnapshotScope::Catalog()).snapshot);

    // Comparing right after the save finds no difference, so the status is 0 and there is no
    // output.
    r = run(withSwitch({"diff", file}));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "");

    set({Location, "s", "Room 42"});
    // After the location changes on the switch, diff names the group and the object with both
    // values, and ends with status 1.
    r = run(withSwitch({"diff", file}));
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_EQ(r.out, "MIB II System Information\n  System Location: snapshot \"Lab rack 1\", switch \"Room 42\"\n");

    // A dry run lists the one change it would write and leaves the switch as it is, which the get
    // that follows confirms.
    r = run(withSwitch({"restore", file, "--dry-run"}));
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_EQ(r.out, "1. MIB II System Information: change\n"
                     "     1.3.6.1.2.1.1.6.0 System Location = displaystr \"Lab rack 1\"\n");
    EXPECT_EQ(get(Location), "\"Room 42\"");

    // The real restore writes one step, reports it on standard error and brings the location back.
    r = run(withSwitch({"restore", file}));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "Step 1 of 1 written.\n");
    EXPECT_EQ(get(Location), "\"Lab rack 1\"");

    // Standard output holds the same snapshot; two snapshots compare as files.
    r = run(withSwitch({"snapshot"}));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString second = dir.write(QStringLiteral("second.cfg"), r.out.toUtf8());
    // Comparing two files needs no switch arguments; equal snapshots give status 0.
    EXPECT_EQ(run({"diff", file, second}).status, 0);
}

TEST_F(ConfigToolRuns, SaysWhatIsWrongAndEndsWithStatusTwo)
{
    const QString kept = dir.write(QStringLiteral("kept.cfg"), "left as it is\n");
    const QString damaged = dir.write(QStringLiteral("damaged.cfg"), QByteArray(SnapshotFile::FirstLine) + "\nmodel: QSR-7124\n");
    struct Case {
        QStringList arguments;
        bool unreachable; // the device file names a port nobody answers on
        const char *message;
    };
    const Case cases[] = {
        {{}, false, "no command"},
        {{"backup"}, false, "\"backup\" is no command"},
        {{"snapshot"}, false, "no switches name the switch"},
        {{"snapshot", "/I127.0.0.1", "extra"}, false, "\"extra\" is no switch"},
        {{"diff", damaged}, false, "damaged.cfg: line 2: a snapshot of a QSR-7124, not of a QSR-7110F"},
        {{"diff", dir.file("missing.cfg"), "/I127.0.0.1"}, false, "no such file"},
        {{"diff", "--dry-run", kept}, false, "does not go with \"diff\""},
        {{"snapshot", "--colour"}, false, "Unknown option 'colour'"},
        {{"snapshot", "-o", kept, "/I127.0.0.1", "/Rrdcomm"}, true, "Reading system group: "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The device file is rewritten for each case, so only the unreachable case points at a
        // free port.
        writeDeviceFile(c.unreachable ? FreeUdpPort() : sim->port());
        const ToolRun r = run(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    }
    // The failed snapshot with -o kept must leave the existing file untouched.
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "left as it is\n");

    // --help is not an error: it gives status 0 with the usage on standard output.
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("restore FILE [--dry-run] [--remove-rows] SWITCHES"));
}

} // namespace
