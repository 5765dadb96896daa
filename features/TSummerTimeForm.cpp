/*
 * Shows the switch's summer-time settings in a TSNMPEditorPanel over a scalar list. Each record
 * variable's editor is replaced by a RecordPanel whose combo and line-edit fields are bound to
 * parts of that record. The status row picks a mode, and ArrangeMode shows only that mode's
 * records and unchecks the rest. Refresh and Set both work in two blocking stages under LeaveOut:
 * first the status entry alone, then the entries the mode calls for.
 */
#include "features/TSummerTimeForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/RecordLayout.h"
#include "catalog/tables/VariableTables.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPEditorPanel.h"
#include "features/DedicatedWindows.h"
#include "snmp/LeaveOut.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TSummerTimeForm> registration("TSummerTimeForm");

// The panel standing in for a record row's editor: its fields in their
// places, a bold ":" between the hour and the minute.
class RecordPanel : public QFrame {
public:
    RecordPanel(QWidget *parent, int height, int var) : QFrame(parent), m_height(height), m_var(var)
    {
        setFrameShape(QFrame::NoFrame);
        m_colon = new QLabel(QStringLiteral(":"), this);
        QFont bold = m_colon->font();
        bold.setBold(true);
        m_colon->setFont(bold);
        m_colon->adjustSize();
    }

    // A field's control, as high as the row and the highest control ask.
    void AddField(QWidget *control)
    {
        m_fields.push_back(control);
        // The panel grows to the tallest field's size hint but never shrinks below the row height
        // it started with.
        m_height = std::max(m_height, control->sizeHint().height());
        resize(width(), m_height);
    }
    const std::vector<QWidget *> &Fields() const { return m_fields; }

    QSize sizeHint() const override { return {width(), m_height}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QFrame::resizeEvent(event);
        const int n = int(m_fields.size());
        for (int i = 0; i < n; ++i)
            m_fields[size_t(i)]->setGeometry(SummerTimeRecords::FieldPlace(m_var, i, width(), height()));
        // The colon sits one pixel right of the second-to-last field, the hour, and is raised so
        // no field covers it. With fewer than two fields it stays where it was.
        if (n >= 2) {
            const QRect hour = m_fields[size_t(n - 2)]->geometry();
            m_colon->move(hour.right() + 1, 2);
            m_colon->raise();
        }
    }

private:
    int m_height;
    int m_var;
    std::vector<QWidget *> m_fields;
    QLabel *m_colon;
};

QString fieldText(const QWidget *field)
{
    const auto *combo = qobject_cast<const QComboBox *>(field);
    // Precondition: the field is a QComboBox or a QLineEdit, the only two kinds MakeRecordRow
    // creates.
    return combo ? combo->currentText() : static_cast<const QLineEdit *>(field)->text();
}

} // namespace

TSummerTimeForm::TSummerTimeForm(QWidget *owner) : TDedicatedForm(owner, "SummerTimeForm", {400, 300})
{
    setWindowTitle(QStringLiteral("Summer Time"));
    AddBinding(tables::SummerTimeVars, SVT_SV, nullptr);
    Binding()->RequestMode = DiDARURequest2Controls::rmBlocking;
    // There is one slot per list variable, so Fields can index by variable number. Only record
    // variables get a non-empty slot, and SetClick skips the empty ones.
    m_fields.resize(size_t(Binding()->Request.Variables.Count()));
    Page = new TSNMPEditorPanel(this, Binding());
    Page->AttachToForm(this);
    Page->SetEditorWidth(EditorWidth);

    for (const int var : SummerTimeRecords::RecordVars)
        MakeRecordRow(var);

    TCtrlBtnPanel *buttons = Page->ButtonPanel;
    // The page's own handlers are cut off from Refresh and Set, so only the form's two-stage
    // versions run.
    disconnect(buttons->RefreshButton, &QPushButton::clicked, Page, nullptr);
    disconnect(buttons->SetCheckedButton, &QPushButton::clicked, Page, nullptr);
    connect(buttons->RefreshButton, &QPushButton::clicked, this, &TSummerTimeForm::RefreshClick);
    connect(buttons->SetCheckedButton, &QPushButton::clicked, this, &TSummerTimeForm::SetClick);
    auto *status = qobject_cast<QComboBox *>(Page->EditsPanel->Rows[StatusVar].Editor);
    connect(status, &QComboBox::currentIndexChanged, this, &TSummerTimeForm::ArrangeMode);
    resize(Page->sizeHint());

    // The status starts at "repeating" so ArrangeMode has a mode to lay out before RefreshClick
    // reads the switch's value.
    Page->EditsPanel->SetRowValue(StatusVar, QStringLiteral("repeating"));
    ArrangeMode();
    Page->EditsPanel->Layout(true);
    Page->SetContent(Page->EditsPanel);
    resize(Page->sizeHint());
    RefreshClick();
}

