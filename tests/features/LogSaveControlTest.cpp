// The log save method and period against the simulator, checked with
// net-snmp's tools.
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/TLogSaveControlForm.h"
#include "tests/features/DedicatedWindowSuite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

class LogSaveWindowTest : public test::SimulatorSuite {
protected:
    // The instance suffix ".0" is appended to the definition's OID, so var must index
    // tables::LogSaveControlVars.definitions.
    static QString name(int var) { return QLatin1String(tables::LogSaveControlVars.definitions[var].oid) + ".0"; }
    static QString method() { return get(name(TLogSaveControlForm::MethodVar)); }
    static QString interval() { return get(name(TLogSaveControlForm::IntervalVar)); }
    // Writes through the suite's set with net-snmp's type letter "i", so the value goes to the
    // switch as an integer.
    static void setNumber(int var, int value) { set({name(var), "i", QString::number(value)}); }
};

TEST_F(LogSaveWindowTest, PeriodIsSentOnlyForTheTimeIntervalMethod)
{
    // In each row the method and interval fill the form, and the last three columns predict the
    // message box and what the switch holds afterwards.
    const struct {
        const char *method;    // empty: none chosen
        const char *interval;  // typed
        const char *box;       // refusal, or null
        const char *sentMethod;
        const char *sentInterval; // null: the interval is not sent
    } cases[] = {
        {"on-demand", "", nullptr, "2", nullptr},
        {"time-interval", "60", nullptr, "1", "60"},
        {"log-trigger", "120", nullptr, "3", nullptr},
        {"time-interval", "", "You should fill in Log Savetime Interval.", nullptr, nullptr},
        {"", "90", "You should choose Log Save Method.", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.interval);
        // The switch is reset to method 2 and interval 30 before each case, so any value that is
        // not sent reads back as "2" or "30" at the end of the case.
        setNumber(TLogSaveControlForm::MethodVar, 2);
        setNumber(TLogSaveControlForm::IntervalVar, 30);
        TLogSaveControlForm form(nullptr);
        ASSERT_TRUE(test::ShowAndRead(form));
        // For the empty method the test expects findText to give -1, which leaves the combo with
        // nothing chosen.
        form.cbxLogSaveMethod->setCurrentIndex(form.cbxLogSaveMethod->findText(c.method));
        form.EdLogSavetimeInterval->setText(c.interval);
        // The catcher is created before the click so that it records any box the click raises.
        test::MessageBoxCatcher catcher;
        form.btnSet->click();
        ASSERT_TRUE(test::WaitIdle(form));
        ASSERT_EQ(catcher.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(catcher.boxes[0].text, c.box);
        }
        EXPECT_EQ(method(), c.sentMethod ? c.sentMethod : "2");
        EXPECT_EQ(interval(), c.sentInterval ? c.sentInterval : "30");
        // After a refusal the status still holds the initial read's "Get: Ok"; only a write that
        // went through leaves "Set: Ok".
        EXPECT_TRUE(form.StatusPanel->text().startsWith(c.box ? "Get: Ok" : "Set: Ok")) << form.StatusPanel->text().toStdString();
    }
}

TEST_F(LogSaveWindowTest, PeriodIsEnabledOnlyForTheTimeIntervalMethod)
{
    setNumber(TLogSaveControlForm::MethodVar, 1);
    setNumber(TLogSaveControlForm::IntervalVar, 45);
    TLogSaveControlForm form(nullptr);
    ASSERT_TRUE(test::ShowAndRead(form));
    EXPECT_EQ(form.cbxLogSaveMethod->currentText(), "time-interval");
    EXPECT_TRUE(form.EdLogSavetimeInterval->isEnabled());
    form.cbxLogSaveMethod->setCurrentText("on-demand");
    EXPECT_FALSE(form.EdLogSavetimeInterval->isEnabled());

    // after a write without the period, a refresh shows the switch's period again
    form.EdLogSavetimeInterval->setText("999");
    form.btnSet->click();
    ASSERT_TRUE(test::WaitIdle(form));
    form.btnRefresh->click();
    ASSERT_TRUE(test::WaitIdle(form));
    EXPECT_EQ(form.EdLogSavetimeInterval->text(), "45");
    EXPECT_EQ(form.cbxLogSaveMethod->currentText(), "on-demand");
    EXPECT_FALSE(form.EdLogSavetimeInterval->isEnabled());
}

// Against a switch that does not answer the window shows no value, and Set
// stays disabled; once the switch answers, Refresh shows its values.
TEST_F(LogSaveWindowTest, NothingIsShownOrSetWithoutARead)
{
    // The simulator is paused before the form is built, so the form's first read gets no answer.
    setNumber(TLogSaveControlForm::MethodVar, 1);
    sim->pause();
    TLogSaveControlForm form(nullptr);
    // The result is stored, and the simulator resumed, before the ASSERT, so the simulator is
    // resumed even when the read fails.
    const bool idle = test::ShowAndRead(form);
    sim->resume();
    ASSERT_TRUE(idle);
    EXPECT_EQ(form.cbxLogSaveMethod->currentIndex(), -1);
    EXPECT_EQ(form.cbxLogSaveMethod->placeholderText(), "not read");
    EXPECT_TRUE(form.EdLogSavetimeInterval->text().isEmpty());
    EXPECT_FALSE(form.btnSet->isEnabled());
    // The status must start with "Get: " but not with "Get: Ok", which marks a read that failed.
    EXPECT_TRUE(form.StatusPanel->text().startsWith("Get: ")) << form.StatusPanel->text().toStdString();
    EXPECT_FALSE(form.StatusPanel->text().startsWith("Get: Ok")) << form.StatusPanel->text().toStdString();

    form.btnRefresh->click();
    ASSERT_TRUE(test::WaitIdle(form));
    EXPECT_EQ(form.cbxLogSaveMethod->currentText(), "time-interval");
    EXPECT_TRUE(form.btnSet->isEnabled());
}

} // namespace
