// What a binding shows is what the switch holds: values only once read,
// objects the switch lacks marked as such, writes whose answer does not echo
// them reported as failures.
#include "binding/ControlMarks.h"
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "snmp/ErrorCatalog.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"
#include "tests/support/HostileAgent.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Positions of the SMTP settings in SmtpControlVars, used to index both the table and the control
// vector that bindSmtp returns.
enum SmtpVar { StatusVar, AddressVar, PortVar, SelfVar, SubjectVar, ContentVar, SendVar };
// Position of the subnet mask in TrustHostVars.
enum TrustHostVar { MaskVar = 3 };

// The simulator without the test mail's subject and content and without the
// trusted hosts' subnet masks, as a switch of another firmware.
class ReadTrustTest : public test::SimulatorSuite {
protected:
    // Runs once for the suite; each --absent names an object the simulator does not answer for.
    static void SetUpTestSuite()
    {
        StartSimulator({"--absent", SmtpControlVars[SubjectVar].oid, "--absent", SmtpControlVars[ContentVar].oid,
                        "--absent", TrustHostVars[MaskVar].oid});
    }

    std::unique_ptr<DiDARURequest2Edits> binding(const VariableDefinition *table, uint8_t kind, int keys)
    {
        auto b = std::make_unique<DiDARURequest2Edits>(&window);
        b->Request.Variables = DiDARUVarList(table, kind, keys);
        b->Request.Timeout = 30; // a silent switch is given up on quickly
        b->Request.Retries = 0;
        b->SetStatusTarget(memo);
        return b;
    }

    // The SMTP settings, each in an edit box or a combo box.
    std::vector<QWidget *> bindSmtp(DiDARURequest2Edits &b)
    {
        // Controls are pushed in table order, so a vector index equals its entry index.
        std::vector<QWidget *> controls;
        for (int i = 0; i < DefinitionCount(SmtpControlVars); ++i) {
            if (SmtpControlVars[i].options) {
                auto *combo = new QComboBox(&window);
                b.BindCombo(i, combo);
                controls.push_back(combo);
            } else {
                auto *edit = new QLineEdit(&window);
                b.BindFormatted(i, "%s", {edit});
                controls.push_back(edit);
            }
        }
        return controls;
    }

    static bool readThrough(DiDARURequest2Edits &b)
    {
        // Read returns before the answer arrives; WaitFor gives false if the binding stays busy,
        // and the tests assert against that.
        b.Read();
        return test::WaitFor([&] { return !b.Busy(); });
    }

    // Each ShowStatus adds a memo line, so the last line belongs to the latest exchange.
    QString lastStatus() const { return memo->toPlainText().section('\n', -1); }

    QWidget window;
    QPlainTextEdit *memo = new QPlainTextEdit(&window);
};

QString placeholder(QWidget *control)
{
    // Placeholders are where the binding marks controls as absent or not read.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->placeholderText();
    return qobject_cast<QComboBox *>(control)->placeholderText();
}

TEST_F(ReadTrustTest, ObjectsTheSwitchLacksAreMarkedInPlaceAndCounted)
{
    // SNMPv2c answers noSuchObject; SNMPv1 refuses the get with noSuchName,
    // one object at a time.
    for (const uint8_t version : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(version);
        auto b = binding(SmtpControlVars, SVT_SV, 0);
        b->Request.Version = version;
        const std::vector<QWidget *> controls = bindSmtp(*b);
        ASSERT_TRUE(readThrough(*b));
        // The two absent objects are counted in the status line.
        EXPECT_TRUE(lastStatus().startsWith("Get: Ok. 2 objects not on this switch. Receive at "))
            << lastStatus().toStdString();
        for (const int i : {SubjectVar, ContentVar}) {
            // Absent objects get disabled controls that carry ControlMarks::AbsentText.
            EXPECT_FALSE(controls[size_t(i)]->isEnabled());
            EXPECT_EQ(placeholder(controls[size_t(i)]), ControlMarks::AbsentText);
        }
        EXPECT_TRUE(controls[PortVar]->isEnabled());
        // Present objects still show the simulator's value for the .0 instance.
        EXPECT_EQ(qobject_cast<QLineEdit *>(controls[PortVar])->text(), get(QString(SmtpControlVars[PortVar].oid) + ".0"));

        // A write leaves out what the switch lacks, and goes through.
        b->RequestMode = DiDARURequest2Controls::rmBlocking;
        b->Write(false, true);
        EXPECT_TRUE(lastStatus().startsWith("Set: Ok. Receive at ")) << lastStatus().toStdString();
    }
}

