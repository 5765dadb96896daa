#include "binding/DiDARURequest2Edits.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/KxOptionList.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "tests/binding/MessageBoxCatcher.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/HostileAgent.h"
#include "tests/support/SystemGroupTables.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;
using test::SysOrDescriptionVar;
using test::SysOrTable;
using test::SystemNameVar;
using test::SystemScalars;

namespace {

const VariableDefinition Missing[] = {
    {"1.3.6.1.2.1.1.77", "Missing", integer, readonly},
    {},
};

const KxOptionList RowStatus{{1, "active"}, {2, "notInService"}, {3, "notReady"},
                             {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}};
// The agent's security-to-group table: rows can be created and destroyed.
const VariableDefinition SecurityToGroup[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Security Model", integer, notaccess},
    {"1.3.6.1.6.3.16.1.2.1.2", "Security Name", displaystr, notaccess},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.2.1.5", "Status", integer, readwrite, &RowStatus},
    {},
};

// A binding that calls OnRow after every row it has taken.
class RowHookBinding : public DiDARURequest2Edits {
public:
    using DiDARURequest2Edits::DiDARURequest2Edits;
    std::function<void()> OnRow;

protected:
    void RowReceived() override
    {
        DiDARURequest2Edits::RowReceived();
        if (OnRow)
            OnRow();
    }
};

// A window with a memo for status lines, against a private agent.
class BindingAgentTest : public test::SnmpdSuite {
protected:

    // A binding on the window aimed at the agent over SNMPv2c.
    std::unique_ptr<RowHookBinding> binding(const VariableDefinition *table, uint8_t kind, int keys)
    {
        auto b = std::make_unique<RowHookBinding>(&window);
        b->Request.Address = agent->address();
        b->Request.Port = agent->port();
        b->Request.Version = 1;
        b->Request.ReadCommunity = "rdcomm";
        b->Request.WriteCommunity = "wrcommx";
        b->Request.Variables = DiDARUVarList(table, kind, keys);
        b->SetStatusTarget(memo);
        return b;
    }

