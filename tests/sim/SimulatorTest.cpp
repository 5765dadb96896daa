// The switch simulator as net-snmp's command-line tools see it.
#include "catalog/tables/VariableTables.h"
#include "snmp/SnmpCodes.h"
#include "snmp/VendorRoot.h"
#include "testbed/Ber.h"
#include "testbed/SimulatorFixture.h"
#include "testbed/SnmpTool.h"
#include "tests/support/TempDir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace qsr::test;
using qsr::sim::AuthProtocol;
using qsr::sim::PrivProtocol;

namespace {

// QSR_VENDOR_ROOT is the prefix of the vendor's subtree; the constants below append
// sub-identifiers to it. A trailing ".0" marks a scalar, and column OIDs get an index appended in
// the tests.
const QString VR = QStringLiteral(QSR_VENDOR_ROOT);
const QString SysName = QStringLiteral("1.3.6.1.2.1.1.5.0");
const QString SysLocation = QStringLiteral("1.3.6.1.2.1.1.6.0");
// The LED scalar is read as 22 octets in several tests below, and individual octets are checked by
// position.
const QString LedStatus = VR + QStringLiteral(".11.63.1.1.2.1.1.5.0");
const QString LinkStatus = VR + QStringLiteral(".11.63.1.1.2.2.1.1.4");
const QString NwayStatus = VR + QStringLiteral(".11.63.1.1.2.2.1.1.5");
const QString RmonState = VR + QStringLiteral(".11.63.1.1.2.1.2.16.0");
const QString RouterPortEntry = VR + QStringLiteral(".11.63.1.1.2.7.6.1");
const QString CablePair1Status = VR + QStringLiteral(".12.58.1.1.1.4");
const QString CablePair2Status = VR + QStringLiteral(".12.58.1.1.1.5");
const QString MaxAge = QStringLiteral("1.3.6.1.2.1.17.2.12.0");
const QString StpPortPriority = QStringLiteral("1.3.6.1.2.1.17.2.15.1.2");
const QString VlanName = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1");
const QString VlanStatus = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.5");
const QString CommunityEntry = QStringLiteral("1.3.6.1.6.3.18.1.1.1");
const QString Dot1dFdbStatus = QStringLiteral("1.3.6.1.2.1.17.4.3.1.3");
const QString Dot1qFdbPort = QStringLiteral("1.3.6.1.2.1.17.7.1.2.2.1.2");
const QString TrustHostStatus = VR + QStringLiteral(".12.1.2.10.1.1.3");
const QString LogSaveInterval = VR + QStringLiteral(".12.12.3.2.0");
const QString RepeatStart = VR + QStringLiteral(".12.10.12.3.0");
const QString AnnualStart = VR + QStringLiteral(".12.10.12.5.0");
const QString SmtpStatus = VR + QStringLiteral(".12.29.1.1.0");
const QString SmtpSendTest = VR + QStringLiteral(".12.29.1.7.0");
const QString SmtpTestState = VR + QStringLiteral(".12.29.2.1.0");

// Command-line arguments for SNMPv2c with the read community, as the fixture builds them.
QStringList readV2(const SimulatorFixture &sim)
{
    return sim.communityArguments(QStringLiteral("2c"), sim.readCommunity());
}

// Defaults to v2c; the type-check test also passes "1" to compare the SNMPv1 error names with the
// v2c ones.
QStringList writeV(const SimulatorFixture &sim, const QString &version = QStringLiteral("2c"))
{
    return sim.communityArguments(version, sim.writeCommunity());
}

// The same credentials with another time-out (seconds) and no retry.
QStringList once(QStringList arguments, const QString &timeout)
{
    // Precondition: the list holds "-t" and "-r", each followed by its value, as
    // communityArguments builds it. Only those two values are replaced, e.g. "-t 5 -r 3" becomes
    // "-t 1 -r 0".
    arguments.replace(arguments.indexOf(QStringLiteral("-t")) + 1, timeout);
    arguments.replace(arguments.indexOf(QStringLiteral("-r")) + 1, QStringLiteral("0"));
    return arguments;
}

// An SNMPv2c get of sysName.0.
QByteArray sysNameRequest(const QByteArray &community, uint32_t requestId)
{
    // 0xa0 is the BER tag of an SNMP GetRequest PDU, and version 1 is how SNMPv2c is coded on the
    // wire.
    return QByteArray::fromStdString(
        ber::Request(0xa0, 1, community.toStdString(), long(requestId), {{1, 3, 6, 1, 2, 1, 1, 5, 0}}));
}

uint32_t requestIdOf(const QByteArray &answer)
{
    const ber::Bytes message = answer.toStdString();
    // Takes the request-id field of the parsed answer. Cast to uint32_t, IDs with the high byte
    // set such as 0x11223344 compare equal to the ones that were sent.
    return uint32_t(ber::IntegerAt(message, ber::Parse(message).requestId));
}

const qsr::sim::UsmUser &admin()
{
    // The SHA/AES user writes the community table and runs snmpusm and snmpvacm in the restart
    // test.
    return SimulatorFixture::user(AuthProtocol::SHA, PrivProtocol::AES);
}

// Runs a tool with credentials, printing bare values (-Oqv) in hexadecimal
// for octet strings.
ToolResult run(const QString &tool, const QStringList &credentials, const QStringList &rest)
{
    return SnmpTool::run(tool, QStringList{QStringLiteral("-Oqvx")} + credentials + rest);
}

ToolResult get(const QStringList &credentials, const QStringList &oids)
{
    return run(QStringLiteral("snmpget"), credentials, oids);
}

ToolResult set(const QStringList &credentials, const QStringList &triples)
{
    return run(QStringLiteral("snmpset"), credentials, triples);
}

// "name = value" lines of a walk, names numeric.
QStringList walk(const QStringList &credentials, const QString &oid)
{
    const ToolResult r = SnmpTool::run(QStringLiteral("snmpwalk"), credentials + QStringList{oid});
    // Without -Oqvx, so each line keeps the numeric name in front of " = ", which tests cut with
    // section().
    return r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray octets(const ToolResult &r)
{
    QString hex = r.out;
    // The hex output may be quoted and broken by spaces and newlines; stripping them all lets
    // fromHex read it, e.g. "41 42\n" becomes "AB".
    hex.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')).remove(QLatin1Char('"'));
    return QByteArray::fromHex(hex.toLatin1());
}

// The octets of a value as text.
QString textOf(const ToolResult &r)
{
    return QString::fromLatin1(octets(r));
}

// The instance sub-identifiers of a name given as text (implied length).
QString impliedIndex(const QString &name)
{
    // One sub-identifier per character and no length in front, as an implied-length index has:
    // "ab" gives "97.98".
    QStringList subids;
    for (const char c : name.toLatin1())
        subids << QString::number(int(c));
    return subids.join(QLatin1Char('.'));
}

} // namespace

// Each credential reads sysName and the LED scalar. Only the write communities and the SNMPv3
// users may set sysLocation.
TEST(Simulator, EveryCredentialReadsAndOnlyWritersWrite)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    struct Case {
        QString what;
        QStringList credentials;
        bool writes;
    };
    std::vector<Case> cases = {
        {"v1 read community", sim.communityArguments(QStringLiteral("1"), sim.readCommunity()), false},
        {"v2c read community", readV2(sim), false},
        {"v1 write community", writeV(sim, QStringLiteral("1")), true},
        {"v2c write community", writeV(sim), true},
    };
    // Every user of the simulator's user list is expected to write, not only to read.
    for (const qsr::sim::UsmUser &u : qsr::sim::Users)
        cases.push_back({QLatin1String(u.name), sim.userArguments(u), true});
    for (const Case &c : cases) {
        const ToolResult read = get(c.credentials, {SysName, LedStatus});
        SCOPED_TRACE(c.what.toStdString());
        EXPECT_TRUE(read.ok()) << read.err.toStdString();
        // Only the first line, sysName, is compared, as hex with quotes removed; the LED line is
        // checked only through read.ok().
        EXPECT_EQ(read.out.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('"')).trimmed(), QStringLiteral("51 53 52 2D 37 31 31 30 46"));
        // The value written is the case name, so each successful write leaves a distinct location.
        const ToolResult write = set(c.credentials, {SysLocation, QStringLiteral("s"), c.what});
        EXPECT_EQ(write.ok(), c.writes) << write.err.toStdString();
    }
}

