// Requests against agents that fail, restart, lie or forge: each ends with
// its program code and message, and the next request works.
#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "tests/support/AgentSuites.h"
#include "testbed/Ber.h"
#include "tests/support/HostileAgent.h"
#include "tests/support/SystemGroupTables.h"
#include "tests/support/TableWalks.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <gtest/gtest.h>

using namespace qsr;
using test::HostileAgent;
namespace ber = test::ber;

namespace {

#define COLUMN "1.3.6.1.4.1.32473.999.1.1"
const VariableDefinition HostileTable[] = {
    {COLUMN ".1", "Index", integer, notaccess},
    {COLUMN ".1", "Number", integer, readonly},
    {COLUMN ".2", "Text", displaystr, readonly},
    {},
};
// Row 1 of two columns, read with one get.
const VariableDefinition HostileScalars[] = {
    {COLUMN ".1.1", "Number", integer, readonly},
    {COLUMN ".2.1", "Text", displaystr, readonly},
    {},
};

struct Outcome {
    int code = 0;
    QString message;
};

Outcome outcomeOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const DiDARUException &e) {
        return {e.Code(), e.Message()};
    }
    return {0, LayerMessages.At(0)};
}

struct User {
    const char *name;
    int level, auth, priv;
    const char *authPass, *privPass;
};
const User ShaDes{"shadesuser", 3, 3, 2, "shaauthpass", "desprivpass"};

class AgentFaultTest : public test::SimulatorSuite {
protected:
    // A request for a list to an agent, with a short time-out and no retry.
    static std::unique_ptr<DiDARURequest> request(const test::AgentProcess &agent, const VariableDefinition *table,
                                                  uint8_t kind, int keys = 0)
    {
        auto r = std::make_unique<DiDARURequest>();
        r->Address = agent.address();
        r->Port = agent.port();
        r->Timeout = 50;
        r->Retries = 0;
        r->Variables = DiDARUVarList(table, kind, keys);
        return r;
    }

    static void useUser(DiDARURequest &r, const User &u)
    {
        r.Version = 3;
        r.SecurityModel = 3;
        r.SecurityName = u.name;
        r.SecurityLevel = u.level;
        r.AuthProtocol = u.auth;
        r.PrivProtocol = u.priv;
        r.AuthPassword = u.authPass;
        r.PrivPassword = u.privPass;
    }
};

// Each report an agent sends instead of an answer ends the exchange at once
// with its own message; an unknown engine ID is looked up once more first,
// and so are the engine's boots and time after a time-window report.
TEST_F(AgentFaultTest, Version3ReportsEndWithTheirMessages)
{
    struct Case {
        const char *behaviour; // of a hostile agent; null: the simulator
        User user;
        int code;
        const char *message;
        size_t requests; // the hostile agent saw
    };
    const Case cases[] = {
        {nullptr, {"nosuchuser", 1, 1, 1, "", ""}, -304, "(SNMPv3USM) Unknown SecurityName!", 0},
        {nullptr, {"shadesuser", 3, 3, 2, "wrongauthpass", "desprivpass"}, -308, "(SNMPv3USM) Authentication failure!", 0},
        {nullptr, {"noauthuser", 2, 2, 1, "noauthpass", ""}, -303, "(SNMPv3USM) Unsupported SecurityLevel!", 0},
        {"report=decryption-error", ShaDes, -306, "(SNMPv3USM) Decryption error!", 1},
        {"report=unknown-engine-id", ShaDes, -310, "(SNMPv3USM) Unknown EngineID!", 2},
        {"report=not-in-time-window", ShaDes, -311, "(SNMPv3USM) Message not in TimeWindow!", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.behaviour ? c.behaviour : c.user.name);
        std::unique_ptr<HostileAgent> hostile;
        if (c.behaviour) {
            hostile = std::make_unique<HostileAgent>(c.behaviour);
            ASSERT_TRUE(hostile->isRunning()) << hostile->error().toStdString();
        }
        auto r = request(hostile ? static_cast<const test::AgentProcess &>(*hostile) : *sim, test::SystemScalars, SVT_SV);
        r->Timeout = 300; // a report comes at once, long before the time-out
        useUser(*r, c.user);
        QElapsedTimer clock;
        clock.start();
        const Outcome blocking = outcomeOf([&] { r->ReadNow(true); });
        EXPECT_EQ(blocking.code, c.code);
        EXPECT_EQ(blocking.message, c.message);
        EXPECT_LT(clock.elapsed(), 2500);
        if (hostile) {
            EXPECT_EQ(hostile->requestIds().size(), c.requests);
        }
        DiDARUError last;
        test::WalkAsync(*r, &last);
        EXPECT_EQ(last.Code, c.code);
        EXPECT_TRUE(last.Finished);
    }
}