    static bool waitFor(const std::function<bool()> &done, int ms = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    QString lastStatus() const { return memo->toPlainText().section('\n', -1); }

    QString agentValue(const char *oid) const
    {
        return agent->tool("snmpget", {"-v2c", "-c", "rdcomm", "-Oqv"}, {oid}).trimmed().remove('"');
    }

    // The descriptions of the sysORTable as the agent lists them.
    QStringList agentDescriptions() const
    {
        QStringList lines = agent->tool("snmpwalk", {"-v2c", "-c", "rdcomm", "-Oqv"}, {"1.3.6.1.2.1.1.9.1.3"})
                                .split('\n', Qt::SkipEmptyParts);
        for (QString &line : lines)
            line = line.trimmed().remove('"');
        return lines;
    }

    static QStringList column(const QTreeWidget *view, int c)
    {
        QStringList texts;
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            texts << view->topLevelItem(i)->text(c);
        return texts;
    }

    QWidget window;
    QPlainTextEdit *memo = new QPlainTextEdit(&window);
};

TEST_F(BindingAgentTest, BlockingReadAndWriteThroughBoundControls)
{
    auto b = binding(SystemScalars, SVT_SV, 0);
    b->RequestMode = DiDARURequest2Controls::rmBlocking;
    auto *description = new QLabel(&window);
    auto *name = new QLineEdit(&window);
    b->Bind(0, description);
    b->BindFormatted(SystemNameVar, "%s{l64}", {name});
    bool fired = false;
    b->OnGetDone = b->OnSetDone = [&](DiDARURequest2Controls &, const DiDARUError &) { fired = true; };

    b->Read();
    EXPECT_FALSE(b->Busy());
    EXPECT_EQ(description->text(), agentValue(".1.3.6.1.2.1.1.1.0"));
    EXPECT_EQ(name->text(), agentValue(".1.3.6.1.2.1.1.5.0"));
    EXPECT_TRUE(lastStatus().startsWith("Get: Ok. Receive at ")) << lastStatus().toStdString();

    name->setText("blocking-name");
    b->Write(true, true);
    EXPECT_EQ(agentValue(".1.3.6.1.2.1.1.5.0"), "blocking-name");
    EXPECT_TRUE(lastStatus().startsWith("Set: Ok. Receive at "));
    EXPECT_FALSE(fired); // blocking operations fire no events

    // A refused write is raised to the caller and leaves the binding idle.
    b->Request.Variables.EntryAt(0).access = readwrite;
    try {
        b->Write(false, false);
        ADD_FAILURE() << "no failure";
    } catch (const DiDARUException &e) {
        EXPECT_EQ(e.Code(), -117); // not writable
    }
    EXPECT_FALSE(b->Busy());
}

TEST_F(BindingAgentTest, AsynchronousReadAndWriteEndWithTheirEvents)
{
    auto b = binding(SystemScalars, SVT_SV, 0);
    auto *name = new QLineEdit(&window);
    b->BindFormatted(SystemNameVar, "%s", {name});
    int gets = 0, sets = 0;
    b->OnGetDone = [&](DiDARURequest2Controls &, const DiDARUError &e) { gets += e.Code == 0; };
    b->OnSetDone = [&](DiDARURequest2Controls &, const DiDARUError &e) { sets += e.Code == 0; };

    b->Read();
    EXPECT_TRUE(b->Busy());
    ASSERT_TRUE(waitFor([&] { return gets == 1; }));
    EXPECT_FALSE(b->Busy());
    EXPECT_EQ(name->text(), agentValue(".1.3.6.1.2.1.1.5.0"));

    name->setText("async-name");
    b->Write(true, true); // a scalar list is not read again
    ASSERT_TRUE(waitFor([&] { return sets == 1; }));
    EXPECT_FALSE(b->Busy());
    EXPECT_EQ(gets, 1);
    EXPECT_TRUE(lastStatus().startsWith("Set: Ok. Receive at "));
    EXPECT_EQ(agentValue(".1.3.6.1.2.1.1.5.0"), "async-name");

    // Without a status target a successful read ends silently.
    b->SetStatusTarget(nullptr);
    b->Read();
    ASSERT_TRUE(waitFor([&] { return !b->Busy(); }));
    EXPECT_EQ(gets, 1);
    EXPECT_EQ(name->text(), "async-name");
}

// An exchange the closed session dropped never answers: stopping the binding
// does not wait for it (the process would linger at exit).
TEST_F(BindingAgentTest, StopAndWaitDoesNotWaitForExchangesTheSessionDropped)
{
    auto b = binding(SystemScalars, SVT_SV, 0);
    b->Read();
    ASSERT_TRUE(b->Busy());
    SnmpEngine::Shutdown();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(0);
    StopAndWait(*b, 60000);
    EXPECT_EQ(ticks, 0) << "events were processed while waiting for an answer that cannot come";
    OpenSnmpSession(bootDir->path());
}

TEST_F(BindingAgentTest, WalkFillsTheListViewAndKeepsTheWindowResponsive)
{
    auto b = binding(SysOrTable, MVT_FMV, 1);
    auto *view = new QTreeWidget(&window);
    auto *description = new QLineEdit(&window);
    b->BindFormatted(SysOrDescriptionVar, "%s", {description});
    b->BindListView(view, true);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(0);

    b->RequestMode = DiDARURequest2Controls::rmBlocking;
    b->Read();
    ticker.stop();
    const QStringList expected = agentDescriptions();
    ASSERT_GE(expected.size(), 2);
    EXPECT_EQ(column(view, SysOrDescriptionVar), expected);
    EXPECT_EQ(column(view, 0).first(), "1");
    EXPECT_GT(ticks, 0); // timers ran while the rows came in
    EXPECT_FALSE(description->isEnabled());

    view->setCurrentItem(view->topLevelItem(1));
    EXPECT_TRUE(description->isEnabled());
    EXPECT_EQ(description->text(), expected[1]);

    // Asynchronously the same rows arrive, and the status line closes the walk.
    b->RequestMode = DiDARURequest2Controls::rmAsync;
    b->Read();
    ASSERT_TRUE(waitFor([&] { return !b->Busy(); }));
    EXPECT_EQ(column(view, SysOrDescriptionVar), expected);
    EXPECT_TRUE(lastStatus().startsWith("Get: Ok. Receive at "));
}

TEST_F(BindingAgentTest, ANewReadAbandonsTheRunningWalk)
{
    auto b = binding(SysOrTable, MVT_FMV, 1);
    auto *view = new QTreeWidget(&window);
    b->BindListView(view, false);
    int done = 0;
    b->OnGetDone = [&](DiDARURequest2Controls &, const DiDARUError &) { ++done; };
    const QStringList expected = agentDescriptions();

    // Reads while the first step of a walk is on its way start once its answer is in.
    b->Read();
    b->Read();
    b->Read();
    ASSERT_TRUE(waitFor([&] { return !b->Busy(); }));
    EXPECT_EQ(column(view, SysOrDescriptionVar), expected);
    EXPECT_EQ(done, 1);

    // A refresh while the rows are taken, the step for the next row on its way.
    bool refreshed = false;
    int taken = 0;
    b->OnRow = [&] {
        if (++taken == 2 && !refreshed) {
            refreshed = true;
            EXPECT_EQ(b->Request.Outstanding, 1);
            b->Read();
        }
    };
    b->Read();
    ASSERT_TRUE(waitFor([&] { return !b->Busy(); }));
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(column(view, SysOrDescriptionVar), expected);
    EXPECT_EQ(done, 2);
}

// The next row is asked for before a row is shown; stopping while it is shown
// still makes it the last.
TEST_F(BindingAgentTest, StoppingWhileARowIsShownEndsTheWalkThere)
{
    auto b = binding(SysOrTable, MVT_FMV, 1);
    auto *view = new QTreeWidget(&window);
    b->BindListView(view, false);
    int done = 0;
    b->OnGetDone = [&](DiDARURequest2Controls &, const DiDARUError &e) { done += e.Code == 0; };
    b->OnRow = [&] { b->Request.Active = false; };
    b->Read();
    ASSERT_TRUE(waitFor([&] { return !b->Busy(); }));
    EXPECT_EQ(view->topLevelItemCount(), 1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(lastStatus().startsWith("Get: Ok. Receive at "));
}

TEST_F(BindingAgentTest, FailingReadBecomesTheStatusLine)
{
    test::HostileAgent hostile(QStringLiteral("error-status=5")); // genErr
    ASSERT_TRUE(hostile.isRunning()) << hostile.error().toStdString();
    auto b = binding(Missing, SVT_SV, 0);
    b->Request.Port = hostile.port();
    int failures = 0;
    b->OnGetDone = [&](DiDARURequest2Controls &, const DiDARUError &e) { failures += e.Code == -105; };
    b->Read();
    ASSERT_TRUE(waitFor([&] { return failures == 1; }));
    EXPECT_FALSE(b->Busy());
    EXPECT_TRUE(lastStatus().startsWith("Get: (SNMP) Cannot perform operation, General Error!. Receive at "))
        << lastStatus().toStdString();

    // Blocking mode raises the same failure to the caller instead.
    b->RequestMode = DiDARURequest2Controls::rmBlocking;
    try {
        b->Read();
        ADD_FAILURE() << "no failure";
    } catch (const DiDARUException &e) {
        EXPECT_EQ(e.Code(), -105);
    }
    EXPECT_FALSE(b->Busy());

    // Without a status target the failure is a message box, and the event still fires.
    test::MessageBoxCatcher boxes;
    b->RequestMode = DiDARURequest2Controls::rmAsync;
    b->SetStatusTarget(nullptr);
    b->Read();
    ASSERT_TRUE(waitFor([&] { return failures == 2; }));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "(SNMP) Cannot perform operation, General Error!");
}

// A time-out under SNMPv3 privacy adds a line after the status line in a
// memo; a one-line status panel shows both on its line.
TEST_F(BindingAgentTest, TimeOutUnderPrivacyAddsALineToTheStatus)
{
    auto b = binding(SystemScalars, SVT_SV, 0);
    b->Request.Version = 3;
    b->Request.SecurityModel = 3;
    b->Request.SecurityName = "shaaesuser";
    b->Request.SecurityLevel = 3;
    b->Request.AuthProtocol = 3;
    b->Request.PrivProtocol = 3;
    b->Request.AuthPassword = "shaaesuserpass";
    b->Request.PrivPassword = "not-the-privacy-pass-phrase";
    b->Request.Timeout = 30;
    b->Request.Retries = 0;
    b->Read();
    ASSERT_TRUE(waitFor([&] { return !b->Busy(); }));
    const QStringList lines = memo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2) << memo->toPlainText().toStdString();
    EXPECT_TRUE(lines[0].startsWith("Get: (SNMPClass) SNMP request timed out!. Receive at ")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], PrivacyTimeoutHint);

