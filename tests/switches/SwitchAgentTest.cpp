#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "startup/DeviceFile.h"
#include "startup/ProgramFiles.h"
#include "switches/ConsoleLauncher.h"
#include "switches/SwitchProbe.h"
#include "switches/SwitchScan.h"
#include "switches/SwitchStore.h"
#include "testbed/SimulatorFixture.h"
#include "testbed/SnmpTool.h"
#include "testbed/SnmpdAgent.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qsr;

namespace {

// Reference into the simulator's user table for the SHA/AES combination; its name and pass phrases
// feed shaAes and the secret checks below.
const sim::UsmUser &ShaAes = test::SimulatorFixture::user(sim::AuthProtocol::SHA, sim::PrivProtocol::AES);

// Version 1 with the simulator's read and write communities; the first probe row labels this case
// SNMPv2c.
SwitchCredentials community(quint16 port)
{
    SwitchCredentials c;
    c.version = 1;
    c.port = port;
    c.readCommunity = test::SimulatorFixture::readCommunity();
    c.writeCommunity = test::SimulatorFixture::writeCommunity();
    return c;
}

// Sets only the port, user name and pass phrases; the security level and protocols remain
// SwitchCredentials defaults, as noted at the return.
SwitchCredentials user(quint16 port, const QString &name, const QString &authPassword, const QString &privPassword)
{
    SwitchCredentials c;
    c.port = port;
    c.securityName = name;
    c.authPassword = authPassword;
    c.privPassword = privPassword;
    return c; // authPriv, HMAC-SHA, AES-128
}

// By default the pass phrase is the right one. Passing another gives a wrong authentication pass
// phrase alongside the right privacy pass phrase.
SwitchCredentials shaAes(quint16 port, const QString &authPassword = QLatin1String(ShaAes.authPassphrase))
{
    return user(port, QLatin1String(ShaAes.name), authPassword, QLatin1String(ShaAes.privPassphrase));
}

// The outcome of a test of a switch, waited for.
ProbeOutcome probe(const SessionRecords &target)
{
    // The outcome is captured by the Finished connection while WaitFor pumps events for up to 30
    // s. A missing outcome becomes code -1, so the comparisons fail instead of dereferencing an
    // empty optional.
    SwitchProbe probe(target);
    std::optional<ProbeOutcome> outcome;
    QObject::connect(&probe, &SwitchProbe::Finished, [&](const ProbeOutcome &o) { outcome = o; });
    probe.Start();
    EXPECT_TRUE(test::WaitFor([&] { return outcome.has_value(); }, 30000));
    return outcome.value_or(ProbeOutcome{-1, QStringLiteral("no outcome"), {}});
}

int codeOf(int engineStatus)
{
    // Only the numeric code of the translated pair, for comparison with ProbeOutcome::code.
    return TranslateStatus(engineStatus).first;
}

int mode(const QString &path)
{
    struct stat st {};
    // Permission bits, including setuid, setgid and sticky, or -1 when stat fails. Example: a
    // directory with mode 0700 yields 0700.
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Two simulated switches on one port of two loopback addresses, as a find sees them.
class SwitchAgentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The suite's objects live until TearDownTestSuite deletes them, with the boot directory
        // deleted last.
        bootDir = new test::TempDir;
        // The session is opened once for the whole suite, before any simulator starts.
        OpenSnmpSession(bootDir->path());
        second = new test::SimulatorFixture({}, QStringLiteral("127.0.0.2"));
        // The third simulator takes the second's port, so one port() serves both addresses in
        // every test.
        third = new test::SimulatorFixture({}, QStringLiteral("127.0.0.3"), second->port());
    }
    static void TearDownTestSuite()
    {
        delete third;
        delete second;
        delete bootDir;
    }
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, so no test runs against a simulator that
        // has stopped.
        ASSERT_TRUE(second->isRunning()) << second->error().toStdString();
        ASSERT_TRUE(third->isRunning()) << third->error().toStdString();
    }
    static quint16 port() { return second->port(); }

    static inline test::TempDir *bootDir = nullptr;
    static inline test::SimulatorFixture *second = nullptr;
    static inline test::SimulatorFixture *third = nullptr;
};

} // namespace

