// Summer time: the records' steps, fields and places, then the record rows
// field by field, written in both modes and read back against the simulator,
// checked with net-snmp's tools.
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/RecordLayout.h"
#include "catalog/tables/VariableTables.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPEditorPanel.h"
#include "features/SummerTimeRecords.h"
#include "features/TSummerTimeForm.h"
#include "tests/binding/MessageBoxCatcher.h"
#include "tests/support/AgentSuites.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// The test expects status and offset to be read in every mode but never status to be written. A
// mode adds its own start and end pair, and an empty mode behaves like "disable".
TEST(SummerTimeRecords, EachModeReadsAndWritesItsOwnRecords)
{
    using R = SummerTimeRecords;
    using Entries = std::vector<int>;
    const struct {
        const char *mode;
        Entries read, written;
    } cases[] = {
        {"repeating", {R::StatusVar, R::OffsetVar, R::RepeatStartVar, R::RepeatEndVar},
         {R::OffsetVar, R::RepeatStartVar, R::RepeatEndVar}},
        {"annual", {R::StatusVar, R::OffsetVar, R::AnnualStartVar, R::AnnualEndVar},
         {R::OffsetVar, R::AnnualStartVar, R::AnnualEndVar}},
        {"disable", {R::StatusVar, R::OffsetVar}, {R::OffsetVar}},
        {"", {R::StatusVar, R::OffsetVar}, {R::OffsetVar}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(R::ValueReadEntries(c.mode), c.read) << c.mode;
        EXPECT_EQ(R::ValueWriteEntries(c.mode), c.written) << c.mode;
    }
    // Status and offset are plain values with no record layout.
    EXPECT_EQ(R::Layout(R::StatusVar), nullptr);
    EXPECT_EQ(R::Layout(R::OffsetVar), nullptr);
}

TEST(SummerTimeRecords, FieldsHaveTheirPlacesFormatsAndMustAllBeFilled)
{
    using R = SummerTimeRecords;
    // Collects each field's rectangle for a row height of 21 at the given editor width.
    const auto places = [](int var, int width) {
        std::vector<QRect> rects;
        for (int i = 0; i < int(R::Layout(var)->fields.size()); ++i)
            rects.push_back(R::FieldPlace(var, i, width, 21));
        return rects;
    };
    using Rects = std::vector<QRect>;
    // The repeating fields fill the 240 pixels exactly: 3 x 48 = 144, plus a 4-pixel gap to 148,
    // then 44 + 4 + 44 ends at 240.
    EXPECT_EQ(places(R::RepeatEndVar, 240),
              (Rects{{0, 0, 48, 21}, {48, 0, 48, 21}, {96, 0, 48, 21}, {148, 0, 44, 21}, {196, 0, 44, 21}}));
    // The date fields also total 240: 56 + 4 + 56 + 8 + 56 + 4 + 56.
    EXPECT_EQ(places(R::AnnualStartVar, 240), (Rects{{0, 0, 56, 21}, {60, 0, 56, 21}, {124, 0, 56, 21}, {184, 0, 56, 21}}));

    const std::span<const RecordField> fixedDate = R::Layout(R::AnnualEndVar)->fields;
    EXPECT_EQ(R::FieldFormat(fixedDate[0]), "%i{n1x31l2}"); // day
    EXPECT_EQ(R::FieldFormat(fixedDate[3]), "%i{n0x59l2}"); // minute
    // A record is complete only when none of its fields is empty.
    EXPECT_TRUE(R::Complete({"1", "Apr", "0", "0"}));
    EXPECT_FALSE(R::Complete({"1", "", "0", "0"}));
}

class SummerTimeWindowTest : public test::SimulatorSuite {
protected:
    using Form = TSummerTimeForm;

    static QString name(int var) { return QLatin1String(tables::SummerTimeVars.definitions[var].oid) + ".0"; }

    // Returns the row's editor as a combo, or null if that editor is not one.
    static QComboBox *combo(const Form &form, int var)
    {
        return qobject_cast<QComboBox *>(form.Page->EditsPanel->Rows[size_t(var)].Editor);
    }
    // Clicks only an unchecked box, so calling it twice leaves the row checked; click(), unlike
    // setChecked(), also emits clicked.
    static void check(const Form &form, int var)
    {
        QCheckBox *box = form.Page->EditsPanel->Rows[size_t(var)].CheckBox;
        if (!box->isChecked())
            box->click();
    }
    // The number of texts must equal the number of fields. Combos are set by item text, and the
    // other fields are taken to be line edits.
    static void fill(const Form &form, int var, const QStringList &texts)
    {
        const std::vector<QWidget *> &fields = form.Fields(var);
        ASSERT_EQ(fields.size(), size_t(texts.size()));
        for (size_t i = 0; i < fields.size(); ++i) {
            if (auto *box = qobject_cast<QComboBox *>(fields[i]))
                box->setCurrentText(texts[qsizetype(i)]);
            else
                static_cast<QLineEdit *>(fields[i])->setText(texts[qsizetype(i)]);
        }
    }
    // The reverse of fill: reads each field's text in field order.
    static QStringList shown(const Form &form, int var)
    {
        QStringList texts;
        for (QWidget *field : form.Fields(var)) {
            const auto *box = qobject_cast<QComboBox *>(field);
            texts << (box ? box->currentText() : static_cast<QLineEdit *>(field)->text());
        }
        return texts;
    }
    static QString memo(const Form &form) { return form.Page->Memo()->toPlainText(); }
};

TEST_F(SummerTimeWindowTest, RecordsAreWrittenFieldByFieldAndReadBack)
{
    // Each number field becomes one octet, for example day 31 as 1F, hour 23 as 17 and minute 59
    // as 3B.
    const struct {
        const char *mode;
        int start;
        QStringList startFields;
        QStringList endFields;
        const char *startOctets;
        const char *endOctets;
    } cases[] = {
        {"repeating", Form::RepeatStartVar, {"Mar", "last", "Sun", "2", "0"}, {"Oct", "last", "Sun", "3", "0"},
         "000001030200", "0000010A0300"},
        {"repeating", Form::RepeatStartVar, {"Jan", "1st", "Sat", "23", "59"}, {"Dec", "4th", "Wed", "0", "30"},
         "01000701173B", "0400040C001E"},
        {"annual", Form::AnnualStartVar, {"1", "Apr", "0", "0"}, {"31", "Dec", "23", "59"}, "01040000", "1F0C173B"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.startOctets);
        {
            Form form(nullptr);
            combo(form, Form::StatusVar)->setCurrentText(c.mode);
            fill(form, c.start, c.startFields);
            // Each record's end variable follows its start, so c.start + 1 is the end row.
            fill(form, c.start + 1, c.endFields);
            // Only checked rows are written, so status, start and end are all checked.
            for (const int var : {int(Form::StatusVar), c.start, c.start + 1})
                check(form, var);
            form.Page->ButtonPanel->SetCheckedButton->click();
            EXPECT_FALSE(memo(form).contains("Set: (")) << memo(form).toStdString();
        }
        EXPECT_EQ(hex(name(c.start)), c.startOctets);
        EXPECT_EQ(hex(name(c.start + 1)), c.endOctets);
        const Form again(nullptr);
        EXPECT_EQ(combo(again, Form::StatusVar)->currentText(), c.mode);
        EXPECT_EQ(shown(again, c.start), c.startFields);
        EXPECT_EQ(shown(again, c.start + 1), c.endFields);
    }
}

TEST_F(SummerTimeWindowTest, ModeShowsItsRowsAndWritesOnlyCheckedRows)
{
    Form form(nullptr);
    form.show();
    // Uses isHidden, the widget's own hidden flag, to tell whether the mode shows the row.
    const auto rowShown = [&](int var) { return !form.Page->EditsPanel->Rows[size_t(var)].Editor->isHidden(); };
    const struct {
        const char *mode;
        bool repeatingShown, annualShown;
    } modes[] = {{"annual", false, true}, {"disable", false, false}, {"repeating", true, false}};
    for (const auto &m : modes) {
        combo(form, Form::StatusVar)->setCurrentText(m.mode);
        for (const int var : {Form::RepeatStartVar, Form::RepeatEndVar})
            EXPECT_EQ(rowShown(var), m.repeatingShown) << m.mode;
        for (const int var : {Form::AnnualStartVar, Form::AnnualEndVar})
            EXPECT_EQ(rowShown(var), m.annualShown) << m.mode;
    }
    // the fields in their columns of the 240-pixel editor
    const auto lefts = [&](int var) {
        std::vector<std::pair<int, int>> places;
        for (QWidget *field : form.Fields(var))
            places.emplace_back(field->x(), field->width());
        return places;
    };
    using Places = std::vector<std::pair<int, int>>;
    EXPECT_EQ(lefts(Form::RepeatStartVar), (Places{{0, 48}, {48, 48}, {96, 48}, {148, 44}, {196, 44}}));
    EXPECT_EQ(lefts(Form::AnnualEndVar), (Places{{0, 56}, {60, 56}, {124, 56}, {184, 56}}));

    // only the status row is checked: the offset shown is not written
    const QString offset = get(name(Form::OffsetVar));
    // The offset is changed to a value the switch does not hold, so a write of the unchecked
    // offset row would show up.
    combo(form, Form::OffsetVar)->setCurrentText(offset == "120" ? "30" : "120");
    combo(form, Form::StatusVar)->setCurrentText("annual");
    check(form, Form::StatusVar);
    form.Page->ButtonPanel->SetCheckedButton->click();
    // Only the status row was checked: status reads back as "2" and the offset is unchanged.
    EXPECT_EQ(get(name(Form::StatusVar)), "2");
    EXPECT_EQ(get(name(Form::OffsetVar)), offset);
}

TEST_F(SummerTimeWindowTest, NumberFieldsKeepTheirRanges)
{
    const Form form(nullptr);
    const struct {
        int var;
        int field;
        const char *text;
        bool accepted;
    } cases[] = {
        {Form::RepeatStartVar, 3, "23", true}, {Form::RepeatStartVar, 3, "24", false},
        {Form::RepeatStartVar, 4, "59", true}, {Form::RepeatStartVar, 4, "60", false},
        {Form::AnnualStartVar, 0, "31", true}, {Form::AnnualStartVar, 0, "32", false},
        {Form::AnnualStartVar, 0, "0", false}, {Form::AnnualEndVar, 2, "0", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.var) + "/" + std::to_string(c.field) + " " + c.text);
        auto *edit = qobject_cast<QLineEdit *>(form.Fields(c.var)[size_t(c.field)]);
        ASSERT_NE(edit, nullptr);
        // No number field accepts three digits, so the validator must call "300" Invalid while it
        // is being typed.
        QString typed = "300"; // three digits cannot be typed
        int position = 3;
        ASSERT_NE(edit->validator(), nullptr);
        EXPECT_EQ(edit->validator()->validate(typed, position), QValidator::Invalid);
        edit->setText(c.text);
        test::MessageBoxCatcher catcher;
        // The range check runs on leaving the edit. A refused value raises a box and changes the
        // edit's text, as "24" does in the hour field or "0" as a day, while "0" is accepted as an
        // hour.
        form.Binding()->Constraint().OnEditExit(edit);
        EXPECT_EQ(catcher.boxes.empty(), c.accepted);
        EXPECT_EQ(edit->text() == c.text, c.accepted);
    }
}

} // namespace