    auto *panel = new QLabel(&window);
    b->SetStatusTarget(panel);
    b->Read();
    ASSERT_TRUE(waitFor([&] { return !b->Busy(); }));
    EXPECT_FALSE(panel->text().contains('\n'));
    EXPECT_TRUE(panel->text().endsWith(QLatin1String(". ") + PrivacyTimeoutHint)) << panel->text().toStdString();
}

// An agent's error status that equals one of the engine's own codes (-8,
// session closed) is an invalid PDU: the read ends, and the next one runs.
TEST_F(BindingAgentTest, ForeignErrorStatusLeavesTheBindingUsable)
{
    test::HostileAgent hostile(QStringLiteral("error-status=-8"));
    ASSERT_TRUE(hostile.isRunning()) << hostile.error().toStdString();
    auto b = binding(SysOrTable, MVT_FMV, 1);
    b->Request.Port = hostile.port();
    for (int read = 0; read < 2; ++read) {
        b->Read();
        ASSERT_TRUE(waitFor([&] { return !b->Busy(); }, 3000));
        EXPECT_TRUE(lastStatus().startsWith("Get: (SNMPClass) Invalid Pdu!. Receive at ")) << lastStatus().toStdString();
    }
    EXPECT_EQ(hostile.requestIds().size(), 2u);
}