TEST(Simulator, StrangersAreRefused)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    qsr::sim::UsmUser wrongPassphrase = SimulatorFixture::user(AuthProtocol::MD5, PrivProtocol::DES);
    wrongPassphrase.authPassphrase = "not-the-passphrase";
    // "public" is not one of the simulator's communities. The test expects a Timeout, so such a
    // request gets no answer at all. A 1 s limit with no retry keeps the wait short.
    const ToolResult unknownCommunity =
        get(once(sim.communityArguments(QStringLiteral("2c"), QStringLiteral("public")), QStringLiteral("1")), {SysName});
    EXPECT_FALSE(unknownCommunity.ok());
    EXPECT_TRUE(unknownCommunity.err.contains(QLatin1String("Timeout"))) << unknownCommunity.err.toStdString();
    // The user is right but the passphrase is wrong, which the tool reports as an authentication
    // failure rather than a timeout.
    const ToolResult badUser = get(sim.userArguments(wrongPassphrase), {SysName});
    EXPECT_FALSE(badUser.ok());
    EXPECT_TRUE(badUser.err.contains(QLatin1String("Authentication failure"))) << badUser.err.toStdString();
}

TEST(Simulator, WritesAreTypeChecked)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    struct Case {
        QString oid;
        const char *type;
        QString value;
        const char *v2Error;
        const char *v1Error;
    };
    // Each case gives the v2c error and the v1 one. SNMPv1 has fewer codes, so wrongType,
    // wrongValue and wrongLength become badValue, and notWritable, noCreation and inconsistentName
    // become noSuchName.
    const Case cases[] = {
        {MaxAge, "s", QStringLiteral("long"), "wrongType", "badValue"},
        {MaxAge, "i", QStringLiteral("100"), "wrongValue", "badValue"},   // below 600
        {RmonState, "i", QStringLiteral("7"), "wrongValue", "badValue"},  // not an option
        {VlanName + QStringLiteral(".1"), "s", QString(300, QLatin1Char('x')), "wrongLength", "badValue"},
        {LedStatus, "x", QStringLiteral("00"), "notWritable", "noSuchName"},
        {QStringLiteral("1.3.6.1.2.1.17.2.12.1"), "i", QStringLiteral("2000"), "noCreation", "noSuchName"},
        {StpPortPriority + QStringLiteral(".11"), "i", QStringLiteral("5"), "noCreation", "noSuchName"}, // no port 11
        {VlanName + QStringLiteral(".5"), "s", QStringLiteral("five"), "inconsistentName", "noSuchName"},
        {TrustHostStatus + QStringLiteral(".11"), "i", QStringLiteral("4"), "noCreation", "noSuchName"}, // ten hosts
        {LogSaveInterval, "i", QStringLiteral("0"), "wrongValue", "badValue"},
        // records: 6 bytes of week, weekday (2), month, hour, minute; 4 of day, month, hour, minute
        {RepeatStart, "x", QStringLiteral("0000010302"), "wrongLength", "badValue"},
        {RepeatStart, "x", QStringLiteral("000001031800"), "wrongValue", "badValue"}, // 24:00
        {RepeatStart, "x", QStringLiteral("000008030200"), "wrongValue", "badValue"}, // weekday 8
        {RepeatStart, "x", QStringLiteral("050001030200"), "wrongValue", "badValue"}, // week 5
        {AnnualStart, "x", QStringLiteral("00040000"), "wrongValue", "badValue"},     // day 0
        {AnnualStart, "x", QStringLiteral("010D0000"), "wrongValue", "badValue"},     // month 13
    };
    // Every triple is sent twice, first over v2c and then over v1, and each answer must name its
    // version's error.
    for (const Case &c : cases) {
        const QStringList triple{c.oid, QLatin1String(c.type), c.value};
        const ToolResult v2 = set(writeV(sim), triple);
        EXPECT_TRUE(v2.err.contains(QLatin1String(c.v2Error))) << c.oid.toStdString() << ": " << v2.err.toStdString();
        const ToolResult v1 = set(writeV(sim, QStringLiteral("1")), triple);
        EXPECT_TRUE(v1.err.contains(QLatin1String(c.v1Error))) << c.oid.toStdString() << ": " << v1.err.toStdString();
    }
    // After all the refused writes MaxAge still reads 2000, so neither the string nor the value
    // 100 reached it.
    EXPECT_EQ(get(readV2(sim), {MaxAge}).out.trimmed(), QStringLiteral("2000"));
}

