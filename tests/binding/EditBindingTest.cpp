/*
 * Tests DiDARURequest2Edits, which ties entries of a variable list to Qt controls. ShowValues
 * copies entry values into the bound controls, and CollectFromControls merges control contents
 * back into the entries. Each test builds a binding over a definition table, binds widgets owned
 * by one window, sets entry values and checks both directions. The tests also cover the error
 * codes raised for bad bindings and values, list-view columns, sorting and selection, and the
 * status lines written after an exchange. Codes are read through test::ErrorCodeOf, so a test can
 * expect a raise and still carry on.
 */
#include "binding/DiDARURequest2Edits.h"
#include "binding/OptionListControls.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/KxOptionList.h"
#include "tests/binding/MessageBoxCatcher.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include "tests/support/AgentSuites.h"

#include <gtest/gtest.h>

using namespace qsr;

namespace {

// The values 2 and 3 let the tests tell a value from its position in the list, 0 or 1, because a
// check box and radio buttons go by position.
const KxOptionList DisabledEnabled{{2, "disabled"}, {3, "enabled"}};
// A list of text prefixes rather than numbers; binding it as a combo part of an object identifier
// raises -522 below.
const KxOptionList Prefixes{{{"1.3.6", "iso-org-dod"}}, KxOptionList::TextPrefixValues};
// Values 0 to 2, used as a one-byte part of an octet string; value 2 is "forced".
const KxOptionList Modes{{0, "off"}, {1, "auto"}, {2, "forced"}};

// The index comments are the entry numbers the tests pass to Bind and ShowValues; index 11, the
// position of the empty last definition, is refused with -12 below.
const VariableDefinition Scalars[] = {
    {"1.3.6.1.4.1.32473.1.1", "State", integer, readwrite, &DisabledEnabled}, // 0
    {"1.3.6.1.4.1.32473.1.2", "Ports", octetstr, readwrite},                  // 1
    {"1.3.6.1.4.1.32473.1.3", "MAC", macaddress, readwrite},                  // 2
    {"1.3.6.1.4.1.32473.1.4", "Up", timeticks, readwrite},                    // 3
    {"1.3.6.1.4.1.32473.1.5", "Clock", datetime, readwrite},                  // 4
    {"1.3.6.1.4.1.32473.1.6", "Name", displaystr, readwrite},                 // 5
    {"1.3.6.1.4.1.32473.1.7", "Address", ipaddress, readwrite},               // 6
    {"1.3.6.1.4.1.32473.1.8", "Flags", octetstr, readwrite},                  // 7
    {"1.3.6.1.4.1.32473.1.9", "Count", counter, readonly},                    // 8
    {"1.3.6.1.4.1.32473.1.10", "Enabled", boolean, readwrite},                // 9
    {"1.3.6.1.4.1.32473.1.11", "Object", objectid, readwrite},                // 10
    {},
};

// A binding over the scalar list, with the controls of one window.
class EditBindingTest : public ::testing::Test {
protected:
    // Every test starts from this scalar list with no key entries; the list-view tests replace it
    // with a table list of their own.
    EditBindingTest() { binding.Request.Variables = DiDARUVarList(Scalars, SVT_SV, 0); }

    // Returns a reference, so a test can set a value before ShowValues and read it after
    // CollectFromControls.
    VarEntry &entry(int i) { return binding.Request.Variables.EntryAt(i); }
    template<typename W>
    W *make()
    {
        // Each control is parented to the window, which deletes it when the fixture ends, so tests
        // never free controls themselves.
        return new W(&window);
    }
    QList<QLineEdit *> edits(int n)
    {
        QList<QLineEdit *> list;
        for (int i = 0; i < n; ++i)
            list << make<QLineEdit>();
        return list;
    }
    static QStringList texts(const QList<QLineEdit *> &list)
    {
        QStringList t;
        for (const QLineEdit *e : list)
            t << e->text();
        return t;
    }
    static int codeOf(const std::function<void()> &f) { return test::ErrorCodeOf(f); }

