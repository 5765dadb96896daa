/*
 * Runs request objects against a live agent from the suite base, both blocking (ReadNow, WriteNow)
 * and asynchronous (ReadAsync with callbacks delivered by pumping the Qt event loop and
 * SnmpEngine::ProcessPendingEvents). Results are checked against the output of command-line tools
 * run through agent->tool, or against error codes taken from thrown exceptions by
 * test::ErrorCodeOf. Every request shares the SnmpEngine::Instance singleton, whose BlockingWaits
 * and SentMessages counters are read as before/after differences. SnmpEngine::Shutdown closes that
 * shared session, and OpenSnmpSession reopens it and updates the boot-counter file that the last
 * two tests examine on disk.
 */
#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/HolesTables.h"
#include "tests/support/NotAFile.h"
#include "tests/support/SystemGroupTables.h"
#include "tests/support/TableWalks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUdpSocket>
#include <gtest/gtest.h>

using namespace qsr;
using test::HolesTable;
using test::SysOrTable;
using test::SystemScalars;
using test::WalkAsync;
using test::WalkNow;

namespace {

// Fixture helpers: request points a new request at the suite's agent, and useUser switches an
// existing request to version-3 security fields.
class RequestAgentTest : public test::SnmpdSuite {
protected:
    // A request to the agent over SNMPv2c with the given list.
    std::unique_ptr<DiDARURequest> request(const VariableDefinition *table, uint8_t kind, int keys, uint8_t version = 1)
    {
        auto r = std::make_unique<DiDARURequest>();
        r->Address = agent->address();
        r->Port = agent->port();
        r->Version = version;
        // keys is how many leading table entries are row keys: table walks pass 1 and scalar lists
        // pass 0.
        r->Variables = DiDARUVarList(table, kind, keys);
        return r;
    }

    // The same passphrase serves for both authentication and privacy. The level, auth and priv
    // codes are the numbers used in the Version3 case table.
    void useUser(DiDARURequest &r, const QString &user, int level, int auth, int priv, const QString &pass)
    {
        r.Version = 3;
        r.SecurityModel = 3;
        r.SecurityName = user;
        r.SecurityLevel = level;
        r.AuthProtocol = auth;
        r.PrivProtocol = priv;
        r.AuthPassword = pass;
        r.PrivPassword = pass;
    }

    // The success cases below expect 0, so a call that throws nothing yields 0 here.
    static int codeOf(const std::function<void()> &f) { return test::ErrorCodeOf(f); }
};

TEST_F(RequestAgentTest, WalksATableLikeSnmpwalk)
{
    // Lists the sysORDescr column with numeric names (-On), bare values (-Oq) and raw timeticks
    // (-Ot), giving the reference rows for both walks.
    const QString listing = agent->tool("snmpwalk", {"-v2c", "-c", "rdcomm", "-On", "-Oq", "-Ot"}, {".1.3.6.1.2.1.1.9.1.3"});
    std::vector<QStringList> expected;
    for (const QString &line : listing.split('\n', Qt::SkipEmptyParts)) {
        // Captures the instance suffix and the value, with any surrounding quotes dropped. For
        // example, `.1.3.6.1.2.1.1.9.1.3.4 "abc"` gives {"4", "abc"}.
        const QRegularExpressionMatch m = QRegularExpression(R"re(^\.1\.3\.6\.1\.2\.1\.1\.9\.1\.3\.(\d+) "?(.*?)"?$)re").match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        expected.push_back({m.captured(1), m.captured(2)});
    }
    // At least three rows are required, so that a walk stopping early or running on would show up
    // as a size mismatch.
    ASSERT_GE(expected.size(), 3u);

    auto blocking = request(SysOrTable, MVT_FMV, 1);
    auto async = request(SysOrTable, MVT_FMV, 1);
    // Each walked row is [key, column 2, column 3]. The blocking and the asynchronous walk must
    // both match the tool's listing row by row.
    for (const auto &rows : {WalkNow(*blocking), WalkAsync(*async)}) {
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][0], expected[i][0]); // key from the instance
            EXPECT_EQ(rows[i][2], expected[i][1]); // description
            EXPECT_TRUE(rows[i][1].startsWith("1.3.6.1.")) << rows[i][1].toStdString();
        }
    }
    // After the walk every column is marked done.
    EXPECT_EQ(blocking->Variables.EntryAt(2).value, "(NOTDONE)");
}

