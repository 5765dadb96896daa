/*
 * Drives TConfigForm against a running SNMP agent. Each form gets a single editor page, a single
 * table page, or several pages, each fed by a DiDARURequest2Edits binding that binding() builds.
 * Tests cover: the form's kind being fixed by the first page added, the first read waiting until
 * the window is shown, column widths, stopping a walk on tab change, closing while a read is
 * outstanding, and adding, editing and deleting table rows. Results are checked on the agent
 * through snmpwalk and snmpget. The panel's memo text shows when a read or write has finished.
 */
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "configwin/TConfigForm.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPListViewPanel.h"
#include "configwin/TSNMPEditorPanel.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/KxOptionList.h"
#include "snmp/SessionParameters.h"
#include "tests/binding/MessageBoxCatcher.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"
#include "tests/support/SystemGroupTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>
#include <gtest/gtest.h>

using namespace qsr;
using test::SysOrTable;
using test::SystemScalars;

namespace {


class ConfigFormTest : public test::SnmpdSuite {
protected:

    // The table, kind and key count go to DiDARUVarList unchanged. The caller hands the returned
    // binding to the form.
    static std::unique_ptr<DiDARURequest2Edits> binding(QWidget *form, const VariableDefinition *table, uint8_t kind,
                                                         int keys)
    {
        auto b = std::make_unique<DiDARURequest2Edits>(form);
        b->Request.Variables = DiDARUVarList(table, kind, keys);
        return b;
    }
    // The memo is where reads and writes report their outcome, such as "Get: Ok" or "Set: Ok".
    static QString memo(TSNMPPanel *page) { return page->Memo()->toPlainText(); }
    // The timeout column of a target row as snmpwalk lists the table; "" when the row is absent.
    static QString targetTimeout(const QString &name)
    {
        // Builds the full OID of the timeout column for the row indexed by the name, appending
        // each character's code: "ab" gives the column OID followed by .97.98.
        QString row = ".1.3.6.1.6.3.12.1.2.1.4";
        for (const QChar c : name)
            row += '.' + QString::number(c.unicode());
        // -On prints numeric OIDs and -Oq puts a space between OID and value, so each line splits
        // into the row OID and its value.
        const QString walk = agent->tool("snmpwalk", {"-v2c", "-c", "rdcomm", "-On", "-Oq"}, {".1.3.6.1.6.3.12.1.2.1.4"});
        for (const QString &line : walk.split('\n', Qt::SkipEmptyParts))
            if (line.section(' ', 0, 0) == row)
                return line.section(' ', 1);
        return QString();
    }
};

TEST_F(ConfigFormTest, ContentTypeIsSetOnce)
{
    TConfigForm form(nullptr);
    auto *page = form.AddEditor(binding(&form, SystemScalars, SVT_SV, 0));
    // Each call must throw DiDARUException with the given message and code 0; returning without a
    // throw fails.
    auto expectError = [](const std::function<void()> &f, const char *message) {
        try {
            f();
            ADD_FAILURE() << "no error";
        } catch (const DiDARUException &e) {
            EXPECT_EQ(e.Message(), message);
            EXPECT_EQ(e.Code(), 0);
        }
    };
    // Once the form holds an editor, adding another editor or page, or making the form paged, is
    // refused, and the page count stays at one.
    expectError([&] { form.AddEditor(binding(&form, SystemScalars, SVT_SV, 0)); }, "Can not change Type of a Config Form!");
    expectError([&] { form.MakePaged(); }, "Can not change Type of a Config Form!");
    expectError([&] { form.AddEditorPage("x", binding(&form, SystemScalars, SVT_SV, 0)); },
                "Can not add editor page to a none-page pannel!");
    expectError([&] { form.AddTablePage("x", binding(&form, SysOrTable, MVT_FMV, 1), -1, {}, -1, {}); },
                "Can not add listview page to a none-page pannel!");
    EXPECT_EQ(form.PageBindings.size(), 1u);
    EXPECT_EQ(form.FormType, TConfigForm::cfEditor);
    EXPECT_TRUE(page->isVisibleTo(&form));
}

TEST_F(ConfigFormTest, FirstReadStartsOnceTheWindowIsShown)
{
    TConfigForm form(nullptr);
    auto *page = form.AddEditor(binding(&form, SystemScalars, SVT_SV, 0));
    QApplication::processEvents();
    // Before show, nothing has been read and the binding is idle.
    EXPECT_TRUE(memo(page).isEmpty());
    EXPECT_FALSE(form.PageBindings[0]->Busy());
    form.show();
    // WaitFor polls until the memo starts with a successful read. By then the first editor holds
    // the system description.
    ASSERT_TRUE(test::WaitFor([&] { return memo(page).startsWith("Get: Ok. Receive at "); })) << memo(page).toStdString();
    const auto *description = qobject_cast<QLineEdit *>(page->EditsPanel->Rows[0].Editor);
    EXPECT_FALSE(description->text().isEmpty());
    // The form stays within 800 by 550 after the values arrive.
    EXPECT_LE(form.width(), 800);
    EXPECT_LE(form.height(), 550);
}

// After a read every shown column is wide enough for its values, up to a
// bound that keeps one long value from pushing the others out of sight.
TEST_F(ConfigFormTest, TableColumnsFitTheirValuesUpToABound)
{
    TConfigForm form(nullptr);
    auto *page = form.AddTable(binding(&form, SysOrTable, MVT_FMV, 1), -1, {}, -1, {});
    form.show();
    ASSERT_TRUE(test::WaitFor([&] { return memo(page).contains("Get: Ok"); })) << memo(page).toStdString();
    QTreeWidget *list = page->ListPanel->ListView;
    ASSERT_GT(list->topLevelItemCount(), 0);
    // Widths are measured with the list's own font, so they match what the column sizing sees.
    const QFontMetrics metrics(list->font());
    bool bounded = false;
    for (int c = 0; c < list->columnCount(); ++c) {
        if (list->isColumnHidden(c))
            continue;
        int widest = 0;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(list->topLevelItem(r)->text(c)));
        const int width = list->columnWidth(c);
        SCOPED_TRACE(list->headerItem()->text(c).toStdString());
        // A column may be narrower than its widest value only when that value exceeds
        // MaxColumnWidth, and no column is wider than the bound.
        EXPECT_GE(width, std::min(widest, DiDARURequest2Edits::MaxColumnWidth));
        EXPECT_LE(width, DiDARURequest2Edits::MaxColumnWidth);
        bounded = bounded || widest > DiDARURequest2Edits::MaxColumnWidth;
    }
    // At least one value must exceed the bound, or the cap would go untested.
    EXPECT_TRUE(bounded) << "no value is longer than the bound"; // the agent's module descriptions are
}