// A request the agent cannot decrypt gets no answer at all: under privacy a
// time-out says that a wrong privacy pass phrase or protocol looks the same,
// in a line of its own; without privacy it says nothing more.
TEST_F(AgentFaultTest, TimeOutUnderPrivacyNamesThePrivacySettings)
{
    const QString timedOut = TranslateStatus(EngineStatus::Timeout).second;
    const QString hinted = timedOut + QLatin1Char('\n') + QLatin1String(PrivacyTimeoutHint);
    HostileAgent silent(QStringLiteral("wrong-reqid"));
    ASSERT_TRUE(silent.isRunning()) << silent.error().toStdString();
    struct Case {
        const char *what;
        bool silentAgent; // else the simulator
        User user;
        QString message;
    };
    const Case cases[] = {
        {"wrong privacy pass phrase", false, {"shadesuser", 3, 3, 2, "shaauthpass", "wrongprivpass"}, hinted},
        {"wrong privacy protocol", false, {"shaaesuser", 3, 3, 2, "shaauthpass", "aesprivpass"}, hinted},
        {"silent agent, privacy", true, ShaDes, hinted},
        {"silent agent, authentication only", true, {"shadesuser", 2, 3, 1, "shaauthpass", ""}, timedOut},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto r = request(c.silentAgent ? static_cast<const test::AgentProcess &>(silent) : *sim, test::SystemScalars,
                         SVT_SV);
        useUser(*r, c.user);
        const Outcome blocking = outcomeOf([&] { r->ReadNow(true); });
        EXPECT_EQ(blocking.code, CodeTimeout);
        EXPECT_EQ(blocking.message, c.message);
        DiDARUError last;
        test::WalkAsync(*r, &last);
        EXPECT_EQ(last.Code, CodeTimeout);
        EXPECT_EQ(last.Message, c.message);
    }
}

// An agent that restarts with a new engine ID (no state kept) or with the same
// one and a higher boots count (state kept) is found again by the next
// request, without a time-out and without a retry.
TEST_F(AgentFaultTest, RestartedVersion3AgentIsFoundAgain)
{
    test::TempDir state;
    for (const bool keepState : {false, true}) {
        SCOPED_TRACE(keepState ? "same engine ID, next boots" : "new engine ID");
        test::SimulatorFixture agent(keepState ? QStringList{"--state-dir", state.path()} : QStringList{});
        ASSERT_TRUE(agent.isRunning()) << agent.error().toStdString();
        auto r = request(agent, test::SystemScalars, SVT_SV);
        r->Timeout = 500;
        useUser(*r, ShaDes);
        ASSERT_EQ(test::ErrorCodeOf([&] { r->ReadNow(true); }), 0);
        for (int restart = 0; restart < 2; ++restart) {
            ASSERT_TRUE(agent.restart()) << agent.error().toStdString();
            QElapsedTimer clock;
            clock.start();
            r->Variables.EntryAt(0).value.clear();
            if (restart == 0) {
                EXPECT_EQ(test::ErrorCodeOf([&] { r->ReadNow(true); }), 0);
            } else {
                DiDARUError last;
                test::WalkAsync(*r, &last);
                EXPECT_EQ(last.Code, 0);
            }
            EXPECT_TRUE(r->Variables.EntryAt(0).value.startsWith("QSR-7110F"));
            EXPECT_LT(clock.elapsed(), 2000);
        }
    }
}