TEST_F(RequestAgentTest, ReadsScalarsAndWritesThemBack)
{
    auto r = request(SystemScalars, SVT_SV, 0);
    // Entries are 0-based: entry 3 is compared with sysName below, and entries 1 and 2 are only
    // shape-checked.
    EXPECT_FALSE(r->ReadNow(true));
    // -Oqv prints the value alone, which may be quoted, hence trimmed() here and remove('"')
    // before comparing.
    const QString name = agent->tool("snmpget", {"-v2c", "-c", "rdcomm", "-Oqv"}, {".1.3.6.1.2.1.1.5.0"}).trimmed();
    EXPECT_EQ(r->Variables.EntryAt(3).value, QString(name).remove('"'));
    EXPECT_TRUE(r->Variables.EntryAt(1).value.startsWith("1.3.6.1.4.1.8072"));
    EXPECT_TRUE(r->Variables.EntryAt(2).value.contains(':'));
    EXPECT_EQ(r->Variables.EntryAt(3).currentName, "1.3.6.1.2.1.1.5.0");

    r->Variables.EntryAt(3).value = "qsr-test-switch";
    // The text argument names the entries to send, here entry 3 alone, as the simulator test
    // passes QString::number of an index.
    r->WriteNow(false, "3");
    EXPECT_EQ(agent->tool("snmpget", {"-v2c", "-c", "rdcomm", "-Oqv"}, {".1.3.6.1.2.1.1.5.0"}).trimmed(),
              "\"qsr-test-switch\"");
    // Clearing the value first proves that the following read refilled it from the agent.
    r->Variables.EntryAt(3).value.clear();
    r->ReadNow(true);
    EXPECT_EQ(r->Variables.EntryAt(3).value, "qsr-test-switch");

    // A read-only object refuses the write with its PDU error.
    r->Variables.EntryAt(0).access = readwrite;
    EXPECT_EQ(codeOf([&] { r->WriteNow(false, "0"); }), -117);
    // Version 1 asks for a next step of a scalar list: refused before sending.
    EXPECT_EQ(codeOf([&] { r->ReadNow(false); }), LayerCode::GetNextOnSingleValue);
}

TEST_F(RequestAgentTest, Version3UsersAuthenticateAndEncrypt)
{
    struct Case {
        const char *user;
        int level, auth, priv;
        const char *pass;
        int code;
    };
    const Case cases[] = {
        {"noauthuser", 1, 1, 1, "", 0},
        {"md5desuser", 2, 2, 1, "md5desuserpass", 0},
        {"md5desuser", 3, 2, 2, "md5desuserpass", 0},
        {"shadesuser", 3, 3, 2, "shadesuserpass", 0},
        {"shaaesuser", 3, 3, 3, "shaaesuserpass", 0},
        {"sha224user", 3, 4, 3, "sha224userpass", 0},
        {"sha256user", 3, 5, 3, "sha256userpass", 0},
        {"sha384user", 3, 6, 3, "sha384userpass", 0},
        {"sha512user", 3, 7, 3, "sha512userpass", 0},
        {"aes192user", 3, 3, 4, "aes192userpass", 0},
        {"aes256user", 3, 3, 5, "aes256userpass", 0},
        {"aes192cuser", 3, 3, 6, "aes192cuserpass", 0},
        {"aes256cuser", 3, 3, 7, "aes256cuserpass", 0},
        {"aes256user", 3, 3, 7, "aes256userpass", -405},  // the other key extension: undecipherable, dropped
        {"shadesuser", 3, 3, 2, "wrong-passphrase", -308}, // authentication failure
        {"nosuchuser", 1, 1, 1, "", -304},                 // unknown user name
        {"md5desuser", 3, 2, 9, "md5desuserpass", -313},   // unsupported privacy protocol
    };
    // A fresh request per case keeps a failed handshake from leaving state for the next user.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.pass);
        auto r = request(SystemScalars, SVT_SV, 0);
        useUser(*r, c.user, c.level, c.auth, c.priv, c.pass);
        // A success must also have filled entry 0; a failure must raise exactly the listed code.
        EXPECT_EQ(codeOf([&] { r->ReadNow(true); }), c.code);
        if (c.code == 0) {
            EXPECT_FALSE(r->Variables.EntryAt(0).value.isEmpty());
        }
    }
    // Asynchronously, with privacy.
    auto r = request(SysOrTable, MVT_FMV, 1);
    useUser(*r, "shadesuser", 3, 3, 2, "shadesuserpass");
    EXPECT_GE(WalkAsync(*r).size(), 3u);
}