TEST_F(SwitchAgentTest, TestsGiveTheSwitchsIdentityOrTheConsolesError)
{
    struct Row {
        const char *what;
        SessionRecords target;
        int status; // engine status of the outcome
    };
    const QString address = second->address();
    const Row rows[] = {
        {"SNMPv2c", community(port()).Session(address), EngineStatus::Success},
        {"SNMPv3 authPriv", shaAes(port()).Session(address), EngineStatus::Success},
        {"a wrong pass phrase", shaAes(port(), QStringLiteral("wrongpass")).Session(address),
         EngineStatus::UsmAuthenticationFailure},
        {"an unknown user", user(port(), QStringLiteral("nobody"), QStringLiteral("authpass1"), QStringLiteral("privpass1"))
                                .Session(address),
         EngineStatus::UsmUnknownSecurityName},
        {"a silent address", shaAes(port()).Session(QStringLiteral("127.0.0.4")), EngineStatus::Timeout},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const ProbeOutcome outcome = probe(row.target);
        // The expected message carries the privacy hint only for SNMPv3 at authPriv, matching what
        // the probe was given.
        const bool privacy = row.target.Security.Version == 3
                             && row.target.Security.SecurityLevel == SecurityLevelAuthPriv;
        const auto [code, message] = TranslateStatus(row.status);
        EXPECT_EQ(outcome.code, code) << outcome.message.toStdString();
        EXPECT_EQ(outcome.message, WithPrivacyHint(message, row.status, privacy));
        if (row.status == EngineStatus::Success) {
            EXPECT_TRUE(outcome.identity.sysDescr.contains(QLatin1String("QSR-7110F")));
            EXPECT_FALSE(outcome.identity.sysName.isEmpty());
            EXPECT_FALSE(outcome.identity.sysUpTime.isEmpty());
            // An empty family warning means the simulator's sysObjectID is in the switch family;
            // the value is shown if the check fails.
            EXPECT_TRUE(outcome.FamilyWarning().isEmpty()) << outcome.identity.sysObjectID.toStdString();
        }
    }
}