TEST_F(ConfigFormTest, TabChangeStopsThePreviousWalkAndReadsTheNewPage)
{
    TConfigForm form(nullptr);
    form.MakePaged();
    auto *table = form.AddTablePage("Table", binding(&form, SysOrTable, MVT_FMV, 1), -1, {}, -1, {});
    auto *editor = form.AddEditorPage("System", binding(&form, SystemScalars, SVT_SV, 0));
    form.show();
    // The first read is queued; it starts from the loop, then the tab changes
    // at once, before any answer is handed out.
    QCoreApplication::sendPostedEvents(&form, QEvent::MetaCall);
    // Delivering only the posted meta-calls starts the table's read without running the rest of
    // the event loop, so no answer has been handled when the tab changes.
    EXPECT_TRUE(form.PageBindings[0]->Busy());
    form.Pages->setCurrentIndex(1);
    ASSERT_TRUE(test::WaitFor([&] { return !form.PageBindings[0]->Busy() && memo(editor).startsWith("Get: Ok"); }));
    // Only the row in hand when the walk stopped reaches the list.
    EXPECT_EQ(table->ListPanel->ListView->topLevelItemCount(), 1); // stopped after the row in hand
    EXPECT_EQ(form.CurrentBinding, form.PageBindings[1].get());

    form.Pages->setCurrentIndex(0);
    // Going back restarts the table read, which now runs to the end. The count label shows the
    // number of rows.
    ASSERT_TRUE(test::WaitFor([&] { return !form.PageBindings[0]->Busy(); }));
    const int rows = table->ListPanel->ListView->topLevelItemCount();
    EXPECT_GE(rows, 3);
    EXPECT_EQ(table->ButtonPanel->CountText->text(), QString::number(rows));
}