class SimulatorUsersTest : public test::SimulatorSuite {};

// The simulator's users cover every protocol code of the console.
TEST_F(SimulatorUsersTest, EveryProtocolCodeReadsAndWrites)
{
    // The security level follows the simulator user's protocols: no authentication gives 1,
    // authentication without privacy gives 2, and both give 3.
    for (const sim::UsmUser &u : sim::Users) {
        SCOPED_TRACE(u.name);
        DiDARURequest r;
        r.Version = 3;
        r.SecurityModel = 3;
        r.SecurityName = u.name;
        r.SecurityLevel = u.auth == sim::AuthProtocol::None ? 1 : u.priv == sim::PrivProtocol::None ? 2 : 3;
        r.AuthProtocol = int(u.auth);
        r.PrivProtocol = int(u.priv);
        r.AuthPassword = u.authPassphrase;
        r.PrivPassword = u.privPassphrase;
        r.Variables = DiDARUVarList(SystemScalars, SVT_SV, 0);
        // Each user must read the system group, see the simulator's fixed name, and write that
        // name back unchanged.
        EXPECT_EQ(test::ErrorCodeOf([&] { r.ReadNow(true); }), 0);
        EXPECT_EQ(r.Variables.EntryAt(test::SystemNameVar).value, "QSR-7110F");
        EXPECT_EQ(test::ErrorCodeOf([&] { r.WriteNow(false, QString::number(test::SystemNameVar)); }), 0);
    }
}

TEST_F(RequestAgentTest, FailuresCarryTheirCodes)
{
    // Nothing answers on this port.
    QUdpSocket silent;
    // The bound socket holds a local port on which nothing replies, so the exchange can only end
    // by time-out.
    ASSERT_TRUE(silent.bind(QHostAddress::LocalHost, 0));
    auto r = request(SystemScalars, SVT_SV, 0);
    r->Port = silent.localPort();
    // The short timeout keeps the failing read quick compared with DefaultRequestTimeout (100).
    r->Timeout = 20;
    EXPECT_EQ(codeOf([&] { r->ReadNow(true); }), CodeTimeout);
    DiDARUError error;
    // A failed walk must not overwrite stored values, and its error must come back marked
    // Finished.
    r->Variables.EntryAt(0).value = "kept";
    EXPECT_TRUE(WalkAsync(*r, &error).empty());
    EXPECT_EQ(error.Code, CodeTimeout);
    EXPECT_TRUE(error.Finished);
    EXPECT_EQ(r->Variables.EntryAt(0).value, "kept");

    // An empty address, an unresolvable name under the reserved .invalid domain, and an
    // out-of-range octet are each rejected with InvalidAddress.
    for (const char *address : {"", "no-such-host.invalid", "10.90.90.300"}) {
        r->Address = address;
        EXPECT_EQ(codeOf([&] { r->ReadNow(true); }), LayerCode::InvalidAddress) << address;
    }
    // An inactive request sends nothing.
    r->Active = false;
    EXPECT_FALSE(r->ReadNow(true));
}

TEST_F(RequestAgentTest, BlockingExchangesSleepUntilTheAnswerOrTheTimeOut)
{
    SnmpEngine &engine = *SnmpEngine::Instance();
    // Counts the blocking waits one read adds to the engine's shared counter, ignoring any
    // exception the read throws.
    auto waitsOf = [&](DiDARURequest &r) {
        const int before = engine.BlockingWaits();
        try {
            r.ReadNow(true);
        } catch (const DiDARUException &) {
        }
        return engine.BlockingWaits() - before;
    };
    auto answered = request(SystemScalars, SVT_SV, 0);
    // An answered read needs at most two waits.
    EXPECT_LE(waitsOf(*answered), 2);

    // Two tries against an agent that never answers: about one wait per try.
    QUdpSocket silent;
    ASSERT_TRUE(silent.bind(QHostAddress::LocalHost, 0));
    auto unanswered = request(SystemScalars, SVT_SV, 0);
    unanswered->Port = silent.localPort();
    unanswered->Timeout = 30;
    const int waits = waitsOf(*unanswered);
    // The bounds 2 to 6 allow for scheduling slack around the expected one wait per try.
    EXPECT_GE(waits, 2);
    EXPECT_LE(waits, 6);
}