TEST(Simulator, TestMailGoesThroughSendingToItsOutcome)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    // Disabling mail and asking for a test mail in the same set request, so the test runs without
    // a mail service.
    ASSERT_TRUE(set(writeV(sim), {SmtpStatus, "i", "2", SmtpSendTest, "i", "1"}).ok()); // disabled, send
    // Right after the set, the state is 3 and the send-test object still reads 1.
    EXPECT_EQ(get(readV2(sim), {SmtpTestState, SmtpSendTest}).out.split('\n', Qt::SkipEmptyParts),
              (QStringList{"3", "1"})); // in-processing
    QElapsedTimer clock;
    clock.start();
    // Polls every 200 ms, for at most 10 s, while the state still reads 3.
    while (get(readV2(sim), {SmtpTestState}).out.trimmed() == "3" && clock.elapsed() < 10000)
        QThread::msleep(200);
    EXPECT_EQ(get(readV2(sim), {SmtpTestState, SmtpSendTest}).out.split('\n', Qt::SkipEmptyParts),
              (QStringList{"2", "2"})); // failed without the mail service; noAction again
}

TEST(Simulator, RowStatusLifeCycle)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    const QString row40 = VlanStatus + QStringLiteral(".40");
    struct Step {
        QStringList triples;
        const char *error; // expected error, or null
        const char *status; // status of VLAN 40 afterwards, or null when it is gone
    };
    // The steps run in order on the same row 40, and each expected status is what the previous
    // steps leave behind.
    const Step steps[] = {
        {{row40, "i", "5"}, nullptr, "2"},                // createAndWait -> notInService
        {{row40, "i", "1"}, nullptr, "1"},                // active
        {{row40, "i", "2"}, nullptr, "2"},                // notInService
        {{row40, "i", "4"}, "inconsistentValue", "2"},    // createAndGo on a present row
        {{row40, "i", "3"}, "wrongValue", "2"},           // notReady cannot be set
        {{row40, "i", "6"}, nullptr, nullptr},            // destroy
        {{row40, "i", "1"}, "inconsistentValue", nullptr}, // active on a missing row
        {{row40, "i", "6"}, nullptr, nullptr},            // destroying a missing row is no error
        {{row40, "i", "4", VlanName + QStringLiteral(".40"), "s", "forty"}, nullptr, "1"}, // createAndGo with a column
    };
    for (const Step &s : steps) {
        const ToolResult r = set(writeV(sim), s.triples);
        // Without an expected error the set must succeed; with one, the tool's error output must
        // contain that error's name.
        const bool asExpected = s.error ? r.err.contains(QLatin1String(s.error)) : r.ok();
        EXPECT_TRUE(asExpected) << s.triples.join(' ').toStdString() << ": " << r.err.toStdString();
        const ToolResult status = get(readV2(sim), {row40});
        // A missing row reads as net-snmp's "No Such Instance" text, not as an error, so the get
        // itself still returns output.
        EXPECT_EQ(status.out.trimmed(), s.status ? QLatin1String(s.status) : QLatin1String("No Such Instance currently exists at this OID"))
            << s.triples.join(' ').toStdString();
    }
    // The name column written together with createAndGo in the last step is kept.
    EXPECT_EQ(textOf(get(readV2(sim), {VlanName + QStringLiteral(".40")})), QStringLiteral("forty"));
}

// Values, rows, communities and users made through SNMP survive a restart
// with a state directory, and the new community and user really work.
TEST(Simulator, StateSurvivesRestart)
{
    TempDir state;
    SimulatorFixture sim({QStringLiteral("--state-dir"), state.path()});
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    const QStringList v3 = sim.userArguments(admin());
    // The community table's rows are indexed by the community name, as an implied-length string,
    // so "newcomm" gives its row index.
    const QString newcomm = impliedIndex(QStringLiteral("newcomm"));
    // One request both changes MaxAge and destroys VLAN 20; both must still hold after the
    // restart.
    ASSERT_TRUE(set(writeV(sim), {MaxAge, "i", "2400", VlanStatus + ".20", "i", "6"}).ok());
    ASSERT_TRUE(set(writeV(sim), {VlanStatus + ".30", "i", "4", VlanName + ".30", "s", "thirty"}).ok());
    // Creates the community row with status 4, createAndGo, and two more of its columns in the
    // same request, through the SHA/AES user.
    ASSERT_TRUE(set(v3, {CommunityEntry + ".8." + newcomm, "i", "4", CommunityEntry + ".2." + newcomm, "s", "newcomm",
                         CommunityEntry + ".3." + newcomm, "s", sim.readCommunity()})
                    .ok());
    // snmpusm clones the new user from md5desuser. The clone carries the template's keys, so the
    // template's passphrases under the new name log in.
    ASSERT_TRUE(SnmpTool::run(QStringLiteral("snmpusm"), v3 + QStringList{"create", "newuser", "md5desuser"}).ok());
    // Places the new user in the qsrWrite group for security model 3.
    ASSERT_TRUE(SnmpTool::run(QStringLiteral("snmpvacm"), v3 + QStringList{"createSec2Group", "3", "newuser", "qsrWrite"}).ok());
    qsr::sim::UsmUser newUser = SimulatorFixture::user(AuthProtocol::MD5, PrivProtocol::DES);
    newUser.name = "newuser";

    // The same checks run twice, before and after the restart, so anything kept only in memory
    // fails the second pass.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "before the restart" : "after the restart");
        EXPECT_EQ(get(readV2(sim), {MaxAge}).out.trimmed(), QStringLiteral("2400"));
        EXPECT_EQ(textOf(get(readV2(sim), {VlanName + ".30"})), QStringLiteral("thirty"));
        EXPECT_TRUE(get(readV2(sim), {VlanName + ".20"}).out.contains(QLatin1String("No Such Instance")));
        EXPECT_TRUE(get(sim.communityArguments(QStringLiteral("2c"), QStringLiteral("newcomm")), {SysName}).ok());
        EXPECT_TRUE(get(sim.userArguments(newUser), {SysName}).ok());
        if (run == 0) {
            ASSERT_TRUE(sim.restart()) << sim.error().toStdString();
        }
    }
}