TEST_F(ReadTrustTest, AColumnTheSwitchLacksSaysSoInItsCaption)
{
    auto b = binding(TrustHostVars, MVT_UMV, 1);
    auto *view = new QTreeWidget(&window);
    b->BindListView(view, true);
    ASSERT_TRUE(readThrough(*b));
    ASSERT_GT(view->topLevelItemCount(), 0);
    // ColumnOf maps an entry to its view column; the absent mask's caption gets AbsentText in
    // brackets, while a present column keeps its label.
    const int mask = b->ColumnOf(MaskVar);
    EXPECT_EQ(view->headerItem()->text(mask), QStringLiteral("%1 (%2)").arg(TrustHostVars[MaskVar].label,
                                                                          ControlMarks::AbsentText));
    EXPECT_EQ(view->headerItem()->text(b->ColumnOf(1)), TrustHostVars[1].label);
    // The count is singular for one object.
    EXPECT_TRUE(lastStatus().startsWith("Get: Ok. 1 object not on this switch. Receive at ")) << lastStatus().toStdString();
}

TEST_F(ReadTrustTest, ValuesShowOnlyWhileTheLastReadSucceeded)
{
    auto b = binding(SmtpControlVars, SVT_SV, 0);
    const std::vector<QWidget *> controls = bindSmtp(*b);
    auto *set = new QPushButton(&window);
    // The set button is enabled only while values are read.
    b->EnableWhenRead(set);
    auto *status = qobject_cast<QComboBox *>(controls[StatusVar]);
    auto *address = qobject_cast<QLineEdit *>(controls[AddressVar]);
    // Not read means no selection, empty text, NotReadText placeholders, a disabled set button and
    // ValuesRead false.
    const auto showsNotRead = [&] {
        return status->currentIndex() == -1 && status->placeholderText() == ControlMarks::NotReadText &&
               address->text().isEmpty() && address->placeholderText() == ControlMarks::NotReadText &&
               !set->isEnabled() && !b->ValuesRead();
    };
    EXPECT_TRUE(showsNotRead()) << "before the first read";

    // Pausing the simulator makes the read fail.
    sim->pause();
    ASSERT_TRUE(readThrough(*b));
    EXPECT_TRUE(showsNotRead()) << "after a failed first read";
    EXPECT_TRUE(lastStatus().startsWith("Get: ")) << lastStatus().toStdString();
    EXPECT_FALSE(lastStatus().startsWith("Get: Ok")) << lastStatus().toStdString();

    sim->resume();
    ASSERT_TRUE(readThrough(*b));
    EXPECT_TRUE(b->ValuesRead());
    EXPECT_TRUE(set->isEnabled());
    EXPECT_GE(status->currentIndex(), 0);
    EXPECT_EQ(address->text(), get(QString(SmtpControlVars[AddressVar].oid) + ".0"));
    // A successful read clears the placeholder.
    EXPECT_TRUE(address->placeholderText().isEmpty());

    // A value typed over a read one is not taken for read after a failed Refresh.
    address->setText("10.0.0.1");
    sim->pause();
    ASSERT_TRUE(readThrough(*b));
    sim->resume();
    // The typed address is cleared and the controls return to the not-read state.
    EXPECT_TRUE(showsNotRead()) << "after a failed read";
}