TEST_F(SwitchAgentTest, ACancelledTestSaysNothingAndLeavesNothingBehind)
{
    bool finished = false;
    {
        SwitchProbe silent(shaAes(port()).Session(QStringLiteral("127.0.0.5")));
        QObject::connect(&silent, &SwitchProbe::Finished, [&] { finished = true; });
        silent.Start();
        // Confirms a request is out, so the cancellation happens with work still pending.
        ASSERT_GT(SnmpEngine::Instance()->Outstanding(), 0);
        silent.Cancel();
        EXPECT_FALSE(silent.Running());
    } // and gone, its request still out
    // The probe is already destroyed. The engine's outstanding count must still fall to zero, and
    // processing the events that remain must not report Finished.
    EXPECT_TRUE(test::WaitFor([] { return SnmpEngine::Instance()->Outstanding() == 0; }, 20000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
}

// Tests of several switches at once, each with its own credentials: one user
// name with the right pass phrase for one switch and a wrong one for the
// other, both sent before either switch's engine is known.
TEST_F(SwitchAgentTest, EachTestKeepsItsOwnCredentials)
{
    // Simulators of its own, so neither engine is known when the probes start. Both Start calls
    // are made before any event is processed.
    test::SimulatorFixture a({}, QStringLiteral("127.0.0.2")), b({}, QStringLiteral("127.0.0.3"));
    ASSERT_TRUE(a.isRunning() && b.isRunning()) << a.error().toStdString() << b.error().toStdString();
    SwitchProbe right(shaAes(a.port()).Session(a.address()));
    SwitchProbe wrong(shaAes(b.port(), QStringLiteral("wrongpass")).Session(b.address()));
    std::optional<ProbeOutcome> rightOutcome, wrongOutcome;
    QObject::connect(&right, &SwitchProbe::Finished, [&](const ProbeOutcome &o) { rightOutcome = o; });
    QObject::connect(&wrong, &SwitchProbe::Finished, [&](const ProbeOutcome &o) { wrongOutcome = o; });
    right.Start();
    wrong.Start();
    ASSERT_TRUE(test::WaitFor([&] { return rightOutcome && wrongOutcome; }, 30000));
    EXPECT_EQ(rightOutcome->code, 0) << rightOutcome->message.toStdString();
    // The wrong pass phrase must fail authentication without affecting the other probe, which uses
    // the same user name.
    EXPECT_EQ(wrongOutcome->code, codeOf(EngineStatus::UsmAuthenticationFailure)) << wrongOutcome->message.toStdString();
}

TEST_F(SwitchAgentTest, FindsExactlyTheAgentsThatAnswer)
{
    QString error;
    // The /29 gives the six addresses .1 to .6, of which only .2 and .3 have agents.
    const std::optional<AddressRange> range = AddressRange::Parse(QStringLiteral("127.0.0.0/29"), &error);
    ASSERT_TRUE(range) << error.toStdString();
    for (const SwitchCredentials &credentials : {community(port()), shaAes(port())}) {
        SCOPED_TRACE(credentials.version);
        // Four probes at a time at most.
        SwitchScan scan(*range, credentials, 4);
        std::map<QString, ProbeOutcome> answered;
        bool finished = false;
        QObject::connect(&scan, &SwitchScan::Answered,
                         [&](const QString &address, const ProbeOutcome &o) { answered[address] = o; });
        QObject::connect(&scan, &SwitchScan::Finished, [&] { finished = true; });
        scan.Start();
        ASSERT_TRUE(test::WaitFor([&] { return finished; }, 30000));
        ASSERT_EQ(answered.size(), 2u);
        EXPECT_TRUE(answered.count(QStringLiteral("127.0.0.2")) && answered.count(QStringLiteral("127.0.0.3")));
        for (const auto &[address, outcome] : answered)
            EXPECT_EQ(outcome.code, 0) << address.toStdString() << ": " << outcome.message.toStdString();
        // Done counts all six addresses, answered or not. Because six exceeds the limit, the peak
        // should reach exactly 4.
        EXPECT_EQ(scan.Done(), 6);
        EXPECT_EQ(scan.PeakInFlight(), 4) << "never more requests out than allowed";
    }
}

TEST_F(SwitchAgentTest, ACancelledFindStopsAtOnce)
{
    QString error;
    // Forty addresses with no agents, probed eight at a time.
    const std::optional<AddressRange> range = AddressRange::Parse(QStringLiteral("127.0.1.1-127.0.1.40"), &error);
    SwitchScan scan(*range, community(port()), 8);
    int finished = 0, progress = 0;
    QObject::connect(&scan, &SwitchScan::Finished, [&] { ++finished; });
    QObject::connect(&scan, &SwitchScan::Progress, [&] { ++progress; });
    scan.Start();
    // Start sends the first eight probes at once, before any event is processed.
    EXPECT_EQ(scan.InFlight(), 8);
    scan.Cancel();
    // Cancel emits Finished synchronously and empties InFlight. The engine's requests then drain,
    // with no Progress and no second Finished.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(scan.InFlight(), 0);
    EXPECT_TRUE(test::WaitFor([] { return SnmpEngine::Instance()->Outstanding() == 0; }, 20000));
    EXPECT_EQ(progress, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(SwitchAgentTest, OpensAConsoleThatReadsTheSwitchWithNoPassPhraseOnItsCommandLine)
{
    test::TempDir dir;
    const SwitchStore store(dir.file(QStringLiteral("list")));
    // QSR_BINARY_DIR is a compile-time string, joined to "/bin" by literal concatenation.
    const QString programs = QStringLiteral(QSR_BINARY_DIR "/bin");
    const ConsoleLauncher launcher(store, ProgramFiles::ConsoleProgram(programs), ProgramFiles::ModuleDirectory(programs));
    SwitchEntry entry;
    entry.id = SwitchEntry::NewId();
    entry.name = QStringLiteral("second");
    entry.address = second->address();
    entry.credentials = shaAes(port());

    // The switch's answers so far, and the console's once it runs; each look
    // of the test's own is one answer more.
    int looks = 0;
    // Each call reads snmpOutGetResponses with snmpget and counts itself in looks first.
    // Subtracting before and looks from the reading leaves the answers given to the console.
    auto answers = [&] {
        ++looks;
        const test::ToolResult r = test::SnmpTool::run(
            QStringLiteral("snmpget"), {QStringLiteral("-v2c"), QStringLiteral("-c"), test::SimulatorFixture::readCommunity(),
                                        QStringLiteral("-Oqv"), second->target(), QStringLiteral(".1.3.6.1.2.1.11.28.0")});
        return r.out.trimmed().toInt(); // snmpOutGetResponses
    };
    const int before = answers();
    QString error;
    const std::optional<qint64> pid = launcher.Start(entry, &error);
    ASSERT_TRUE(pid) << error.toStdString();
    // Terminates the console however the test ends, including through a failed ASSERT.
    const auto stop = qScopeGuard([&] { ::kill(pid_t(*pid), SIGTERM); });

    // /proc/<pid>/cmdline holds NUL-separated arguments; mid(1, 2) picks the two after the program
    // name.
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(*pid));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    const QByteArray arguments = cmdline.readAll();
    EXPECT_EQ(arguments.split('\0').mid(1, 2), (QList<QByteArray>{"/I127.0.0.2", "/v3"}));
    // Neither pass phrase may appear anywhere on the command line.
    for (const char *secret : {ShaAes.authPassphrase, ShaAes.privPassphrase})
        EXPECT_FALSE(arguments.contains(secret)) << arguments.toStdString();

    const QString consoleDirectory = store.ConsoleDirectory(entry.id);
    // The console directory is private to the owner, and so is the device file inside it.
    EXPECT_EQ(mode(consoleDirectory), 0700);
    EXPECT_EQ(mode(QDir(consoleDirectory).filePath(DeviceFile::FileName(entry.address))), 0600);
    EXPECT_EQ(launcher.RunningConsole(entry), pid);

    // At least two console answers prove that it reads the switch using the credentials in its
    // device file.
    EXPECT_TRUE(test::WaitFor([&] { return answers() - before - looks >= 2; }, 30000))
        << "the console reads the switch with the credentials of its device file";

    ::kill(pid_t(*pid), SIGTERM);
    // RunningConsole empties once the terminated process is gone.
    EXPECT_TRUE(test::WaitFor([&] { return !launcher.RunningConsole(entry); }, 20000));
    launcher.Forget(entry);
    EXPECT_FALSE(QDir(consoleDirectory).exists()) << "the device file goes with its switch";
}

// An agent of another maker (Debian's snmpd) answers the test; its
// sysObjectID is outside the switch family, which is a warning only.
class SwitchSnmpdTest : public test::SnmpdSuite {};

TEST_F(SwitchSnmpdTest, WarnsOfAnAgentOutsideTheFamily)
{
    // The user and pass phrases follow SnmpdAgent's "<user>pass" pattern, with the same phrase for
    // authentication and privacy.
    const ProbeOutcome outcome =
        probe(user(agent->port(), QStringLiteral("shaaesuser"), QStringLiteral("shaaesuserpass"), QStringLiteral("shaaesuserpass"))
                  .Session(agent->address()));
    ASSERT_EQ(outcome.code, 0) << outcome.message.toStdString();
    // The warning names the agent's sysObjectID.
    EXPECT_TRUE(outcome.FamilyWarning().contains(outcome.identity.sysObjectID)) << outcome.FamilyWarning().toStdString();
    // A warning still makes a successful record, whose message is the warning text.
    const TestRecord record = outcome.Record(QDateTime::currentDateTime());
    EXPECT_TRUE(record.ok);
    EXPECT_EQ(record.message, outcome.FamilyWarning());
}