// The state holds communities and localized keys: a directory the simulator
// makes is its user's alone, and so is the file, also one that was readable
// by others before.
TEST(Simulator, StateIsItsUsersAlone)
{
    TempDir dir;
    const QString stateDir = dir.file(QStringLiteral("state"));
    ASSERT_TRUE(QDir().mkpath(stateDir));
    const QString file = dir.write(QStringLiteral("state/qsr-switch-sim.conf"), "");
    // The existing state file starts readable by group and others, so the test sees the simulator
    // tighten the permissions of a file that is already there.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString made = dir.file(QStringLiteral("made/state"));
    // The first path exists with a loose file in it, and the second, under a missing parent, must
    // be created by the simulator.
    for (const QString &path : {stateDir, made}) {
        SimulatorFixture sim({QStringLiteral("--state-dir"), path});
        ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
        ASSERT_TRUE(set(writeV(sim), {SysLocation, "s", "kept"}).ok());
        const QFileInfo kept(path + QStringLiteral("/qsr-switch-sim.conf"));
        // 0x0600 here means read and write for the owner and nothing for group or others.
        EXPECT_EQ(int(kept.permissions() & 0x0777), 0x0600) << path.toStdString(); // Qt's per-class hex digits
    }
    // 0x0700: the directory the simulator created is open to its owner only.
    EXPECT_EQ(int(QFileInfo(made).permissions() & 0x0777), 0x0700);
}

TEST(Simulator, BadStateIsReportedAndKept)
{
    TempDir dir;
    // One value that is no number for MaxAge and one line that is malformed.
    const QByteArray corrupt = "simValue 1.3.6.1.2.1.17.2.12.0 notanumber\nsimRows 1.2.3\n";
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("state")));
    dir.write(QStringLiteral("state/qsr-switch-sim.conf"), corrupt);
    {
        SimulatorFixture sim({QStringLiteral("--state-dir"), dir.file(QStringLiteral("state"))});
        ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
        EXPECT_TRUE(sim.output().contains(QLatin1String("value for 1.3.6.1.2.1.17.2.12.0 not taken")))
            << sim.output().toStdString();
        // The rejected value leaves MaxAge at its default of 2000.
        EXPECT_EQ(get(readV2(sim), {MaxAge}).out.trimmed(), QStringLiteral("2000"));
    }
    // The bad file is kept byte for byte next to the new state as ".previous".
    QFile previous(dir.file(QStringLiteral("state/qsr-switch-sim.conf.previous")));
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), corrupt);

    // A plain file where the state directory should be makes the simulator refuse to start.
    const QString notADirectory = dir.write(QStringLiteral("plain-file"), "x");
    SimulatorFixture refused({QStringLiteral("--state-dir"), notADirectory});
    EXPECT_FALSE(refused.isRunning());
    EXPECT_TRUE(refused.error().contains(QLatin1String("cannot create the directory"))) << refused.error().toStdString();

    // A state file that cannot be read is refused and left for inspection.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("unreadable/qsr-switch-sim.conf")));
    SimulatorFixture unreadable({QStringLiteral("--state-dir"), dir.file(QStringLiteral("unreadable"))});
    EXPECT_FALSE(unreadable.isRunning());
    EXPECT_TRUE(unreadable.error().contains(QLatin1String("cannot read the state file"))) << unreadable.error().toStdString();
    // The refused start leaves the directory in place.
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("unreadable/qsr-switch-sim.conf"))).isDir());
}

TEST(Simulator, LedOctetsChangeEverySecond)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    const QByteArray first = octets(get(readV2(sim), {LedStatus}));
    // 1300 ms is more than one second, so at least one change of the LEDs falls between the two
    // reads.
    QThread::msleep(1300);
    const QByteArray second = octets(get(readV2(sim), {LedStatus}));
    ASSERT_EQ(first.size(), 22);
    ASSERT_EQ(second.size(), 22);
    EXPECT_NE(first, second);
    EXPECT_EQ(first[0], '\x03'); // power: green, steady
    // ports 6 and 7 have no link; busy ports blink (0x80)
    EXPECT_EQ(first[12] | second[12], 0);
    // The blink bit 0x80 must be set in at least one of the two samples of octet 2.
    EXPECT_NE((first[2] | second[2]) & 0x80, 0);
}

