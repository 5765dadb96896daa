/*
 * Tests the editor page of the configuration window: EditorLayout's placement of check box, label
 * and editor for each row, and the TSNMPEditorPanel that TConfigForm::AddEditor builds from a
 * table of variable definitions. PageUnderTest builds one page per table, and the tests drive its
 * check boxes, editors and buttons as a user would, then check which buttons show, the check
 * states, the access flags in the binding's request and the page's memo. Writable rows get
 * editable controls; a row with an option list gets a combo box.
 */
#include "binding/DiDARURequest2Edits.h"
#include "configwin/TConfigForm.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/EditorLayout.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPListViewPanel.h"
#include "configwin/TSNMPEditorPanel.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/KxOptionList.h"
#include "tests/support/GuiHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

TEST(EditorLayout, EditorsFormOneColumnRightOfTheWidestLabel)
{
    // Each row has an editor editorHeight high, a 16-high check box and a 14-high label; tops
    // holds each row's expected editor top.
    struct Case {
        std::vector<int> labelWidths;
        int editorHeight;
        std::vector<bool> hiddenRows;
        int editorLeft;
        std::vector<int> tops; // -1: hidden
    };
    // The editor column starts 50 past the widest label, hidden rows' labels included: 70 + 50 =
    // 120, 80 + 50 = 130. With 24-high editors, rows follow 29 apart, the editor height plus 5.
    const Case cases[] = {
        {{40, 70, 55}, 24, {false, false, false}, 120, {20, 49, 78}},
        {{40, 70, 55}, 24, {false, true, false}, 120, {20, -1, 49}},  // a hidden row gives up its place
        {{10}, 12, {false}, 60, {20}},                               // low editors are made 21 high
        {{80, 30}, 30, {true, false}, 130, {-1, 55}},                 // first placed row after a hidden row 0
    };
    for (const Case &c : cases) {
        std::vector<EditorLayout::RowSizes> rows;
        for (size_t i = 0; i < c.labelWidths.size(); ++i)
            rows.push_back({c.editorHeight, 16, c.labelWidths[i], 14, c.hiddenRows[i]});
        const EditorLayout::Result r = EditorLayout::Place(rows, 121);
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            if (c.tops[i] < 0) {
                EXPECT_TRUE(r.rows[i].editor.isNull());
                continue;
            }
            // Editors lower than 20 are raised to 21, and the check box is centered on its editor:
            // with 24, (24 - 16) / 2 = 4 below the editor top.
            const int height = std::max(c.editorHeight, c.editorHeight < 20 ? 21 : 0);
            EXPECT_EQ(r.rows[i].editor, QRect(c.editorLeft, c.tops[i], 121, height));
            EXPECT_EQ(r.rows[i].check.left(), 20);
            EXPECT_EQ(r.rows[i].label.left(), 45);
            EXPECT_EQ(r.rows[i].check.top(), c.tops[i] + (height - 16) / 2);
        }
    }
    // The size adds 40 right of the editor column and below the last row: 120 + 121 + 40 wide, 49
    // + 24 + 40 high.
    const EditorLayout::Result three = EditorLayout::Place({{24, 16, 40, 14}, {24, 16, 70, 14}}, 121);
    EXPECT_EQ(three.size, QSize(120 + 121 + 40, 49 + 24 + 40));
}