TEST_F(RequestAgentTest, SentMessagesCountEveryTry)
{
    SnmpEngine &engine = *SnmpEngine::Instance();
    QUdpSocket silent;
    ASSERT_TRUE(silent.bind(QHostAddress::LocalHost, 0));
    auto answered = request(SystemScalars, SVT_SV, 0);
    auto unanswered = request(SystemScalars, SVT_SV, 0);
    unanswered->Port = silent.localPort();
    unanswered->Timeout = 10;
    // Retries 2 means one first try plus two retries, so 3 messages; the answered request sends 1.
    // Both the blocking and the pumped path must count the same.
    unanswered->Retries = 2;
    struct Case {
        DiDARURequest *r;
        int messages;
    };
    for (const Case &c : {Case{answered.get(), 1}, Case{unanswered.get(), 3}}) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(async ? "through the pump" : "blocking");
            const int before = engine.SentMessages();
            if (async) {
                bool done = false;
                // The callback only raises the flag; the loop then blocks in WaitForMoreEvents
                // until the exchange ends, by answer or by time-out.
                c.r->ReadAsync([&](void *, const DiDARUError &, DiDARUVarList &) { done = true; }, nullptr, true);
                while (!done)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            } else {
                // The time-out exception is swallowed; only the message count matters here.
                codeOf([&] { c.r->ReadNow(true); });
            }
            EXPECT_EQ(engine.SentMessages() - before, c.messages);
        }
    }
}

TEST_F(RequestAgentTest, Version1WalkEndsWithNoSuchName)
{
    // The version argument 0 is what this version-1 walk passes to request.
    auto r = request(SysOrTable, MVT_FMV, 1, 0);
    r->ReadCommunity = "v1comm"; // sees the system group only, so the walk runs off its end
    const auto rows = WalkNow(*r);
    EXPECT_GE(rows.size(), 3u);
    auto async = request(SysOrTable, MVT_FMV, 1, 0);
    async->ReadCommunity = "v1comm";
    DiDARUError last;
    // The asynchronous walk must give as many rows as the blocking one, and its ending NoSuchName
    // must come back as code 0 and Finished.
    EXPECT_EQ(WalkAsync(*async, &last).size(), rows.size());
    EXPECT_EQ(last.Code, 0);
    EXPECT_TRUE(last.Finished);
}

TEST_F(RequestAgentTest, WalksTablesWithHoles)
{
    auto r = request(HolesTable, MVT_FMV, 1);
    const std::vector<QStringList> rows = WalkNow(*r);
    // Each value stays in its own row; a column without a value in a row
    // holds (NOTDONE) there.
    const std::vector<QStringList> expected = {
        {"1", "1", "one", "(NOTDONE)"},
        {"2", "2", "(NOTDONE)", "20"},
        {"3", "3", "three", "30"},
    };
    // Expected rows are [key, column 1, column 2, column 3]. Row 2 lacks the first value column,
    // and row 1 lacks the second.
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(WalkAsync(*request(HolesTable, MVT_FMV, 1)), expected);

    // A column followed directly by a column ".10" keeps only its own rows.
    const std::vector<QStringList> sparseRows = {{"1", "11"}, {"2", "12"}};
    // The column named ".10" sorts directly after ".1", yet its rows must not be taken as rows of
    // ".1".
    EXPECT_EQ(WalkNow(*request(test::SparseTable, MVT_FMV, 1)), sparseRows);

    // When the first column lacks a row, the row key comes from one that has it.
    const std::vector<QStringList> earlyRows = WalkNow(*request(test::FirstEndsEarlyTable, MVT_FMV, 1));
    const std::vector<QStringList> firstLacksRow = {{"1", "(NOTDONE)", "1"}, {"2", "20", "2"}, {"3", "30", "3"}};
    EXPECT_EQ(earlyRows, firstLacksRow);
}