// The interface tables, the bridge's port table and RMON count the same
// traffic, which grows on linked ports only.
TEST(Simulator, InterfaceCountersAgreeAndGrow)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    // Indexes 0 to 9 of the result vector follow this list; the checks below refer to them by
    // those indexes.
    const QStringList port1 = {
        "1.3.6.1.2.1.2.2.1.10.1",     "1.3.6.1.2.1.31.1.1.1.6.1", "1.3.6.1.2.1.16.1.1.1.4.1", // octets
        "1.3.6.1.2.1.2.2.1.11.1",     "1.3.6.1.2.1.2.2.1.12.1",                               // unicast, others
        "1.3.6.1.2.1.31.1.1.1.2.1",   "1.3.6.1.2.1.31.1.1.1.3.1",                             // multi-, broadcast
        "1.3.6.1.2.1.16.1.1.1.5.1",   "1.3.6.1.2.1.17.4.4.1.3.1",                             // packets, frames
        "1.3.6.1.2.1.31.1.1.1.6.6",                                                           // port 6: no link
    };
    const auto read = [&] {
        const ToolResult r = get(readV2(sim), port1);
        EXPECT_TRUE(r.ok()) << r.err.toStdString();
        std::vector<uint64_t> v;
        for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            v.push_back(line.trimmed().toULongLong());
        return v;
    };
    const std::vector<uint64_t> a = read();
    ASSERT_EQ(a.size(), size_t(port1.size()));
    // 64-bit counters are masked to 32 bits before comparison, since the 32-bit ones wrap. For
    // example, 0x100000005 must match 5.
    EXPECT_EQ(a[0], a[1] & 0xFFFFFFFF) << "ifInOctets is the low half of ifHCInOctets";
    EXPECT_EQ(a[0], a[2]) << "etherStatsOctets";
    // Unicast plus non-unicast packets, cut to 32 bits, must equal the RMON packet count at index
    // 7.
    EXPECT_EQ((a[3] + a[4]) & 0xFFFFFFFF, a[7]) << "etherStatsPkts";
    EXPECT_EQ(a[7], a[8]) << "dot1dTpPortInFrames";
    EXPECT_EQ((a[5] + a[6]) & 0xFFFFFFFF, a[4]) << "ifInNUcastPkts";
    QThread::msleep(1300);
    const std::vector<uint64_t> b = read();
    ASSERT_EQ(b.size(), a.size());
    // The 64-bit in-octets of linked port 1 grow over 1.3 s, while port 6, which has no link,
    // stays the same.
    EXPECT_GT(b[1], a[1]);
    EXPECT_EQ(b[9], a[9]);
    // what the port table says of the links: port 3 at 10 Mbit/s half duplex, port 6 down
    EXPECT_EQ(get(readV2(sim), {"1.3.6.1.2.1.2.2.1.5.3", "1.3.6.1.2.1.10.7.2.1.19.3", "1.3.6.1.2.1.2.2.1.8.6"})
                  .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{"10000000", "2", "2"}));
}

// An RMON history row is made with createRequest, samples once it is valid,
// keeps the buckets it was granted and takes them along when it goes.
TEST(Simulator, RmonHistoryFillsItsBuckets)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    // The history control table's column prefix; each use appends a column number and the row
    // index 5.
    const QString control = QStringLiteral("1.3.6.1.2.1.16.2.1.1.");
    const QString sampleOf5 = QStringLiteral("1.3.6.1.2.1.16.2.2.1.2.5");
    const auto samples = [&] { return walk(readV2(sim), sampleOf5).filter(QStringLiteral("INTEGER")); };
    // Creates row 5 with status 2 (createRequest), a data source, two requested buckets in column
    // 3 and an interval of 1 in column 5.
    ASSERT_TRUE(set(writeV(sim), {control + "7.5", "i", "2", control + "2.5", "o", "1.3.6.1.2.1.2.2.1.1.2",
                                  control + "3.5", "i", "2", control + "5.5", "i", "1"})
                    .ok());
    EXPECT_EQ(get(readV2(sim), {control + "7.5"}).out.trimmed(), "3") << "underCreation";
    QThread::msleep(1500);
    EXPECT_TRUE(samples().isEmpty()) << "no samples before the row is valid";
    ASSERT_TRUE(set(writeV(sim), {control + "7.5", "i", "1"}).ok());
    // One sample a second; a slow machine may take longer for the third.
    const auto newest = [](const QStringList &b) { return b.isEmpty() ? 0 : b.back().section(QLatin1Char(' '), -1).toInt(); };
    QStringList buckets = samples();
    // Polls every 250 ms until a third sample exists or 20 s pass.
    for (QDeadlineTimer limit(20000); newest(buckets) < 3 && !limit.hasExpired(); buckets = samples())
        QThread::msleep(250);
    // Three samples were taken but two buckets granted, so exactly two lines remain, and the
    // newest being 3 or more shows the first one went.
    ASSERT_EQ(buckets.size(), 2) << buckets.join('\n').toStdString();
    EXPECT_GE(newest(buckets), 3) << "the oldest buckets went";
    EXPECT_EQ(get(readV2(sim), {control + "4.5"}).out.trimmed(), "2") << "buckets granted";
    EXPECT_GT(get(readV2(sim), {QStringLiteral("1.3.6.1.2.1.16.2.2.1.5.5.") + buckets.back().section(' ', -1)})
                  .out.trimmed()
                  .toULongLong(),
              0u)
        << "octets of the interval";
    // Status 4 removes the row, and the walk afterwards shows that its buckets went with it.
    ASSERT_TRUE(set(writeV(sim), {control + "7.5", "i", "4"}).ok());
    EXPECT_TRUE(get(readV2(sim), {control + "7.5"}).out.contains(QLatin1String("No Such Instance")));
    QThread::msleep(1300);
    EXPECT_TRUE(samples().isEmpty());
}