// The hostile agent's text column answers a write with noSuchInstance
// ("no-such"), or with "row <n>" whatever was written ("normal").
TEST_F(ReadTrustTest, AWriteAnswerThatDoesNotEchoTheValueIsAFailure)
{
    // Code 0 is success; the LayerCode values are the failures expected from each agent behaviour.
    const struct {
        const char *behaviour;
        const char *written;
        int code;
    } cases[] = {
        {"normal", "row 1", 0},
        {"normal", "something else", LayerCode::OtherValueWritten},
        {"no-such", "row 1", LayerCode::ObjectNotWritten},
    };
    static const VariableDefinition Text[] = {
        {"1.3.6.1.4.1.32473.999.1.1.2", "Row Text", displaystr, readwrite},
        {},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.behaviour + std::string(" ") + c.written);
        test::HostileAgent hostile(QString::fromLatin1(c.behaviour));
        ASSERT_TRUE(hostile.isRunning()) << hostile.error().toStdString();
        auto b = binding(Text, MVT_SV, 0);
        b->Request.Address = hostile.address();
        b->Request.Port = hostile.port();
        // IndexSuffix 1 addresses row 1 of the column.
        b->Request.Variables.IndexSuffix = "1";
        b->Request.Variables.EntryAt(0).value = c.written;

        b->RequestMode = DiDARURequest2Controls::rmBlocking;
        // In blocking mode the failure is raised and caught by ErrorCodeOf.
        const int code = test::ErrorCodeOf([&] { b->Write(false, false); });
        EXPECT_EQ(code, c.code);

        b->RequestMode = DiDARURequest2Controls::rmAsync;
        // Starts nonzero, so even the success case fails unless OnSetDone actually runs.
        int answered = 1;
        b->OnSetDone = [&](DiDARURequest2Controls &, const DiDARUError &e) { answered = e.Code; };
        b->Write(false, false);
        ASSERT_TRUE(test::WaitFor([&] { return !b->Busy(); }));
        EXPECT_EQ(answered, c.code);
        // A failed write names the object's label in the status line.
        if (c.code != 0)
            EXPECT_TRUE(lastStatus().contains("Row Text")) << lastStatus().toStdString();
        else
            EXPECT_TRUE(lastStatus().startsWith("Set: Ok. ")) << lastStatus().toStdString();
    }
}

// Cancel ends a read at once; its late answer changes nothing. An abandoned
// binding (its window closing) hears of no exchange any more.
TEST_F(ReadTrustTest, CancelledAndAbandonedExchangesLeaveTheControlsAlone)
{
    auto b = binding(SmtpControlVars, SVT_SV, 0);
    // A longer timeout keeps the paused read pending until CancelRead.
    b->Request.Timeout = 300;
    const std::vector<QWidget *> controls = bindSmtp(*b);
    auto *address = qobject_cast<QLineEdit *>(controls[AddressVar]);
    ASSERT_TRUE(readThrough(*b));
    address->setText("10.9.9.9");

    sim->pause();
    b->Read();
    EXPECT_TRUE(b->Reading());
    b->CancelRead();
    EXPECT_FALSE(b->Reading());
    sim->resume();
    ASSERT_TRUE(test::WaitFor([&] { return !b->Busy(); }));
    EXPECT_EQ(address->text(), "10.9.9.9") << "the cancelled read's answer is dropped";
    // The earlier successful read still counts.
    EXPECT_TRUE(b->ValuesRead());

    int events = 0;
    // One counter serves both callbacks, so any reported get or set shows up.
    b->OnGetDone = b->OnSetDone = [&](DiDARURequest2Controls &, const DiDARUError &) { ++events; };
    b->Write(false, true);
    b->Read();
    // Abandoned after starting a write and a read: neither callback runs and the address is left
    // as typed.
    b->Abandon();
    ASSERT_TRUE(test::WaitFor([&] { return !b->Busy(); }));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(address->text(), "10.9.9.9");
}

} // namespace