// Only the standard error statuses carry their PDU messages; any other value
// (the engine's own -8 and -5 among them) is an invalid PDU, and the answer
// reaches its caller like any other.
TEST_F(AgentFaultTest, ErrorStatusesOutsideTheStandardAreInvalidPdus)
{
    struct Case {
        int status;
        int code;
        const char *message;
    };
    const Case cases[] = {
        {2, -102, "(SNMP) Variable does not exist!"},
        {18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {-1, -411, "(SNMPClass) Invalid Pdu!"},
        {-8, -411, "(SNMPClass) Invalid Pdu!"},
        {-5, -411, "(SNMPClass) Invalid Pdu!"},
        {19, -411, "(SNMPClass) Invalid Pdu!"},
        {1400, -411, "(SNMPClass) Invalid Pdu!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        HostileAgent hostile(QStringLiteral("error-status=%1").arg(c.status));
        ASSERT_TRUE(hostile.isRunning()) << hostile.error().toStdString();
        auto r = request(hostile, HostileScalars, MVT_SV);
        const Outcome blocking = outcomeOf([&] { r->ReadNow(true); });
        EXPECT_EQ(blocking.code, c.code);
        EXPECT_EQ(blocking.message, c.message);
        DiDARUError last;
        test::WalkAsync(*r, &last);
        EXPECT_EQ(last.Code, c.code);
        EXPECT_EQ(last.Message, c.message);
        EXPECT_EQ(r->Outstanding, 0);
    }
}

// Malformed answers, in table walks through the pump as a window reads them.
TEST_F(AgentFaultTest, HostileAnswersEndWithTheirCodes)
{
    const QString longText(65000, QLatin1Char('x'));
    struct Case {
        const char *behaviour;
        int code;
        size_t rows;
        QString firstText; // of the first row's text column
        int errorIndex;
    };
    const Case cases[] = {
        {"normal", 0, 3, "row 1", 0},
        {"duplicate", 0, 3, "row 1", 0},
        {"wrong-reqid", CodeTimeout, 0, {}, 0},
        {"fewer-varbinds", -411, 0, {}, 0},
        {"more-varbinds", -411, 0, {}, 0},
        {"wrong-type", LayerCode::BadSyntax, 0, {}, 0},
        {"long-string", 0, 3, longText, 0},
        {"end-of-view", 0, 2, "row 1", 0},
        {"stand-still", 0, 1, "row 1", 0},
        {"backwards", 0, 2, "row 1", 0},
        {"no-such", 0, 3, "", 0},
        {"error-index=2", -105, 0, {}, 2},
        {"error-index=99", -105, 0, {}, 0},
        {"error-index=-1", -105, 0, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.behaviour);
        HostileAgent hostile(c.behaviour);
        ASSERT_TRUE(hostile.isRunning()) << hostile.error().toStdString();
        auto r = request(hostile, HostileTable, MVT_FMV, 1);
        DiDARUError last;
        const std::vector<QStringList> rows = test::WalkAsync(*r, &last);
        EXPECT_EQ(last.Code, c.code) << last.Message.toStdString();
        EXPECT_FALSE(last.Message.isEmpty());
        EXPECT_EQ(last.ErrorIndex, c.errorIndex);
        ASSERT_EQ(rows.size(), c.rows);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i][1], QString::number(i + 1));
        if (!rows.empty()) {
            EXPECT_EQ(rows[0][2], c.firstText);
        }
        EXPECT_EQ(r->Outstanding, 0);
    }
}

// An answer that comes after the time-out is not taken for the next request,
// which gets its own.
TEST_F(AgentFaultTest, LateAnswersAreNotTakenForTheNext)
{
    test::SimulatorFixture late({QStringLiteral("--delay"), QStringLiteral("600")});
    ASSERT_TRUE(late.isRunning()) << late.error().toStdString();
    auto r = request(late, test::SystemScalars, SVT_SV);
    r->Timeout = 20;
    EXPECT_EQ(test::ErrorCodeOf([&] { r->ReadNow(true); }), CodeTimeout);
    r->Variables.EntryAt(0).value = QStringLiteral("kept");
    r->Timeout = 150;
    DiDARUError last;
    test::WalkAsync(*r, &last);
    EXPECT_EQ(last.Code, 0);
    EXPECT_TRUE(r->Variables.EntryAt(0).value.startsWith("QSR-7110F"));
}