TEST(Simulator, Port9StateIsChosenAtStart)
{
    struct Case {
        const char *choice;
        const char *link, *mode;
        int speedOctet, speedCode; // the octet the console decodes as port 9's speed
        int activityOctet, activityCode, blink;
    };
    const Case cases[] = {
        {"gigabit", "2", "11", 18, 0x02, 19, 0x03, 0x80},
        {"fast", "2", "7", 19, 0x03, 18, 0x02, 0x08},
        {"down", "3", "7", 18, 0x00, 19, 0x00, 0x00},
    };
    for (const Case &c : cases) {
        SimulatorFixture sim({QStringLiteral("--port9"), QLatin1String(c.choice)});
        ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
        const ToolResult state = get(readV2(sim), {LinkStatus + ".9", NwayStatus + ".9"});
        EXPECT_EQ(state.out.split('\n', Qt::SkipEmptyParts), QStringList({c.link, c.mode})) << c.choice;
        const QByteArray leds = octets(get(readV2(sim), {LedStatus}));
        ASSERT_EQ(leds.size(), 22) << c.choice;
        EXPECT_EQ(uint8_t(leds[c.speedOctet]), c.speedCode) << c.choice;
        // The blink bit is masked off first, so the octet matches whether or not it was blinking
        // at the moment of the read.
        EXPECT_EQ(uint8_t(leds[c.activityOctet]) & ~c.blink, c.activityCode) << c.choice;
    }
}

namespace {

// Sub-identifiers an index needs for the keys of a table, read from the
// index itself (lengths of strings); -1 when the index does not fit them.
int indexLength(const qsr::VariableDefinition *keys, int keyCount, const QStringList &index)
{
    int at = 0;
    for (int k = 0; k < keyCount && at >= 0; ++k) {
        const qsr::VariableDefinition &key = keys[k];
        const bool last = k == keyCount - 1;
        switch (key.syntax) {
        case qsr::ipaddress: at += 4; break;
        case qsr::macaddress: at += 6; break;
        case qsr::displaystr:
        case qsr::octetstr:
        case qsr::bitstr:
        case qsr::objectid:
            if (last && (key.access & qsr::implied))
                at = int(index.size());
            else
                at = at < index.size() ? at + 1 + index[at].toInt() : -1;
            break;
        default: at += 1; break;
        }
    }
    return at;
}

} // namespace

// Every table of the console's registry as the simulator serves it: each
// scalar answers, and the first row of a table is named by an index made of
// exactly the registry's number of keys.
TEST(Simulator, ServesEveryCatalogTableWithItsKeyCount)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    QStringList scalars;
    std::vector<std::pair<const qsr::VariableTable *, QString>> columns; // first readable column of each table
    for (const qsr::VariableTable &table : qsr::AllVariableTables()) {
        for (int i = table.keyCount; i < qsr::DefinitionCount(table.definitions); ++i) {
            const qsr::VariableDefinition &d = table.definitions[i];
            // Only readable columns count, since unreadable ones cannot be fetched with a get or
            // get-next.
            if (!(d.access & qsr::readonly))
                continue;
            if (table.keyCount == 0) {
                scalars << QLatin1String(d.oid) + QStringLiteral(".0");
            } else {
                columns.emplace_back(&table, QLatin1String(d.oid));
                // Only the first readable column of each table is used; one get-next on it is
                // enough to see the first row's index.
                break;
            }
        }
    }
    // Scalars are read in batches of 40 per snmpget, so no single request grows too large.
    for (qsizetype from = 0; from < scalars.size(); from += 40) {
        const ToolResult r = SnmpTool::run(QStringLiteral("snmpget"),
                                           QStringList{QStringLiteral("-On")} + readV2(sim) + scalars.mid(from, 40));
        EXPECT_TRUE(r.ok()) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(QLatin1String("No Such"))) << r.out.toStdString();
    }
    // Every varbind is a non-repeater and there are no repetitions, so snmpbulkget acts as one
    // get-next per column and prints exactly one line each.
    QStringList next = QStringList{QStringLiteral("-On"), QStringLiteral("-Cn%1").arg(columns.size()),
                                   QStringLiteral("-Cr0")} + readV2(sim);
    for (const auto &[table, column] : columns)
        next << column;
    const ToolResult r = SnmpTool::run(QStringLiteral("snmpbulkget"), next);
    ASSERT_TRUE(r.ok()) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(columns.size())) << r.out.toStdString();
    std::set<std::string> empty;
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto &[table, column] = columns[i];
        // The first word of the line is the numeric name; mid(1) drops the leading dot that -On
        // prints.
        const QString name = lines[qsizetype(i)].section(QLatin1Char(' '), 0, 0).mid(1);
        // When the next object lies outside the column, the table has no rows and is recorded as
        // empty instead of checked.
        if (!name.startsWith(column + QLatin1Char('.'))) {
            empty.insert(table->name);
            continue;
        }
        const QStringList index = name.mid(column.size() + 1).split(QLatin1Char('.'));
        EXPECT_EQ(indexLength(table->definitions, table->keyCount, index), index.size())
            << table->name << ": " << name.toStdString();
    }
    // the SNMPv3 target and notification tables start without rows, RMON's
    // history buckets come at the end of the first interval
    EXPECT_EQ(empty, (std::set<std::string>{"TargetAddrTableVars", "TargetParamsTableVars", "NotifyTableVars",
                                            "NotifyFilterProfileTableVars", "NotifyFilterEntryTableVars",
                                            "TargetAddressTableVars", "EtherHistoryVars"}));
}

TEST(Simulator, FaultyTablesRepeatOrGoBack)
{
    // The stuck table is named by its registry name, the backwards one by the OID of its entry.
    SimulatorFixture sim({QStringLiteral("--stuck-table"), QStringLiteral("VlanStaticVars"),
                          QStringLiteral("--backwards-table"), QStringLiteral("1.3.6.1.2.1.17.2.15.1")});
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    struct Case {
        QString column;
        QString from;
        QString expected;
    };
    const Case cases[] = {
        {VlanName, VlanName + ".10", VlanName + ".10"},                          // repeats the name
        {StpPortPriority, StpPortPriority + ".3", StpPortPriority + ".2"},       // goes back a row
    };
    for (const Case &c : cases) {
        // A get-next on the bare column still gives row 1. Only get-next from a later row shows
        // the fault.
        const ToolResult first = SnmpTool::run(QStringLiteral("snmpgetnext"), readV2(sim) + QStringList{c.column});
        EXPECT_TRUE(first.out.startsWith(QLatin1Char('.') + c.column + QStringLiteral(".1 ="))) << first.out.toStdString();
        const ToolResult next = SnmpTool::run(QStringLiteral("snmpgetnext"), readV2(sim) + QStringList{c.from});
        EXPECT_TRUE(next.out.startsWith(QLatin1Char('.') + c.expected + QStringLiteral(" ="))) << next.out.toStdString();
        const ToolResult walked = SnmpTool::run(QStringLiteral("snmpwalk"), readV2(sim) + QStringList{c.column});
        // snmpwalk notices the repeated or smaller name and stops with "OID not increasing".
        EXPECT_TRUE(walked.err.contains(QLatin1String("OID not increasing"))) << walked.err.toStdString();
    }
}