TEST_F(ConfigFormTest, ClosingWaitsUntilTheOutstandingReadEnds)
{
    // A bound socket that never answers, so the read stays outstanding until it times out.
    QUdpSocket silent;
    ASSERT_TRUE(silent.bind(QHostAddress::LocalHost, 0));
    SessionDevice.Port = silent.localPort();
    TConfigForm form(nullptr);
    auto b = binding(&form, SysOrTable, MVT_FMV, 1);
    // A 50 ms timeout with no retries keeps the outstanding read short.
    b->Request.Timeout = 50;
    b->Request.Retries = 0;
    form.AddTable(std::move(b), -1, {}, -1, {});
    form.show();
    ASSERT_TRUE(test::WaitFor([&] { return form.PageBindings[0]->Busy(); }));
    // The window is off the screen while the read still finishes.
    bool hiddenWhileBusy = false;
    // The timer fires while close waits, recording that the window is already hidden while the
    // read is still busy. After close returns, the request is neither busy nor active.
    QTimer::singleShot(0, [&] { hiddenWhileBusy = !form.isVisible() && form.PageBindings[0]->Busy(); });
    form.close();
    EXPECT_TRUE(hiddenWhileBusy);
    EXPECT_FALSE(form.PageBindings[0]->Busy());
    EXPECT_FALSE(form.PageBindings[0]->Request.Active);
}

TEST_F(ConfigFormTest, TablePageAddsEditsAndDeletesRows)
{
    TConfigForm form(nullptr);
    form.setWindowTitle("SNMP Target : 127.0.0.1");
    // Row status is column 8 both for adding (createAndGo) and for deleting (destroy), and the Add
    // and Delete buttons then show.
    auto *page = form.AddTable(binding(&form, TargetAddrTableVars, MVT_UMV, 1), 8, "createAndGo", 8, "destroy");
    EXPECT_FALSE(page->ButtonPanel->AddButton->isHidden());
    EXPECT_FALSE(page->ButtonPanel->DeleteButton->isHidden());
    // A status text that is not among the column's options is refused with an exception.
    EXPECT_THROW(page->SetAddStatus(8, "create"), DiDARUException);
    form.show();
    ASSERT_TRUE(test::WaitFor([&] { return memo(page).contains("Get: Ok"); }));

    // Add: keys are typed, the status is fixed to createAndGo.
    QString caption;
    // WhenModal runs the handler on the next modal dialog, here the Add dialog opened by the
    // AddButton click below.
    test::WhenModal([&](QWidget *dialog) {
        caption = dialog->windowTitle();
        auto rows = page->EditsPanel->Rows;
        // The first key column is checked and cannot be unchecked.
        EXPECT_TRUE(rows[0].CheckBox->isChecked() && !rows[0].CheckBox->isEnabled());
        auto *status = qobject_cast<QComboBox *>(rows[8].Editor);
        EXPECT_EQ(status->currentText(), "createAndGo");
        EXPECT_FALSE(status->isEnabled());
        const std::pair<int, const char *> values[] = {
            {0, "qsrtarget"}, {1, "1.3.6.1.6.1.1"}, {2, "7F00000100A2"}, {3, "1500"}, {6, "qsrparams"}};
        for (const auto &[i, text] : values) {
            qobject_cast<QLineEdit *>(rows[size_t(i)].Editor)->setText(text);
            if (rows[size_t(i)].CheckBox->isEnabled())
                rows[size_t(i)].CheckBox->setChecked(true);
        }
        // Only checked rows are written.
        dialog->findChild<QPushButton *>("SetCheckedButton")->click();
    });
    page->ButtonPanel->AddButton->click();
    // The dialog caption is the form title with " (Add)" appended.
    EXPECT_EQ(caption, "SNMP Target : 127.0.0.1 (Add)");
    // Reading the new row from the agent shows the typed timeout of 1500.
    EXPECT_EQ(targetTimeout("qsrtarget"), "1500") << memo(page).toStdString();
    ASSERT_TRUE(test::WaitFor([&] { return !page->Binding->Busy(); }));

    // Edit: the row-status choices of Add and Delete are not offered, and come back afterwards.
    QTreeWidget *list = page->ListPanel->ListView;
    // Selects the row whose first column is qsrtarget and reports whether anything is selected.
    auto selectTarget = [list] {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == "qsrtarget")
                list->setCurrentItem(list->topLevelItem(i));
        return !list->selectedItems().isEmpty();
    };
    ASSERT_TRUE(selectTarget());
    QStringList offered;
    test::WhenModal([&](QWidget *dialog) {
        auto rows = page->EditsPanel->Rows;
        auto *status = qobject_cast<QComboBox *>(rows[8].Editor);
        for (int i = 0; i < status->count(); ++i)
            offered << status->itemText(i);
        auto *timeout = qobject_cast<QLineEdit *>(rows[3].Editor);
        EXPECT_EQ(timeout->text(), "1500");
        timeout->setText("2500");
        rows[3].CheckBox->setChecked(true);
        dialog->findChild<QPushButton *>("SetCheckedButton")->setEnabled(true);
        dialog->findChild<QPushButton *>("SetCheckedButton")->click();
    });
    page->EditClick();
    // While editing, the Add and Delete statuses (createAndGo and destroy) are left out of the
    // choices.
    EXPECT_EQ(offered, (QStringList{"active", "notInService", "notReady", "createAndWait"}));
    auto *status = qobject_cast<QComboBox *>(page->EditsPanel->Rows[8].Editor);
    // After the dialog, the combo box again holds all six statuses in their places.
    EXPECT_EQ(status->count(), 6);
    EXPECT_EQ(status->itemText(3), "createAndGo");
    EXPECT_EQ(status->itemText(5), "destroy");
    EXPECT_EQ(targetTimeout("qsrtarget"), "2500");
    ASSERT_TRUE(test::WaitFor([&] { return !page->Binding->Busy(); }));

    // Delete after the confirmation.
    ASSERT_TRUE(selectTarget());
    // The confirmation names the table, the key column with its value and the agent address, and
    // has Cancel as its default.
    test::WhenModal([](QWidget *box) {
        auto *question = qobject_cast<QMessageBox *>(box);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text(), "Are you sure to delete it?");
        EXPECT_EQ(question->informativeText(),
                  "SNMP Target, SNMP Target Address Name qsrtarget on the switch " + agent->address());
        EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::Cancel));
        question->button(QMessageBox::Ok)->click();
    });
    page->ButtonPanel->DeleteButton->setEnabled(true);
    page->ButtonPanel->DeleteButton->click();
    // An empty result from targetTimeout means the row is gone from the agent.
    EXPECT_EQ(targetTimeout("qsrtarget"), "");
    EXPECT_TRUE(memo(page).contains("Set: Ok")) << memo(page).toStdString();
}