TEST_F(BindingAgentTest, WrittenTableRowAppearsAfterTheRefresh)
{
    auto b = binding(SecurityToGroup, MVT_UMV, 2);
    auto *view = new QTreeWidget(&window);
    QLineEdit *edits[3];
    for (QLineEdit *&e : edits)
        e = new QLineEdit(&window);
    auto *status = new QComboBox(&window);
    b->BindListView(view, true);
    b->BindFormatted(0, "%i", {edits[0]});
    b->BindFormatted(1, "%s{l32}", {edits[1]});
    b->BindFormatted(2, "%s{l32}", {edits[2]});
    b->BindCombo(3, status);
    int sets = 0;
    b->OnSetDone = [&](DiDARURequest2Controls &, const DiDARUError &e) { sets += e.Code == 0; };

    b->Read();
    ASSERT_TRUE(waitFor([&] { return !b->Busy(); }));
    const int before = view->topLevelItemCount();
    EXPECT_TRUE(edits[2]->isEnabled()); // a table that takes new rows keeps its controls enabled

    edits[0]->setText("2");
    edits[1]->setText("qsrtester");
    edits[2]->setText("qsrgroup");
    status->setCurrentText("createAndGo");
    b->Write(true, true);
    ASSERT_TRUE(waitFor([&] { return sets == 1 && !b->Busy(); }));
    ASSERT_EQ(view->topLevelItemCount(), before + 1);
    bool found = false;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = view->topLevelItem(i);
        if (row->text(1) == "qsrtester") {
            found = true;
            EXPECT_EQ(row->text(0), "2");
            EXPECT_EQ(row->text(2), "qsrgroup");
            EXPECT_EQ(row->text(3), "active");
        }
    }
    EXPECT_TRUE(found);

    // The row goes again, in blocking mode, with the refresh right after the set.
    status->setCurrentText("destroy");
    b->RequestMode = DiDARURequest2Controls::rmBlocking;
    b->Write(true, true);
    EXPECT_EQ(view->topLevelItemCount(), before);
}

} // namespace