TEST(Simulator, AnswersComeLate)
{
    SimulatorFixture sim({QStringLiteral("--delay"), QStringLiteral("1500")});
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    // Answers are delayed by 1500 ms, so a 0.5 s timeout with no retry ends in a timeout.
    EXPECT_TRUE(get(once(readV2(sim), QStringLiteral("0.5")), {SysName}).err.contains(QLatin1String("Timeout")));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(get(once(readV2(sim), QStringLiteral("5")), {SysName}).ok());
    // 1400 rather than 1500 leaves 100 ms of slack for timer granularity.
    EXPECT_GE(timer.elapsed(), 1400);
}

// Requests are dropped at random, twice in a row too, and the same seed
// drops the same ones again.
TEST(Simulator, RequestsAreDroppedAtRandomAsSeeded)
{
    // Each call starts its own simulator, so the random sequence restarts from the seed.
    auto answered = [](const QStringList &arguments, int requests) {
        SimulatorFixture sim(arguments);
        EXPECT_TRUE(sim.isRunning()) << sim.error().toStdString();
        QString pattern;
        for (int i = 0; i < requests; ++i)
            pattern += get(once(readV2(sim), QStringLiteral("0.3")), {SysName}).ok() ? QLatin1Char('+') : QLatin1Char('-');
        return pattern;
    };
    const QStringList half{QStringLiteral("--drop"), QStringLiteral("50"), QStringLiteral("--seed"), QStringLiteral("7")};
    const QString pattern = answered(half, 16);
    EXPECT_EQ(answered(half, 16), pattern);
    EXPECT_TRUE(pattern.contains(QLatin1String("+"))) << pattern.toStdString();
    // "--" requires two dropped requests in a row somewhere in the 16.
    EXPECT_TRUE(pattern.contains(QLatin1String("--"))) << pattern.toStdString();
    // With a 100 percent drop rate both requests go unanswered.
    EXPECT_EQ(answered({QStringLiteral("--drop"), QStringLiteral("100")}, 2), QStringLiteral("--"));
}