// Only Name is writable in this table.
const VariableDefinition OneWritable[] = {
    {"1.3.6.1.2.1.1.1", "Description", displaystr, readonly},
    {"1.3.6.1.2.1.1.5", "Name", displaystr, readwrite},
    {"1.3.6.1.2.1.1.3", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.1.7", "Services", integer, readonly},
    {},
};
const VariableDefinition NoneWritable[] = {
    {"1.3.6.1.2.1.1.1", "Description", displaystr, readonly},
    {"1.3.6.1.2.1.1.3", "Up Time", timeticks, readonly},
    {},
};
// Option values 2 and 3 with their texts; the State row that refers to them gets a combo box.
const KxOptionList States{{2, "disabled"}, {3, "enabled"}};
const VariableDefinition ThreeWritable[] = {
    {"1.3.6.1.2.1.1.4", "Contact", displaystr, readwrite},
    {"1.3.6.1.2.1.1.5", "Name", displaystr, readwrite},
    {"1.3.6.1.2.1.1.6", "Location", displaystr, readwrite},
    {"1.3.6.1.4.1.32473.1", "State", integer, readwrite, &States},
    {},
};

// Builds one editor page in a form of its own; the form is handed the binding and holds the page,
// of which page is only a pointer.
struct PageUnderTest {
    explicit PageUnderTest(const VariableDefinition *table)
    {
        auto binding = std::make_unique<DiDARURequest2Edits>(&form);
        binding->Request.Variables = DiDARUVarList(table, SVT_SV, 0);
        page = form.AddEditor(std::move(binding));
    }
    // Object names of the button panel's buttons that are not hidden, in the order findChildren
    // returns them.
    QStringList shownButtons() const
    {
        QStringList shown;
        for (QPushButton *b : page->ButtonPanel->findChildren<QPushButton *>())
            if (!b->isHidden())
                shown << b->objectName();
        return shown;
    }
    TEditsPanel::Row &row(int i) { return page->EditsPanel->Rows[size_t(i)]; }
    TConfigForm form{nullptr};
    TSNMPEditorPanel *page;
};

TEST(EditorPage, ButtonsFollowWhatCanBeSet)
{
    // A single writable row gets a plain Set button and a checked but hidden check box; without
    // writable rows Set is not shown, and several writable rows add Check All and Clear Checks.
    // Set stays disabled until the values were read, whatever is checked.
    PageUnderTest one(OneWritable);
    EXPECT_EQ(one.shownButtons(), (QStringList{"RefreshButton", "SetCheckedButton", "CloseButton"}));
    EXPECT_EQ(one.page->ButtonPanel->SetCheckedButton->text(), "Set");
    EXPECT_FALSE(one.page->ButtonPanel->SetCheckedButton->isEnabled()) << "values not read yet";
    EXPECT_TRUE(one.row(1).CheckBox->isHidden());
    EXPECT_TRUE(one.row(1).CheckBox->isChecked());
    EXPECT_FALSE(qobject_cast<QLineEdit *>(one.row(1).Editor)->isReadOnly());
    for (int i : {0, 2, 3}) {
        EXPECT_TRUE(qobject_cast<QLineEdit *>(one.row(i).Editor)->isReadOnly());
        EXPECT_TRUE(one.row(i).CheckBox->isHidden());
    }

    PageUnderTest none(NoneWritable);
    EXPECT_EQ(none.shownButtons(), (QStringList{"RefreshButton", "CloseButton"}));

    PageUnderTest three(ThreeWritable);
    EXPECT_EQ(three.shownButtons(), (QStringList{"RefreshButton", "SetCheckedButton", "CheckAllButton",
                                                 "ClearChecksButton", "CloseButton"}));
    QPushButton *set = three.page->ButtonPanel->SetCheckedButton;
    EXPECT_EQ(set->text(), "Set Checked");
    three.row(2).CheckBox->click();
    EXPECT_FALSE(set->isEnabled()) << "values not read yet";
    // Clear Checks unchecks the row checked above, and Check All checks the writable rows, the
    // combo box row included.
    three.page->ButtonPanel->ClearChecksButton->click();
    EXPECT_FALSE(three.row(2).CheckBox->isChecked());
    three.page->ButtonPanel->CheckAllButton->click();
    EXPECT_TRUE(three.row(0).CheckBox->isChecked() && three.row(3).CheckBox->isChecked());
    EXPECT_TRUE(qobject_cast<QComboBox *>(three.row(3).Editor) != nullptr);
}

TEST(EditorPage, KeyboardReachesTheRowsAndEnterWaitsForTheValues)
{
    PageUnderTest page(ThreeWritable);
    page.form.show();
    // Counts clicks on any button of the form, to show that Enter triggers none.
    int clicks = 0;
    for (QPushButton *b : page.form.findChildren<QPushButton *>())
        QObject::connect(b, &QPushButton::clicked, [&] { ++clicks; });

    // Tab goes from a row's check box to its editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page.form));
    // Focus and key clicks need the form to be the active window, hence the wait before this.
    page.row(1).CheckBox->setFocus();
    EXPECT_TRUE(page.row(1).CheckBox->hasFocus());
    QTest::keyClick(page.row(1).CheckBox, Qt::Key_Tab);
    EXPECT_TRUE(page.row(1).Editor->hasFocus());

    // Typing a value or choosing one selects the row for the next write.
    auto *name = qobject_cast<QLineEdit *>(page.row(1).Editor);
    name->setFocus();
    QTest::keyClicks(name, "sw1");
    EXPECT_TRUE(page.row(1).CheckBox->isChecked());
    // Down arrow on the combo box picks an option, which checks that row too; the untouched
    // Contact row stays unchecked.
    QTest::keyClick(page.row(3).Editor, Qt::Key_Down);
    EXPECT_TRUE(page.row(3).CheckBox->isChecked());
    EXPECT_FALSE(page.row(0).CheckBox->isChecked());

    // Nothing was read, so Enter sets nothing.
    QTest::keyClick(name, Qt::Key_Return);
    // Neither Return nor Enter may click a button or close the form while nothing was read, and
    // the typed text stays.
    QTest::keyClick(name, Qt::Key_Enter);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(page.form.isVisible());
    EXPECT_EQ(name->text(), "sw1");
}

TEST(EditorPage, RowsHideAndLeaveTheirPlace)
{
    PageUnderTest page(ThreeWritable);
    TEditsPanel *rows = page.page->EditsPanel;
    const int secondTop = page.row(1).Editor->y();
    // Hiding a row sets the hidden flag on its variable, and after Layout(true) the next row moves
    // up into its place; showing it clears the flag.
    rows->HideRow(1);
    EXPECT_TRUE(rows->Binding->Request.Variables.EntryAt(1).access & hidden);
    rows->Layout(true);
    EXPECT_EQ(page.row(2).Editor->y(), secondTop);
    rows->ShowRow(1);
    EXPECT_FALSE(page.row(1).CheckBox->isHidden());
    EXPECT_FALSE(rows->Binding->Request.Variables.EntryAt(1).access & hidden);

    // A combo box is set by option text; ClearRows leaves it with no current item and the variable
    // with an empty value.
    rows->SetRowValue(3, "enabled");
    EXPECT_EQ(qobject_cast<QComboBox *>(page.row(3).Editor)->currentText(), "enabled");
    rows->ClearRows();
    EXPECT_EQ(qobject_cast<QComboBox *>(page.row(3).Editor)->currentIndex(), -1);
    EXPECT_EQ(rows->Binding->Request.Variables.EntryAt(3).value, "");
}

TEST(EditorPage, SetWithAnEmptyCheckedValueWarnsAndSendsNothing)
{
    PageUnderTest page(ThreeWritable);
    // Contact, row 0, is checked while empty, and Name, row 1, has a value; Set must warn, keep
    // the checks, mark no variable invalid and write nothing to the memo.
    page.page->EditsPanel->SetRowValue(1, "switch-1");
    page.row(0).CheckBox->click(); // empty
    page.row(1).CheckBox->click();
    QString warning;
    // The handler takes the warning's text and accepts the box, so that SetClick can return.
    test::WhenModal([&](QWidget *box) {
        if (auto *message = qobject_cast<QMessageBox *>(box)) {
            warning = message->text();
            message->accept();
        }
    });
    page.page->SetClick(page.page->ButtonPanel->SetCheckedButton);
    EXPECT_EQ(warning, "Some items are empty!");
    EXPECT_TRUE(page.row(0).CheckBox->isChecked());
    EXPECT_TRUE(page.row(1).CheckBox->isChecked());
    EXPECT_FALSE(page.row(2).CheckBox->isChecked());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(page.page->Binding->Request.Variables.EntryAt(i).access & invalid);
    EXPECT_TRUE(page.page->Memo()->toPlainText().isEmpty()); // nothing was sent
}

TEST(EditorPage, FormatsAndWidthsAreAdjustable)
{
    PageUnderTest page(ThreeWritable);
    // A format is kept per row as given; on a combo box row SetVarFormat throws DiDARUException
    // with this message instead.
    page.page->SetVarFormat(1, "%i{n1x500l3}");
    EXPECT_EQ(page.row(1).Format, "%i{n1x500l3}");
    try {
        page.page->SetVarFormat(3, "%s");
        FAIL();
    } catch (const DiDARUException &e) {
        EXPECT_EQ(e.Message(), "Can not set Var format to a ComboBox!");
    }
    // The new width reaches the editors; row 0 is checked.
    page.page->SetEditorWidth(150);
    EXPECT_EQ(page.row(0).Editor->width(), 150);
}

TEST(TablePage, RowHintPadsCaptionsWithTabs)
{
    // Each caption comes before its value, one pair per line; the longer caption is followed by
    // two spaces, the shorter one by tabs and then the same two spaces.
    EXPECT_EQ(RowHint({"IP Address", "Status"}, {"10.0.0.1", "active"}),
              "IP Address  10.0.0.1\nStatus\t\t\t\t  active\n");
}

} // namespace