void TSummerTimeForm::MakeRecordRow(int var)
{
    TEditsPanel::Row &row = Page->EditsPanel->Rows[size_t(var)];
    // The whole variable is unbound before its parts are bound. The new panel takes the old
    // editor's geometry and enabled state before the editor is deleted.
    Binding()->Unbind(var);
    QWidget *editor = row.Editor;
    auto *panel = new RecordPanel(editor->parentWidget(), editor->height(), var);
    row.Kind = TEditsPanel::PanelEditor;
    panel->setGeometry(editor->geometry());
    panel->setEnabled(editor->isEnabled());
    delete editor;
    row.Editor = panel;

    for (const RecordField &field : SummerTimeRecords::Layout(var)->fields) {
        if (field.options) {
            auto *combo = new QComboBox(panel);
            Binding()->BindPart(var, field.offset, field.syntax, field.options, combo);
            combo->setCurrentIndex(-1); // nothing chosen until a read shows the switch's value
            panel->AddField(combo);
        } else {
            auto *edit = new QLineEdit(panel);
            Binding()->BindPartFormatted(var, field.offset, field.syntax, nullptr,
                                         SummerTimeRecords::FieldFormat(field), {edit});
            panel->AddField(edit);
        }
    }
    m_fields[size_t(var)] = panel->Fields();
    panel->show();
}

const std::vector<QWidget *> &TSummerTimeForm::Fields(int var) const
{
    // at throws std::out_of_range for a number outside the list.
    return m_fields.at(size_t(var));
}

QString TSummerTimeForm::Mode() const
{
    return qobject_cast<QComboBox *>(Page->EditsPanel->Rows[StatusVar].Editor)->currentText();
}

void TSummerTimeForm::ArrangeMode()
{
    TEditsPanel *rows = Page->EditsPanel;
    const std::vector<int> shown = SummerTimeRecords::ModeRecords(Mode());
    for (const int var : SummerTimeRecords::RecordVars) {
        if (std::find(shown.begin(), shown.end(), var) != shown.end()) {
            rows->ShowRow(var);
        } else {
            rows->HideRow(var);
            // Hidden rows are unchecked so SetPage never finds them checked.
            rows->UncheckRow(var);
        }
    }
    rows->Layout(false);
}

void TSummerTimeForm::RefreshClick()
{
    DiDARUVarList &list = Binding()->Request.Variables;
    Guarded(*Binding(), [&] {
        {
            // Stage one reads only the status entry. The inner braces end that leave-out before
            // the mode's record entries are chosen from the value just read.
            const LeaveOut mode(list, LeaveOut::AllBut(list, {StatusVar}));
            Binding()->Read();
        }
        ArrangeMode();
        const LeaveOut values(list, LeaveOut::AllBut(list, SummerTimeRecords::ValueReadEntries(Mode())));
        Binding()->Read();
    });
}

void TSummerTimeForm::SetClick()
{
    for (const std::vector<QWidget *> &fields : m_fields) {
        if (fields.empty())
            continue;
        QStringList texts;
        for (const QWidget *field : fields)
            texts << fieldText(field);
        // The page takes a record row whose panel has no text for an empty one.
        fields.front()->parentWidget()->setProperty(
            "text", SummerTimeRecords::Complete(texts) ? QStringLiteral("-") : QString());
    }
    DiDARUVarList &list = Binding()->Request.Variables;
    {
        // The mode is written first, then the entries that mode uses. Each SetPage sees only its
        // own stage's entries.
        const LeaveOut mode(list, LeaveOut::AllBut(list, {StatusVar}));
        SetPage();
    }
    const LeaveOut values(list, LeaveOut::AllBut(list, SummerTimeRecords::ValueWriteEntries(Mode())));
    SetPage();
}

void TSummerTimeForm::SetPage()
{
    const DiDARUVarList &list = Binding()->Request.Variables;
    const std::vector<TEditsPanel::Row> &rows = Page->EditsPanel->Rows;
    for (int i = 0; i < list.Count(); ++i)
        if (rows[size_t(i)].CheckBox->isChecked() && !(list.EntryAt(i).access & invalid)) {
            Page->SetClick(Page->ButtonPanel->SetCheckedButton);
            return;
        }
}

} // namespace qsr