// A local list and table for the editor test. The State record uses an OID the agent does not
// have, and an empty record closes the table.
const KxOptionList States{{2, "disabled"}, {3, "enabled"}};
const VariableDefinition SystemTexts[] = {
    {"1.3.6.1.2.1.1.4", "Contact", displaystr, readwrite},
    {"1.3.6.1.2.1.1.5", "Name", displaystr, readwrite},
    {"1.3.6.1.2.1.1.6", "Location", displaystr, readwrite},
    {"1.3.6.1.4.1.32473.1", "State", integer, readwrite, &States}, // not on the agent
    {},
};

// Set waits for the values to be read; then Enter in a row writes what was typed.
TEST_F(ConfigFormTest, EditorPageSetsWhatWasTypedOnEnterOnceItsValuesAreRead)
{
    TConfigForm form(nullptr);
    auto *page = form.AddEditor(binding(&form, SystemTexts, SVT_SV, 0));
    auto row = [page](int i) -> TEditsPanel::Row & { return page->EditsPanel->Rows[size_t(i)]; };
    QPushButton *set = page->ButtonPanel->SetCheckedButton;
    // Checking a row before any read leaves Set disabled.
    row(2).CheckBox->click();
    EXPECT_FALSE(set->isEnabled());

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(test::WaitFor([&] { return memo(page).contains("Get: Ok"); }));
    // The fourth object, unknown to the agent, is counted in the memo, and its editor and check
    // box are disabled.
    EXPECT_TRUE(memo(page).startsWith("Get: Ok. 1 object not on this switch. Receive at ")) << memo(page).toStdString();
    EXPECT_TRUE(set->isEnabled());
    EXPECT_FALSE(row(3).Editor->isEnabled());
    EXPECT_FALSE(row(3).CheckBox->isEnabled());
    // Check All passes over the disabled row.
    page->ButtonPanel->CheckAllButton->click();
    EXPECT_FALSE(row(3).CheckBox->isChecked());
    page->ButtonPanel->ClearChecksButton->click();
    EXPECT_FALSE(set->isEnabled());

    auto *location = qobject_cast<QLineEdit *>(row(2).Editor);
    location->setFocus();
    location->selectAll();
    QTest::keyClicks(location, "lab 7");
    // Return in a typed row writes that row. snmpget then reads the new location back from the
    // agent, with the quotes removed.
    QTest::keyClick(location, Qt::Key_Return);
    EXPECT_EQ(agent->tool("snmpget", {"-v2c", "-c", "rdcomm", "-Oqv"}, {"1.3.6.1.2.1.1.6.0"}).trimmed().remove('"'),
              "lab 7");
    // The last memo line reports the write.
    EXPECT_TRUE(memo(page).section('\n', -1).startsWith("Set: Ok. ")) << memo(page).toStdString();
}