// Answers from another port, with another community or in another version
// are not taken; the agent's own answer that follows them is.
TEST_F(AgentFaultTest, ForgedAnswersAreNotTaken)
{
    for (const char *behaviour : {"other-port", "other-community", "other-version"}) {
        HostileAgent hostile(behaviour);
        ASSERT_TRUE(hostile.isRunning()) << hostile.error().toStdString();
        for (const uint8_t version : {0, 1}) {
            SCOPED_TRACE(std::string(behaviour) + (version ? " v2c" : " v1"));
            auto r = request(hostile, HostileScalars, MVT_SV);
            r->Version = version;
            EXPECT_EQ(test::ErrorCodeOf([&] { r->ReadNow(true); }), 0);
            EXPECT_EQ(r->Variables.EntryAt(1).value, "row 1");
            r->Variables.EntryAt(1).value.clear();
            DiDARUError last;
            test::WalkAsync(*r, &last);
            EXPECT_EQ(last.Code, 0);
            EXPECT_EQ(r->Variables.EntryAt(1).value, "row 1");
        }
    }
}

// Every request's ID is drawn anew: none follows from the one before, in a
// session or across sessions.
TEST_F(AgentFaultTest, RequestIdsAreDrawnAtRandom)
{
    HostileAgent hostile(QStringLiteral("normal"));
    ASSERT_TRUE(hostile.isRunning()) << hostile.error().toStdString();
    auto read = [&] { EXPECT_EQ(test::ErrorCodeOf([&] { request(hostile, HostileScalars, MVT_SV)->ReadNow(true); }), 0); };
    for (int i = 0; i < 4; ++i)
        read();
    SnmpEngine::Shutdown();
    OpenSnmpSession(bootDir->path());
    read();
    const std::vector<long> ids = hostile.requestIds();
    ASSERT_EQ(ids.size(), 5u);
    for (size_t i = 1; i < ids.size(); ++i)
        EXPECT_GT(std::abs(ids[i] - ids[i - 1]), 1000) << i; // one chance in a million to fail
}

// A datagram the hostile agent sent, as a client sees it.
struct Received {
    ber::Bytes data;
    uint16_t fromPort = 0;
    ber::Message message() const { return ber::Parse(data); }
    long field(const ber::Element &e) const { return ber::IntegerAt(data, e); }
    // The n-th varbind's name and value elements.
    std::pair<ber::Element, ber::Element> varbind(int n) const
    {
        const ber::Message m = message();
        ber::Element vb = ber::At(data, m.varbinds.content);
        for (int i = 0; i < n && vb.valid && vb.end() < m.varbinds.end(); ++i)
            vb = ber::At(data, vb.end());
        const ber::Element name = ber::At(data, vb.content);
        return {name, ber::At(data, name.end())};
    }
    int varbinds() const
    {
        const ber::Message m = message();
        int count = 0;
        for (ber::Element vb = ber::At(data, m.varbinds.content); vb.valid && vb.end() <= m.varbinds.end();
             vb = ber::At(data, vb.end()))
            ++count;
        return count;
    }
    ber::Bytes bytes(const ber::Element &e) const { return data.substr(e.content, e.length); }
};