TEST_F(RequestAgentTest, PumpStepsNeverNest)
{
    // Three reads are queued on one request before any answer is pumped.
    auto r = request(SystemScalars, SVT_SV, 0);
    int depth = 0, deepest = 0, calls = 0;
    for (int i = 0; i < 3; ++i) {
        r->ReadAsync([&](void *, const DiDARUError &, DiDARUVarList &) {
            ++calls;
            // depth counts handlers active at once. A deepest value above 1 would mean an answer
            // had been delivered inside a running handler.
            deepest = std::max(deepest, ++depth);
            // A handler that pumps events must not receive the next answer inside itself.
            for (int k = 0; k < 20; ++k) {
                QCoreApplication::processEvents();
                SnmpEngine::Instance()->ProcessPendingEvents();
            }
            --depth;
        }, nullptr, true);
    }
    QElapsedTimer clock;
    clock.start();
    // Pumps until all three handlers have run, with a 10-second cap so a lost answer fails rather
    // than hangs.
    while (calls < 3 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(deepest, 1);
    // Outstanding returns to 0 once every queued exchange has been delivered.
    EXPECT_EQ(r->Outstanding, 0);
}

TEST_F(RequestAgentTest, AnswersNeverReachADestroyedRequest)
{
    QUdpSocket silent;
    ASSERT_TRUE(silent.bind(QHostAddress::LocalHost, 0));
    bool called = false;
    QElapsedTimer clock;
    {
        auto r = request(SystemScalars, SVT_SV, 0);
        r->Port = silent.localPort();
        r->Timeout = 700; // the time-out comes after the destructor gave up waiting
        // With no retries there is a single try, so only one time-out can follow.
        r->Retries = 0;
        r->ReadAsync([&](void *, const DiDARUError &, DiDARUVarList &) { called = true; }, nullptr, true);
        EXPECT_EQ(r->Outstanding, 1);
        clock.start();
    }
    // The clock started just before the scope closed, so this measures how long the destructor
    // waited for the outstanding exchange: between 5.9 and 7 seconds.
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, 5900);
    EXPECT_LT(waited, 7000);
    // The time-out still arrives later, and goes nowhere.
    while (clock.elapsed() < 7500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(called);

    // An answer that arrives while the request is being destroyed is counted, not delivered.
    called = false;
    {
        auto r = request(SystemScalars, SVT_SV, 0);
        // The request is destroyed right after sending, while its answer may already be on its
        // way.
        r->ReadAsync([&](void *, const DiDARUError &, DiDARUVarList &) { called = true; }, nullptr, true);
    }
    EXPECT_FALSE(called);
}

TEST_F(RequestAgentTest, PumpKeepsWorkingAfterAHandlerThrowsAnything)
{
    auto r = request(SystemScalars, SVT_SV, 0);
    int calls = 0;
    // int is thrown on purpose, so that only a catch for int in the pumping loop can stop it.
    const DiDARURequest::Callback throwing = [&](void *, const DiDARUError &, DiDARUVarList &) {
        ++calls;
        throw 42; // not a std::exception: it leaves the step
    };
    r->ReadAsync(throwing, nullptr, true);
    r->Timeout += 1; // another target: an exchange of its own, not a share of the first one's
    r->ReadAsync(throwing, nullptr, true);
    QElapsedTimer clock;
    clock.start();
    int thrown = 0;
    // Each pumping step runs one handler, which throws. After the throw, the engine must no longer
    // report that it is delivering.
    while (calls < 2 && clock.elapsed() < 10000) {
        try {
            SnmpEngine::Instance()->ProcessPendingEvents();
        } catch (int) {
            ++thrown;
            EXPECT_FALSE(SnmpEngine::Instance()->Delivering());
        }
    }
    // The answer behind the failing handler was kept for the next step.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(thrown, 2);
    EXPECT_EQ(r->Outstanding, 0);
    // The request still works after both throwing handlers: a walk of the scalar list gives its
    // one row.
    EXPECT_EQ(WalkAsync(*r).size(), 1u);
}

TEST_F(RequestAgentTest, RequestsAfterShutdownRaiseSessionClosed)
{
    auto r = request(SystemScalars, SVT_SV, 0);
    bool called = false;
    const DiDARURequest::Callback noted = [&](void *, const DiDARUError &, DiDARUVarList &) { called = true; };
    r->ReadAsync(noted, nullptr, true);
    // Shutting down with an exchange in flight drops that exchange without calling the handler.
    SnmpEngine::Shutdown();
    EXPECT_EQ(r->Outstanding, 0); // the closed exchange is counted, not delivered
    EXPECT_FALSE(called);
    // The code every later call must raise is the one TranslateStatus gives for SessionClosed.
    const int closed = TranslateStatus(EngineStatus::SessionClosed).first;
    EXPECT_EQ(codeOf([&] { r->ReadNow(true); }), closed);
    EXPECT_EQ(codeOf([&] { r->ReadAsync(noted, nullptr, true); }), closed);
    EXPECT_EQ(codeOf([&] { r->WriteNow(false); }), closed);
    EXPECT_EQ(codeOf([&] { r->WriteAsync(noted, nullptr, false); }), closed);
    EXPECT_EQ(r->Outstanding, 0);

    // A new session serves the same request again.
    OpenSnmpSession(bootDir->path());
    EXPECT_FALSE(r->ReadNow(true));
    EXPECT_FALSE(r->Variables.EntryAt(0).value.isEmpty());
}

TEST(BootCounterTest, CountsEveryOpeningAndKeepsOtherEngines)
{
    test::TempDir dir;
    const QString path = BootCounterPath(dir.path());
    // The counter path is the directory joined with a fixed file name. Backslashes become slashes,
    // no second slash is added, and an empty directory gives the bare name.
    EXPECT_EQ(BootCounterPath(""), "DiDARU_PP_BootCounter");
    EXPECT_EQ(BootCounterPath("C:\\hosts\\"), "C:/hosts/DiDARU_PP_BootCounter");

    OpenSnmpSession(dir.path());
    // A trailing slash names the same file, so the two openings count 2 on one line of hex-encoded
    // engine id, a space and the count.
    OpenSnmpSession(dir.path() + "/");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("DiDARU_PP_Application").toHex() + " 2\n");
    file.close();

    // A line for another engine id is kept as it was, while this engine's own count goes from 41
    // to 42.
    dir.write("DiDARU_PP_BootCounter", "0102 7\n" + QByteArray("DiDARU_PP_Application").toHex() + " 41\n");
    OpenSnmpSession(dir.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "0102 7\n" + QByteArray("DiDARU_PP_Application").toHex() + " 42\n");
    // Opening a session also installs the default device port, read community and request timeout.
    EXPECT_EQ(SessionDevice.Port, 161);
    EXPECT_EQ(SessionSecurity.ReadCommunity, "rdcomm");
    EXPECT_EQ(DefaultRequestTimeout, 100);
    file.close();

    // The count latches at 2147483647; a larger one read is taken as that,
    // however many digits it has.
    const QByteArray id = QByteArray("DiDARU_PP_Application").toHex();
    // 2147483646 + 1 reaches the limit, and every larger stored value, however many digits, comes
    // out as 2147483647.
    for (const char *stored : {"2147483646", "2147483647", "4294967295", "4294967296", "123456789012345678901234567890"}) {
        dir.write("DiDARU_PP_BootCounter", id + ' ' + stored + '\n');
        OpenSnmpSession(dir.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), id + " 2147483647\n") << stored;
        file.close();
    }
}