// A value the field's rule refuses is named in the Add dialog, which keeps
// what was typed; Enter adds the row once the value is right.
TEST_F(ConfigFormTest, AddDialogNamesARefusedValueAndKeepsTheInput)
{
    TConfigForm form(nullptr);
    form.setWindowTitle("SNMP Target : 127.0.0.1");
    auto *page = form.AddTable(binding(&form, TargetAddrTableVars, MVT_UMV, 1), 8, "createAndGo", 8, "destroy");
    // Gives the retry column (4) a format whose rule the refusal message below spells out.
    page->SetVarFormat(4, "%i{n0x255l3}");
    form.show();
    ASSERT_TRUE(test::WaitFor([&] { return memo(page).contains("Get: Ok"); }));

    std::vector<test::MessageBoxCatcher::Box> refusals;
    bool openAfterRefusal = false;
    QString keptName;
    test::WhenModal([&](QWidget *dialog) {
        auto &rows = page->EditsPanel->Rows;
        const std::pair<int, const char *> values[] = {
            {0, "qsrtarget2"}, {1, "1.3.6.1.6.1.1"}, {2, "7F00000100A3"}, {4, "300"}, {6, "qsrparams"}};
        for (const auto &[i, text] : values) {
            qobject_cast<QLineEdit *>(rows[size_t(i)].Editor)->setText(text);
            if (rows[size_t(i)].CheckBox->isEnabled())
                rows[size_t(i)].CheckBox->setChecked(true);
        }
        auto *retries = qobject_cast<QLineEdit *>(rows[4].Editor);
        {
            // MessageBoxCatcher collects the boxes shown while it exists, here the one shown for
            // the refused Return.
            test::MessageBoxCatcher boxes;
            QTest::keyClick(retries, Qt::Key_Return);
            refusals = boxes.boxes;
        }
        // The dialog must still be open after the refusal, with the typed name kept.
        openAfterRefusal = dialog->isVisible();
        keptName = qobject_cast<QLineEdit *>(rows[0].Editor)->text();
        retries->setText("3");
        // With a valid value, Enter adds the row.
        QTest::keyClick(retries, Qt::Key_Enter);
    });
    page->ButtonPanel->AddButton->click();
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].text, "SNMP Target Address Retry Count: Please enter a number between 0 and 255!");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(keptName, "qsrtarget2");
    ASSERT_TRUE(test::WaitFor([&] { return !page->Binding->Busy(); }));
    // The timeout was not typed in this dialog. A timeout of 1500 on qsrtarget2 shows the row now
    // exists on the agent.
    EXPECT_EQ(targetTimeout("qsrtarget2"), "1500") << memo(page).toStdString();

    // The row goes again, after its confirmation.
    QTreeWidget *list = page->ListPanel->ListView;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == "qsrtarget2")
            page->SelectRow(list->topLevelItem(i));
    // The confirmation is accepted without checking its text.
    test::WhenModal([](QWidget *box) { qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click(); });
    page->ButtonPanel->DeleteButton->click();
    EXPECT_EQ(targetTimeout("qsrtarget2"), "");
}

} // namespace