// Each behaviour of the hostile agent sends what it names, on the wire.
TEST(HostileAgentTest, BehavioursSendWhatTheyName)
{
    constexpr long Id = 0x1234567;
    const std::vector<unsigned> text = {1, 3, 6, 1, 4, 1, 32473, 999, 1, 1, 2};
    auto row = [&](unsigned n) {
        std::vector<unsigned> name = text;
        name.push_back(n);
        return name;
    };
    const ber::Bytes asked1 = ber::Oid(row(1)).substr(2);
    struct Case {
        const char *behaviour;
        uint8_t tag; // 0xa0 get, 0xa1 get-next
        unsigned row;
        std::function<void(const std::vector<Received> &, uint16_t agentPort)> check;
    };
    auto one = [](const std::vector<Received> &r) {
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? Received{} : r.front();
    };
    const Case cases[] = {
        {"normal", 0xa0, 1,
         [&](const auto &r, uint16_t) {
             const Received a = one(r);
             EXPECT_EQ(a.field(a.message().requestId), Id);
             EXPECT_EQ(a.bytes(a.varbind(0).second), "row 1");
         }},
        {"duplicate", 0xa0, 1, [&](const auto &r, uint16_t) { EXPECT_EQ(r.size(), 2u); }},
        {"wrong-reqid", 0xa0, 1, [&](const auto &r, uint16_t) { EXPECT_EQ(one(r).field(one(r).message().requestId), Id + 1); }},
        {"fewer-varbinds", 0xa0, 1, [&](const auto &r, uint16_t) { EXPECT_EQ(one(r).varbinds(), 0); }},
        {"more-varbinds", 0xa0, 1, [&](const auto &r, uint16_t) { EXPECT_EQ(one(r).varbinds(), 2); }},
        {"wrong-type", 0xa0, 1, [&](const auto &r, uint16_t) { EXPECT_EQ(one(r).varbind(0).second.tag, 0x46); }},
        {"long-string", 0xa0, 1, [&](const auto &r, uint16_t) { EXPECT_EQ(one(r).varbind(0).second.length, 65000u); }},
        {"no-such", 0xa0, 1, [&](const auto &r, uint16_t) { EXPECT_EQ(one(r).varbind(0).second.tag, 0x81); }},
        {"end-of-view", 0xa1, 2, [&](const auto &r, uint16_t) { EXPECT_EQ(one(r).varbind(0).second.tag, 0x82); }},
        {"stand-still", 0xa1, 1, [&](const auto &r, uint16_t) { EXPECT_EQ(one(r).bytes(one(r).varbind(0).first), asked1); }},
        {"backwards", 0xa1, 2, [&](const auto &r, uint16_t) { EXPECT_EQ(one(r).bytes(one(r).varbind(0).first), asked1); }},
        {"error-status=-1", 0xa0, 1,
         [&](const auto &r, uint16_t) {
             const Received a = one(r);
             EXPECT_EQ(a.field(a.message().errorStatus), -1);
             EXPECT_EQ(a.field(a.message().errorIndex), 1);
         }},
        {"error-status=19", 0xa0, 1, [&](const auto &r, uint16_t) { EXPECT_EQ(one(r).field(one(r).message().errorStatus), 19); }},
        {"error-index=7", 0xa0, 1,
         [&](const auto &r, uint16_t) {
             const Received a = one(r);
             EXPECT_EQ(a.field(a.message().errorStatus), 5);
             EXPECT_EQ(a.field(a.message().errorIndex), 7);
         }},
        {"other-port", 0xa0, 1,
         [&](const auto &r, uint16_t port) {
             ASSERT_EQ(r.size(), 2u);
             EXPECT_NE(r[0].fromPort, port);
             EXPECT_EQ(r[1].fromPort, port);
         }},
        {"other-community", 0xa0, 1,
         [&](const auto &r, uint16_t) {
             ASSERT_EQ(r.size(), 2u);
             EXPECT_EQ(r[0].bytes(r[0].message().community), "forged");
             EXPECT_EQ(r[1].bytes(r[1].message().community), "public");
         }},
        {"other-version", 0xa0, 1,
         [&](const auto &r, uint16_t) {
             ASSERT_EQ(r.size(), 2u);
             EXPECT_EQ(r[0].field(r[0].message().version), 0);
             EXPECT_EQ(r[1].field(r[1].message().version), 1);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.behaviour);
        HostileAgent hostile(QLatin1String(c.behaviour));
        ASSERT_TRUE(hostile.isRunning()) << hostile.error().toStdString();
        QUdpSocket socket;
        ASSERT_TRUE(socket.bind(QHostAddress::LocalHost, 0));
        const ber::Bytes request = ber::Request(c.tag, 1, "public", Id, {row(c.row)});
        socket.writeDatagram(QByteArray::fromStdString(request), QHostAddress::LocalHost, hostile.port());
        std::vector<Received> received;
        QDeadlineTimer quiet(1000);
        while (!quiet.hasExpired()) {
            if (!socket.waitForReadyRead(int(qMax<qint64>(1, quiet.remainingTime()))))
                continue;
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = socket.receiveDatagram(70000);
                received.push_back({d.data().toStdString(), uint16_t(d.senderPort())});
            }
            quiet.setRemainingTime(300); // until none follows for a while
        }
        c.check(received, hostile.port());
    }
}

} // namespace