    // The window is declared before the binding, so it is built first and destroyed last, and the
    // binding is gone before the controls bound to it are deleted.
    QWidget window;
    DiDARURequest2Edits binding{&window};
};

TEST_F(EditBindingTest, OptionControlsShowAndCollectLabels)
{
    auto *combo = make<QComboBox>();
    auto *check = make<QCheckBox>();
    auto *radio = make<QGroupBox>();
    auto *label = make<QLabel>();
    // Four kinds of control are bound to the same option entry, and the combo and radio group are
    // each filled from the two-label option list when bound.
    binding.BindCombo(0, combo);
    binding.Bind(0, check);
    binding.Bind(0, radio);
    binding.Bind(0, label);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(RadioItems(radio)->buttons().size(), 2);

    entry(0).value = "enabled";
    binding.ShowValues(0);
    EXPECT_EQ(combo->currentText(), "enabled");
    EXPECT_TRUE(check->isChecked()); // "enabled" is at position 1
    EXPECT_EQ(RadioItems(radio)->checkedId(), 1);
    EXPECT_EQ(label->text(), "enabled");

    entry(0).value = "disabled";
    // -1 shows every entry rather than one.
    binding.ShowValues(-1);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(RadioItems(radio)->checkedId(), 0);

    entry(0).value = "2"; // a value matches when no label does
    binding.ShowValues(0);
    EXPECT_EQ(combo->currentText(), "disabled");
    // 7 matches neither a label nor a value, so no item or button is selected.
    entry(0).value = "7";
    binding.ShowValues(0);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(RadioItems(radio)->checkedId(), -1);

    // The last binding of the entry wins: each is merged over the value in turn.
    binding.Unbind(0);
    // Binding one control at a time shows what each kind collects: the combo its label, the check
    // box "disabled" when unchecked (position 0), and the radio group the label of its checked
    // button.
    binding.BindCombo(0, combo);
    combo->setCurrentIndex(1);
    binding.CollectFromControls(0);
    EXPECT_EQ(entry(0).value, "enabled");
    binding.Unbind(0);
    binding.Bind(0, check);
    check->setChecked(false);
    binding.CollectFromControls(0);
    EXPECT_EQ(entry(0).value, "disabled");
    binding.Unbind(0);
    binding.Bind(0, radio);
    RadioItems(radio)->button(1)->setChecked(true);
    binding.CollectFromControls(0);
    EXPECT_EQ(entry(0).value, "enabled");
}

TEST_F(EditBindingTest, BitCheckBoxesShowAndCollectSingleBits)
{
    QList<QCheckBox *> boxes{make<QCheckBox>(), make<QCheckBox>(), make<QCheckBox>()};
    // Bits count from the top bit of the first byte: "8040" has bit 0 set (0x80 in byte 0) and bit
    // 9 set (0x40 in byte 1), so only the box for bit 0 is checked.
    binding.BindBits(1, "0,1,8", boxes);
    entry(1).value = "8040";
    binding.ShowValues(1);
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_FALSE(boxes[1]->isChecked());
    EXPECT_FALSE(boxes[2]->isChecked());

    for (QCheckBox *b : boxes)
        b->setChecked(true);
    // The three boxes set bits 0, 1 and 8, giving C0 and 80; bit 9 of the old value is not kept in
    // the collected value.
    binding.CollectFromControls(1);
    EXPECT_EQ(entry(1).value, "C080");

    // A one-byte value has no bit 8, so ShowValues raises -519.
    entry(1).value = "80";
    EXPECT_EQ(codeOf([&] { binding.ShowValues(1); }), -519);
}

TEST_F(EditBindingTest, EditGroupsSplitAndJoinValues)
{
    struct Case {
        int varIndex;
        int boxes;
        const char *value;
        QStringList shown;
        const char *collected; // from the boxes unchanged
    };
    // Time ticks drop leading zeros when shown ("04" becomes "4") and are rebuilt in their usual
    // layout; the sign of a date-and-time offset takes a box of its own; the marker "(NULL)" shows
    // empty boxes but collects as zeros.
    const Case cases[] = {
        {2, 6, "0001020A0BFF", {"00", "01", "02", "0A", "0B", "FF"}, "0001020A0BFF"},
        {3, 5, "2 days, 3:04:05.06", {"2", "3", "4", "5", "6"}, "2 days, 3:04:05.06"},
        {4, 10, "2008-5-17,13:30:15.2,-8:30", {"2008", "5", "17", "13", "30", "15", "2", "-", "8", "30"},
         "2008-5-17,13:30:15.2,-8:30"},
        {6, 4, "10.90.90.90", {"10", "90", "90", "90"}, "10.90.90.90"},
        // Empty boxes count as the byte 00 and the sub-identifier 0.
        {7, 4, "0A0B", {"0A", "0B", "", ""}, "0A0B0000"},
        {10, 5, "1.3.6.1", {"1", "3", "6", "1", ""}, "1.3.6.1.0"},
        {6, 4, "(NULL)", {"", "", "", ""}, "0.0.0.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        binding.Unbind(c.varIndex);
        const QList<QLineEdit *> group = edits(c.boxes);
        // One %s per box, so the value is split over exactly c.boxes edits.
        binding.BindFormatted(c.varIndex, QStringLiteral("%s").repeated(c.boxes), group);
        entry(c.varIndex).value = c.value;
        binding.ShowValues(c.varIndex);
        EXPECT_EQ(texts(group), c.shown);
        binding.CollectFromControls(c.varIndex);
        EXPECT_EQ(entry(c.varIndex).value, QString::fromLatin1(c.collected));
    }
}

TEST_F(EditBindingTest, EditGroupsReadShortAndEmptyBoxes)
{
    const QList<QLineEdit *> mac = edits(6);
    binding.BindFormatted(2, "%s%s%s%s%s%s", mac);
    // Short bytes are padded and lower case is raised: "" becomes 00, "A" 0A, "1b" 1B and "7" 07.
    const char *typed[] = {"", "A", "1b", "00", "FF", "7"};
    for (int i = 0; i < 6; ++i)
        mac[i]->setText(typed[i]);
    binding.CollectFromControls(2);
    EXPECT_EQ(entry(2).value, "000A1B00FF07");
}

// A value that does not fit is refused before it reaches the entry, so nothing wrong can be sent.
TEST_F(EditBindingTest, OutOfRangeBoxesAreRefusedAndTheEntryKept)
{
    const QList<QLineEdit *> ip = edits(4);
    // %i boxes for an address and %u boxes for time ticks.
    binding.BindFormatted(6, "%i%i%i%i", ip);
    const QList<QLineEdit *> up = edits(5);
    binding.BindFormatted(3, "%u%u%u%u%u", up);
    entry(6).value = "10.90.90.90";
    entry(3).value = "0:00:00.00";

    const char *ips[] = {"10", "90", "90", "290"};
    for (int i = 0; i < 4; ++i)
        ip[i]->setText(ips[i]);
    // 290 does not fit one address byte, so the collect raises -518 and the entry keeps its old
    // value.
    EXPECT_EQ(codeOf([&] { binding.CollectFromControls(6); }), -518);
    EXPECT_EQ(entry(6).value, "10.90.90.90");

    up[0]->setText("50000"); // days: beyond 32 bits of ticks
    // 50000 days are 50000 × 86400 × 100 = 432,000,000,000 ticks, beyond 4,294,967,295.
    EXPECT_EQ(codeOf([&] { binding.CollectFromControls(3); }), -518);
    EXPECT_EQ(entry(3).value, "0:00:00.00");

    // A whole-value edit with a bad address is refused the same way.
    binding.Unbind(6);
    auto *single = make<QLineEdit>();
    binding.Bind(6, single);
    single->setText("10.90.90.290");
    EXPECT_EQ(codeOf([&] { binding.CollectFromControls(6); }), -518);
    EXPECT_EQ(entry(6).value, "10.90.90.90");
}

TEST_F(EditBindingTest, StringsAreCollectedWithoutOldCharacters)
{
    auto *name = make<QLineEdit>();
    // {l16} limits the box to 16 characters.
    binding.BindFormatted(5, "%s{l16}", {name});
    entry(5).value = "switch";
    binding.ShowValues(5);
    EXPECT_EQ(name->text(), "switch");
    EXPECT_EQ(name->cursorPosition(), 0); // a value wider than the box shows its start
    name->setText("sw");
    // The box text is taken as a whole, so the shorter text replaces "switch" rather than
    // overwriting its start.
    binding.CollectFromControls(5);
    EXPECT_EQ(entry(5).value, "sw");
}

TEST_F(EditBindingTest, PartsOfAValueAreShownAndMergedBack)
{
    // Bytes 0 to 3 of an octet string as four numbers, byte 4 as a mode.
    const QList<QLineEdit *> bytes = edits(4);
    // Byte i of entry 7 is bound as an unsigned 8-bit number shown in decimal.
    for (int i = 0; i < 4; ++i)
        binding.BindPartFormatted(7, i, uint8, nullptr, "%i", {bytes[i]});
    auto *mode = make<QComboBox>();
    binding.BindPart(7, 4, uint8, &Modes, mode);
    // A part bound to no control raises -521.
    EXPECT_EQ(codeOf([&] { binding.BindPart(7, 5, bool8, nullptr, nullptr); }), -521);
    EXPECT_EQ(mode->count(), 3);

    // C0 A8 00 01 show as 192, 168, 0 and 1, and byte 4, 02, is the Modes value 2, "forced".
    entry(7).value = "C0A800010200";
    binding.ShowValues(7);
    EXPECT_EQ(texts(bytes), QStringList({"192", "168", "0", "1"}));
    EXPECT_EQ(mode->currentText(), "forced");

    bytes[3]->setText("254");
    mode->setCurrentIndex(1);
    // 254 is FE and "auto" is 1; byte 5, bound to nothing, keeps its 00 from the old value.
    binding.CollectFromControls(7);
    EXPECT_EQ(entry(7).value, "C0A800FE0100");

    entry(1).value = "0001";
    auto *part = make<QComboBox>();
    // Part 1 as a 16-bit number reaches past the two bytes of "0001", so ShowValues raises -519.
    binding.BindPart(1, 1, uint16, &Modes, part);
    EXPECT_EQ(codeOf([&] { binding.ShowValues(1); }), -519);
}

TEST_F(EditBindingTest, BadBindingsAndControlsRaiseTheirCodes)
{
    // Entry 8 is a counter without an option list, so a combo or radio group for it raises -520.
    EXPECT_EQ(codeOf([&] { binding.BindCombo(8, make<QComboBox>()); }), -520);
    EXPECT_EQ(codeOf([&] { binding.Bind(8, make<QGroupBox>()); }), -520);
    // A prefix list for an object identifier part, three boxes for four formats and one check box
    // for two bits each raise -522; an unknown brace option in a format raises -2.
    EXPECT_EQ(codeOf([&] { binding.BindPart(10, 0, objectid, &Prefixes, make<QComboBox>()); }), -522);
    EXPECT_EQ(codeOf([&] { binding.BindFormatted(6, "%i%i%i%i", edits(3)); }), -522);
    EXPECT_EQ(codeOf([&] { binding.BindFormatted(6, "%i{z}", edits(1)); }), -2);
    EXPECT_EQ(codeOf([&] { binding.BindBits(1, "0,1", {make<QCheckBox>()}); }), -522);
    EXPECT_EQ(codeOf([&] { binding.Bind(11, make<QLabel>()); }), -12);

    // Binding a push button is accepted, but ShowValues raises -521 for it.
    binding.Bind(8, make<QPushButton>());
    EXPECT_EQ(codeOf([&] { binding.ShowValues(8); }), -521);
    binding.Unbind(8);

    binding.Bind(8, make<QCheckBox>()); // a counter without an option list
    entry(8).value = "1";
    EXPECT_EQ(codeOf([&] { binding.ShowValues(8); }), -517);
    binding.Unbind(8);

    auto *enabled = make<QCheckBox>();
    // A boolean entry needs no option list: "true" checks the box.
    binding.Bind(9, enabled);
    entry(9).value = "true";
    binding.ShowValues(9);
    EXPECT_TRUE(enabled->isChecked());
}

TEST_F(EditBindingTest, UnbindReleasesTheEditsFromTheirConstraint)
{
    auto *edit = make<QLineEdit>();
    binding.BindFormatted(8, "%u", {edit});
    // %u filters the typing, so "1x" is cut to "1"; after Unbind the edit takes any text and
    // ShowValues no longer writes to it.
    edit->setText("1x");
    EXPECT_EQ(edit->text(), "1");
    binding.Unbind(8);
    edit->setText("1x");
    EXPECT_EQ(edit->text(), "1x");
    entry(8).value = "5";
    binding.ShowValues(8);
    EXPECT_EQ(edit->text(), "1x");
}

TEST_F(EditBindingTest, EnableControlsReachesEveryBoundControl)
{
    const QList<QLineEdit *> ip = edits(4);
    binding.BindFormatted(6, "%i%i%i%i", ip);
    auto *combo = make<QComboBox>();
    binding.BindCombo(0, combo);
    // Disables every bound control, including each box of a group.
    binding.EnableControls(false);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(ip[3]->isEnabled());
    binding.EnableControls(true);
    EXPECT_TRUE(ip[0]->isEnabled());
}

const VariableDefinition Rows[] = {
    {"1.3.6.1.4.1.32473.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.32473.2.1.2", "Secret", octetstr, writeonly},
    {"1.3.6.1.4.1.32473.2.1.3", "State", integer, readwrite, &DisabledEnabled},
    {"1.3.6.1.4.1.32473.2.1.4", "Name", displaystr, readwrite},
    {},
};

TEST_F(EditBindingTest, ListViewColumnsRowsAndSelection)
{
    // A table list with one key entry; Index is notaccess and Secret is writeonly.
    binding.Request.Variables = DiDARUVarList(Rows, MVT_FMV, 1);
    auto *view = make<QTreeWidget>();
    auto *state = make<QComboBox>();
    auto *name = make<QLineEdit>();
    binding.BindCombo(2, state);
    binding.BindFormatted(3, "%s", {name});
    QStringList seen;
    binding.PrevSelectItem = [&](QTreeWidget *, QTreeWidgetItem *item, bool selected) {
        seen << QStringLiteral("%1 %2").arg(item->text(1), selected ? "on" : "off");
    };
    binding.BindListView(view, true);

    // Hidden columns first (zero width), then the shown ones in entry order.
    ASSERT_EQ(view->columnCount(), 4);
    // The write-only Secret is the hidden column 0, and Index and Name follow at columns 1 and 3.
    EXPECT_EQ(view->headerItem()->text(0), "Secret");
    EXPECT_TRUE(view->isColumnHidden(0));
    EXPECT_EQ(view->headerItem()->text(1), "Index");
    EXPECT_EQ(view->headerItem()->text(3), "Name");

    const char *rows[][4] = {{"1", "AA", "enabled", "first"}, {"2", "BB", "disabled", "second"}};
    for (const auto &row : rows) {
        for (int i = 0; i < 4; ++i)
            binding.Request.Variables.EntryAt(i).value = row[i];
        // AddRow appends the current entry values as a row.
        binding.AddRow();
    }
    ASSERT_EQ(view->topLevelItemCount(), 2);
    // The hidden column holds the Secret value BB, and column 1 holds the index.
    EXPECT_EQ(view->topLevelItem(1)->text(0), "BB");
    EXPECT_EQ(view->topLevelItem(1)->text(1), "2");

    binding.EnableControls(false);
    view->setCurrentItem(view->topLevelItem(1));
    // Selecting a row enables the controls again after they were just disabled, and shows that
    // row's values in them.
    EXPECT_TRUE(state->isEnabled());
    EXPECT_EQ(state->currentText(), "disabled");
    EXPECT_EQ(name->text(), "second");
    view->setCurrentItem(view->topLevelItem(0));
    EXPECT_EQ(name->text(), "first");
    // The callback sees the row being left as "off" before the new row as "on"; the first
    // selection had no previous row.
    EXPECT_EQ(seen, QStringList({"2 on", "2 off", "1 on"}));

    // Collecting for a write starts from the selected row, then takes the controls.
    name->setText("renamed");
    binding.CollectFromControls(-1);
    // The key entry 0 gets the selected row's index 1, and entry 3 takes the edit's text.
    EXPECT_EQ(binding.Request.Variables.EntryAt(0).value, "1");
    EXPECT_EQ(binding.Request.Variables.EntryAt(3).value, "renamed");
}

TEST_F(EditBindingTest, DesignedColumnsStay)
{
    binding.Request.Variables = DiDARUVarList(Rows, MVT_FMV, 1);
    auto *view = make<QTreeWidget>();
    // Four captions for four columns are kept; the single caption of the second view is replaced
    // by the entry labels.
    view->setHeaderLabels({"a", "b", "c", "d"});
    binding.BindListView(view, true);
    EXPECT_EQ(view->headerItem()->text(1), "b");

    auto *fresh = make<QTreeWidget>();
    fresh->setHeaderLabels({"only"});
    // A second binding, so the first view's captions play no part.
    DiDARURequest2Edits other(&window);
    other.Request.Variables = DiDARUVarList(Rows, MVT_FMV, 1);
    other.BindListView(fresh, true);
    EXPECT_EQ(fresh->headerItem()->text(1), "Index");
}

const VariableDefinition Hosts[] = {
    {"1.3.6.1.4.1.32473.3.1.1", "Index", integer, readonly},
    {"1.3.6.1.4.1.32473.3.1.2", "Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.32473.3.1.3", "State", integer, readwrite, &DisabledEnabled},
    {"1.3.6.1.4.1.32473.3.1.4", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.32473.3.1.5", "MAC", macaddress, readwrite},
    {},
};

// Rows keep the switch's order until a caption is clicked; then numbers sort
// by value, addresses by their components, labels and text by their text,
// and rows that come later take their place in the order.
TEST_F(EditBindingTest, ListViewSortsByTheClickedColumn)
{
    binding.Request.Variables = DiDARUVarList(Hosts, MVT_FMV, 1);
    auto *view = make<QTreeWidget>();
    auto *name = make<QLineEdit>();
    binding.BindListView(view, true);
    binding.BindFormatted(3, "%s", {name});
    const char *rows[][5] = {{"10", "10.0.0.10", "enabled", "Port 10", "0000000000A0"},
                             {"9", "10.0.0.9", "disabled", "Port 09", "00000000009F"},
                             {"100", "9.255.0.1", "enabled", "port 1b", "00000000010A"}};
    for (const auto &row : rows) {
        for (int i = 0; i < 5; ++i)
            binding.Request.Variables.EntryAt(i).value = row[i];
        binding.AddRow();
    }
    auto column = [view](int c) {
        QStringList texts;
        for (int r = 0; r < view->topLevelItemCount(); ++r)
            texts << view->topLevelItem(r)->text(c);
        return texts;
    };
    // Before any click, rows stay in the order they were added: 10, 9, 100.
    EXPECT_EQ(column(0), QStringList({"10", "9", "100"}));
    EXPECT_TRUE(view->header()->sectionsClickable());

    struct Case {
        int column;
        Qt::SortOrder order;
        QStringList expected;
    };
    const Case cases[] = {
        {0, Qt::AscendingOrder, {"9", "10", "100"}},
        {0, Qt::DescendingOrder, {"100", "10", "9"}},
        {1, Qt::AscendingOrder, {"9.255.0.1", "10.0.0.9", "10.0.0.10"}},
        {2, Qt::AscendingOrder, {"disabled", "enabled", "enabled"}},
        {3, Qt::AscendingOrder, {"port 1b", "Port 09", "Port 10"}},
        {4, Qt::AscendingOrder, {"00000000009F", "0000000000A0", "00000000010A"}},
    };
    for (const Case &c : cases) {
        view->header()->setSortIndicator(c.column, c.order); // what a click on the caption does
        EXPECT_EQ(column(c.column), c.expected) << c.column;
    }

    view->header()->setSortIndicator(0, Qt::AscendingOrder);
    binding.Request.Variables.EntryAt(0).value = "50";
    binding.AddRow();
    QCoreApplication::processEvents(); // the list sorts rows added to it once control returns
    EXPECT_EQ(column(0), QStringList({"9", "10", "50", "100"}));
    // After the sort, item 3 is the row with index 100, and selecting it shows that row's name, so
    // selection follows the row and not its old position.
    view->setCurrentItem(view->topLevelItem(3));
    EXPECT_EQ(name->text(), "port 1b");
}

// The grid lines' style rule must leave the selected row readable: the
// highlight behind it, whether or not the window is active.
TEST_F(EditBindingTest, SelectedRowIsDrawnInTheHighlight)
{
    binding.Request.Variables = DiDARUVarList(Rows, MVT_FMV, 1);
    auto *view = make<QTreeWidget>();
    binding.BindListView(view, false);
    binding.AddRow();
    binding.AddRow();
    view->resize(300, 120);
    view->setCurrentItem(view->topLevelItem(1));
    // The window is never shown, so the view is inactive and the inactive highlight is the
    // expected colour; the pixel is sampled three pixels inside the row's right edge.
    const QRect row = view->visualItemRect(view->topLevelItem(1));
    const QImage picture = view->viewport()->grab().toImage();
    const QColor inRow = picture.pixelColor(row.right() - 3, row.center().y());
    EXPECT_EQ(inRow, view->palette().color(QPalette::Inactive, QPalette::Highlight)) << inRow.name().toStdString();
}

TEST_F(EditBindingTest, SelectionFailuresAreReportedNotThrown)
{
    binding.Request.Variables = DiDARUVarList(Rows, MVT_FMV, 1);
    auto *view = make<QTreeWidget>();
    auto *memo = make<QPlainTextEdit>();
    binding.SetStatusTarget(memo);
    binding.BindListView(view, true);
    binding.BindFormatted(1, "%s%s", edits(2)); // two boxes for a longer octet string
    binding.Request.Variables.EntryAt(1).value = "AABBCC";
    binding.AddRow();
    // Three bytes cannot fill two %s boxes, and this failure on selection is written to the memo
    // as a Get line instead of being raised.
    view->setCurrentItem(view->topLevelItem(0));
    EXPECT_TRUE(memo->toPlainText().startsWith(
        "Get: (DiDARU++) Count of the associated visual controls is not enough!. Receive at "))
        << memo->toPlainText().toStdString();
}

TEST(StatusLine, FillsTheTemplateOfTheLastKind)
{
    struct Case {
        int kind;
        const char *name;
        const char *outcome;
        QTime time;
        const char *line;
    };
    // Kind 0 gives "Get" and kind 1 gives "Set"; the time is on a 12-hour clock, so 15:15 becomes
    // 03:15 PM and 0:05 becomes 12:05 AM; a non-empty name adds "Request:" and the name.
    const Case cases[] = {
        {0, "", "Ok", QTime(15, 15, 0), "Get: Ok. Receive at 03:15:00 PM."},
        {1, "", "Ok", QTime(0, 5, 9), "Set: Ok. Receive at 12:05:09 AM."},
        {0, "VLANs", "(SNMP) Variable does not exist!", QTime(12, 0, 1),
         "Get: (SNMP) Variable does not exist! Request:VLANs. Receive at 12:00:01 PM."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(DiDARURequest2Controls::StatusLine(c.kind, c.name, c.outcome, c.time), c.line);
    }
    // A translated template keeps its own order; [VARLIST] before [ERROR] is replaced, not cut.
    StatusTemplates.Load({QStringLiteral("[VARLIST]<[ERROR]> [TIME] [ERROR]")});
    const QString line = DiDARURequest2Controls::StatusLine(0, "", "x", QTime(9, 0, 0));
    // StatusTemplates is global, so the defaults are restored before the check, which could
    // otherwise fail and leave the loaded template in place.
    StatusTemplates.Reset();
    // The empty name removes [VARLIST], and both [ERROR] marks become "x".
    EXPECT_EQ(line, "<x> 09:00:00 AM x");
}

TEST(StatusLine, GoesToMemoStatusBarOrPanel)
{
    QWidget window;
    DiDARURequest2Edits binding(&window);
    auto *memo = new QPlainTextEdit(&window);
    binding.SetStatusTarget(memo);
    // LastKind 1 makes the lines "Set" lines.
    binding.LastKind = 1;
    binding.ShowStatus("Ok");
    binding.ShowStatus("Ok");
    // The memo gets one line per ShowStatus.
    const QStringList lines = memo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(QRegularExpression("^Set: Ok\\. Receive at \\d\\d:\\d\\d:\\d\\d (AM|PM)\\.$").match(lines[1]).hasMatch())
        << lines[1].toStdString();

    auto *panel = new QLabel(&window);
    binding.SetStatusTarget(panel);
    binding.ShowStatus("Ok");
    // A label takes the status line as its text.
    EXPECT_TRUE(panel->text().startsWith("Set: Ok."));

    binding.SetStatusTarget(new QPushButton(&window)); // receives nothing, raises nothing
    binding.ShowStatus("Ok");
}

} // namespace