// A counter that cannot be read back stops the start and is left as it was.
TEST(BootCounterTest, UnreadableOrUnwritableFilesStopTheStart)
{
    test::TempDir dir;
    const QString path = BootCounterPath(dir.path());
    const QString counterFile = QLatin1String(BootCounterFileName);
    // Content that is not a counter line raises BootCounterLoad and leaves the file untouched.
    dir.write(counterFile, "this is not a counter\n");
    try {
        OpenSnmpSession(dir.path());
        FAIL();
    } catch (const DiDARUException &e) {
        EXPECT_EQ(e.Code(), LayerCode::BootCounterLoad);
        EXPECT_EQ(e.Message(), "(DiDARU++) Error when loading SNMP engine boots counter!");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "this is not a counter\n");
    file.close();

    // A huge file, and no directory for it.
    QFile::remove(path);
    // 20000 repeats of the 7-byte line make 140000 bytes. The file is rejected on load and left at
    // that size.
    dir.write(counterFile, QByteArray("4469 1\n").repeated(20000));
    EXPECT_EQ(test::ErrorCodeOf([&] { OpenSnmpSession(dir.path()); }), LayerCode::BootCounterLoad);
    EXPECT_EQ(QFileInfo(path).size(), 140000);
    QFile::remove(path);
    // A directory that does not exist fails on saving, not on loading.
    EXPECT_EQ(test::ErrorCodeOf([&] { OpenSnmpSession(dir.file("no/such/dir")); }), LayerCode::BootCounterSave);
    // What is not a regular file stops the start at once and stays.
    for (const test::NotAFile &kind : test::NotAFile::All()) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(kind.make(path));
        EXPECT_EQ(test::ErrorCodeOf([&] { OpenSnmpSession(dir.path()); }), LayerCode::BootCounterLoad);
        EXPECT_TRUE(test::NotAFile::stillThere(path));
        test::NotAFile::Remove(path);
    }
}

} // namespace
