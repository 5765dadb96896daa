// What is typed into the number fields of the dedicated windows is checked
// against the range the switch states for it when Enter applies it: a value
// outside is named in a message box, nothing is sent, and the window keeps
// what was typed.
#include "binding/DiDARURequest2Edits.h"
#include "features/DedicatedWindows.h"
#include "features/TDedicatedForm.h"
#include "features/TPortUitForm.h"
#include "tests/features/DedicatedWindowSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Windows are built by class name through DedicatedWindows::Create, so one table of cases covers
// fields in many windows.
class FieldInputTest : public test::SimulatorSuite {};

// These helpers look up children by object name; a wrong name gives null and crashes rather than
// failing an expectation.
void choose(QDialog &window, const char *combo, const char *text)
{
    window.findChild<QComboBox *>(QLatin1String(combo))->setCurrentText(QLatin1String(text));
}
void type(QDialog &window, const char *edit, const char *text)
{
    window.findChild<QLineEdit *>(QLatin1String(edit))->setText(QLatin1String(text));
}
// Some fields only apply to a selected row, so the first list row is selected before typing.
void selectFirstRow(QDialog &window)
{
    auto *list = window.findChild<QTreeWidget *>();
    list->setCurrentItem(list->topLevelItem(0));
}

TEST_F(FieldInputTest, NumbersOutsideTheSwitchsRangeAreNamedAndNotSent)
{
    struct Case {
        const char *window;
        const char *field;
        const char *text;
        std::function<void(QDialog &)> prepare;
        // The refusal text is the full message expected in the single box.
        const char *refusal; // null: accepted and written
    };
    // Every message has the form "label: Please enter a number between min and max!"; the labels
    // are the windows' own, used exactly as the windows print them.
    const auto range = [](const char *label, int min, int max) {
        return QStringLiteral("%1: Please enter a number between %2 and %3!").arg(label).arg(min).arg(max).toStdString();
    };
    const std::string logInterval = range("Log Save TimeI nterval", 1, 65535);
    const std::string smtpPort = range("SMTP Srv Port", 0, 65535);
    const std::string vlanId = range("VLAN ID", 1, 4094);
    const std::string holdCount = range("TX Hold Count[1-10]", 1, 10);
    const std::string portPriority = range("Priority", 0, 255);
    const std::string pathCost = range("PathCost", 1, 200000000);
    const std::string fdbId = range("dot1qFdbId", 1, 4094);
    const std::string multicastVlan = range("dot1qVlanIndex", 1, 4094);
    // Each prepare step fills the other inputs of its window so that only the number under test
    // can be the cause of a refusal.
    const auto logSave = [](QDialog &w) { choose(w, "cbxLogSaveMethod", "time-interval"); };
    const auto smtp = [](QDialog &w) { choose(w, "CB_SendTest", "noAction"); };
    const auto vlan = [](QDialog &w) { type(w, "ED_VLANName", "typed"); };
    const auto unicast = [](QDialog &w) {
        type(w, "UnicastAddress", "00005E005377");
        choose(w, "UStatus", "permanent");
    };
    const auto multicast = [](QDialog &w) { type(w, "ED_MACAddress", "01005E000077"); };
    // Ranges are probed on both sides: values just past a bound are refused, and for some fields
    // the bound itself, such as 65535 and 4094, is accepted.
    const Case cases[] = {
        {"TLogSaveControlForm", "EdLogSavetimeInterval", "0", logSave, logInterval.c_str()},
        {"TLogSaveControlForm", "EdLogSavetimeInterval", "65535", logSave, nullptr},
        {"TSMTPControlForm", "Ed_SourcePort", "70000", smtp, smtpPort.c_str()},
        {"TVlanStaticForm", "ED_VLANID", "5000", vlan, vlanId.c_str()},
        {"TVlanStaticForm", "ED_VLANID", "0", vlan, vlanId.c_str()},
        {"TVlanStaticForm", "ED_VLANID", "4094", vlan, nullptr},
        {"TSTP_Info", "ED_TxHoldCount", "11", {}, holdCount.c_str()},
        {"TSTP_Port", "ET_Priority", "300", selectFirstRow, portPriority.c_str()},
        {"TSTP_Port", "ET_PathCost", "0", selectFirstRow, pathCost.c_str()},
        {"TUnicastFilterInformationForm", "ED_UnicastVID", "4095", unicast, fdbId.c_str()},
        {"TMulticastFilterInformationForm", "ED_MulticastVID", "0", multicast, multicastVlan.c_str()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.field + " " + c.text);
        // Each case gets a new window, owned here and destroyed at the end of the iteration.
        std::unique_ptr<QDialog> window(DedicatedWindows::Create(c.window, nullptr));
        auto *form = dynamic_cast<TDedicatedForm *>(window.get());
        ASSERT_NE(form, nullptr);
        // The window must have finished its first read and be active before keys are sent, or the
        // check could run against fields that are still changing.
        ASSERT_TRUE(test::ShowAndRead(*form));
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        if (c.prepare)
            c.prepare(*window);
        auto *field = window->findChild<QLineEdit *>(QLatin1String(c.field));
        ASSERT_NE(field, nullptr);
        field->setText(QLatin1String(c.text));
        // Focus is set on the field because it should still hold focus after a refusal.
        field->setFocus();
        test::MessageBoxCatcher boxes;
        // Enter applies the field; the catcher records every box it raises.
        QTest::keyClick(field, Qt::Key_Return);
        if (c.refusal) {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].text.toStdString(), c.refusal);
            // A refused value must leave every binding idle, proving that nothing was sent.
            for (const DiDARURequest2Edits *binding : form->Bindings())
                EXPECT_FALSE(binding->Busy()) << "something was sent";
            // The typed text stays and focus returns to the field, so the user can correct it.
            EXPECT_EQ(field->text(), c.text);
            EXPECT_EQ(window->focusWidget(), field);
        } else {
            // For accepted values, the written value must produce no memo line containing "Set:
            // (".
            EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text.toStdString();
            ASSERT_TRUE(test::WaitIdle(*form));
            for (const QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
                EXPECT_FALSE(memo->toPlainText().contains("Set: (")) << memo->toPlainText().toStdString();
        }
        // In both outcomes the window stays open.
        EXPECT_TRUE(window->isVisible());
    }
}

} // namespace