// Answers sent twice, and an answer overtaken by the next one, as a client
// sees them on its socket.
TEST(Simulator, AnswersAreDuplicatedAndReordered)
{
    struct Case {
        const char *option;
        std::vector<uint32_t> expected; // request IDs of the answers, in their order
    };
    const Case cases[] = {
        {"--dup", {0x11223344, 0x11223344, 0x11223355, 0x11223355}},
        {"--reorder", {0x11223355, 0x11223344}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        SimulatorFixture sim({QLatin1String(c.option), QStringLiteral("100")});
        ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
        QUdpSocket socket;
        ASSERT_TRUE(socket.bind(QHostAddress::LocalHost, 0));
        // Two raw requests with distinct IDs on one socket, so the order and count of answers can
        // be read back by ID.
        for (uint32_t id : {0x11223344u, 0x11223355u})
            socket.writeDatagram(sysNameRequest(sim.readCommunity().toLatin1(), id), QHostAddress::LocalHost, sim.port());
        std::vector<uint32_t> ids;
        QDeadlineTimer deadline(3000);
        // Reads until as many answers as expected arrive or 3 s pass.
        while (ids.size() < c.expected.size() && !deadline.hasExpired())
            if (socket.waitForReadyRead(100))
                while (socket.hasPendingDatagrams())
                    ids.push_back(requestIdOf(socket.receiveDatagram().data()));
        // Waits 300 ms more so that an answer beyond the expected ones shows up as a mismatch.
        socket.waitForReadyRead(300); // and no more
        while (socket.hasPendingDatagrams())
            ids.push_back(requestIdOf(socket.receiveDatagram().data()));
        EXPECT_EQ(ids, c.expected);
    }
}

TEST(Simulator, WalksPassOverHoles)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    // the fibre port, 10, has no copper pairs
    QStringList rows;
    for (const QString &line : walk(readV2(sim), CablePair1Status))
        rows << line.section(QLatin1Char(' '), 0, 0).mid(CablePair1Status.size() + 2);
    EXPECT_EQ(rows, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    const ToolResult next =
        SnmpTool::run(QStringLiteral("snmpgetnext"), readV2(sim) + QStringList{CablePair1Status + ".9"});
    // A get-next from row 9 of pair 1 goes on to row 1 of pair 2 and skips the hole at port 10.
    EXPECT_TRUE(next.out.startsWith(QStringLiteral(".") + CablePair2Status + ".1 =")) << next.out.toStdString();
    EXPECT_TRUE(get(readV2(sim), {CablePair1Status + ".10"}).out.contains(QLatin1String("No Such Instance")));
    EXPECT_TRUE(get(readV2(sim), {CablePair1Status + ".9"}).ok());
}

// The tagged ports, the current table, the router port table, the delete
// count and the next free local index follow what is written to the static
// VLAN table.
TEST(Simulator, VlanTablesFollowTheStaticTable)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    const QString egress = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.2");
    const QString untagged = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.4");
    const QString tagged = VR + QStringLiteral(".11.63.1.1.2.19.1.1.7");
    const QString current = QStringLiteral("1.3.6.1.2.1.17.7.1.4.2.1");
    const QString routerName = RouterPortEntry + QStringLiteral(".2");
    const QString numDeletes = QStringLiteral("1.3.6.1.2.1.17.7.1.4.1.0");
    const QString nextFree = QStringLiteral("1.3.6.1.2.1.17.7.1.4.4.0");
    auto value = [&](const QString &oid) {
        const ToolResult r = get(readV2(sim), {oid});
        // A missing object reads as "-", and anything else as upper-case hex of its octets,
        // matching the step table.
        return r.out.contains(QLatin1String("No Such")) ? QStringLiteral("-")
                                                        : QString::fromLatin1(octets(r).toHex().toUpper());
    };
    auto number = [&](const QString &oid) { return get(readV2(sim), {oid}).out.trimmed(); };
    struct Step {
        QStringList triples;
        // afterwards: tagged ports, current egress and untagged ports, router port name ("-": none)
        const char *tagged, *currentEgress, *currentUntagged, *routerName;
        const char *deletes, *nextFree;
    };
    // The tagged ports are the egress ports minus the untagged ones: C0400000 and not C0000000
    // gives 00400000, and after the untagged ports become 80000000, C0400000 and not 80000000
    // gives 40400000.
    const Step steps[] = {
        {{VlanStatus + ".30", "i", "4", VlanName + ".30", "s", "thirty", egress + ".30", "x", "C0400000",
          untagged + ".30", "x", "C0000000"},
         "00400000", "C0400000", "C0000000", "746869727479" /* thirty */, "0", "4096"},
        {{untagged + ".30", "x", "80000000"}, "40400000", "C0400000", "80000000", "746869727479", "0", "4096"},
        {{VlanName + ".30", "s", "30"}, "40400000", "C0400000", "80000000", "3330", "0", "4096"},
        {{VlanStatus + ".4096", "i", "4"}, "40400000", "C0400000", "80000000", "3330", "0", "4097"},
        {{VlanStatus + ".30", "i", "2"}, "40400000", "-", "-", "-", "1", "4097"},     // notInService
        {{VlanStatus + ".30", "i", "1"}, "40400000", "C0400000", "80000000", "3330", "1", "4097"},
        {{VlanStatus + ".30", "i", "6"}, "-", "-", "-", "-", "2", "4097"},           // destroy
    };
    // Steps build on one another. Creating VLAN 4096 moves the next free index to 4097.
    // notInService takes row 30 out of the current and router tables and counts as a delete, and
    // destroy counts a second one.
    for (const Step &s : steps) {
        SCOPED_TRACE(s.triples.join(' ').toStdString());
        ASSERT_TRUE(set(writeV(sim), s.triples).ok());
        EXPECT_EQ(value(tagged + ".30"), s.tagged);
        // The current table's index here is a time mark of 0 followed by the VLAN ID.
        EXPECT_EQ(value(current + ".4.0.30"), s.currentEgress);
        EXPECT_EQ(value(current + ".5.0.30"), s.currentUntagged);
        EXPECT_EQ(value(routerName + ".30"), s.routerName);
        EXPECT_EQ(number(numDeletes), s.deletes);
        EXPECT_EQ(number(nextFree), s.nextFree);
    }
    EXPECT_EQ(number(current + ".3.0.10"), "10"); // the VLANs at start are in force too
    EXPECT_EQ(value(tagged + ".10"), "00400000");
}

TEST(Simulator, GuestVlanStartDeletesTheGuestVlan)
{
    SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    const QString guest = VR + QStringLiteral(".12.30.1");
    // The guest VLAN starts named "guest". Writing 2 to .3.0 clears the name and the four octets
    // of .2.0, and .3.0 then reads 1.
    ASSERT_EQ(textOf(get(readV2(sim), {guest + ".1.0"})), "guest");
    ASSERT_TRUE(set(writeV(sim), {guest + ".3.0", "i", "2"}).ok());
    EXPECT_EQ(textOf(get(readV2(sim), {guest + ".1.0"})), "");
    EXPECT_EQ(octets(get(readV2(sim), {guest + ".2.0"})), QByteArray(4, '\0'));
    EXPECT_EQ(get(readV2(sim), {guest + ".3.0"}).out.trimmed(), "1"); // done
}

TEST(Simulator, ForwardingDatabaseSizeComesFromTheCommandLine)
{
    SimulatorFixture sim({QStringLiteral("--fdb-size"), QStringLiteral("1000")});
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    // Both forwarding tables hold exactly the number of entries given on the command line.
    EXPECT_EQ(walk(readV2(sim), Dot1dFdbStatus).size(), 1000);
    EXPECT_EQ(walk(readV2(sim), Dot1qFdbPort).size(), 1000);
}

TEST(Simulator, CommandLineIsChecked)
{
    const ToolResult help = SnmpTool::run(SimulatorFixture::program(), {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // The help text must name every option the simulator takes.
    for (const char *option : {"--port", "--state-dir", "--fdb-size", "--port9", "--delay", "--drop", "--dup",
                               "--reorder", "--seed", "--stuck-table", "--backwards-table", "--no-bulk-table"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    struct Case {
        QStringList arguments;
        const char *message;
    };
    const Case cases[] = {
        {{"--fdb-size", "100001"}, "--fdb-size"},
        {{"--port", "0"}, "--port"},
        {{"--drop", "101"}, "--drop"},
        {{"--dup", "-1"}, "--dup"},
        {{"--seed", "soon"}, "--seed"},
        {{"--delay", "soon"}, "--delay"},
        {{"--port9", "fibre"}, "--port9"},
        {{"--no-such-option"}, "no-such-option"},
        {{"--port", "1", "--stuck-table", "NoSuchTableVars"}, "NoSuchTableVars"},
    };
    for (const Case &c : cases) {
        const ToolResult r = SnmpTool::run(SimulatorFixture::program(), c.arguments);
        EXPECT_NE(r.exitCode, 0) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    }
}
