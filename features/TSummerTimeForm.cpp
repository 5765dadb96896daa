#include "features/TSummerTimeForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/DedicatedTables.h"
#include "catalog/tables/VariableTables.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPEditorPanel.h"
#include "features/DedicatedWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TSummerTimeForm> registration("TSummerTimeForm");

constexpr const char *Repeating = "repeating";
constexpr const char *Annual = "annual";

// Repeating rules: three combo boxes, then the edit boxes set in by 4.
constexpr TSummerTimeForm::Inset RepeatingInsets[] = {{0, 0}, {0, 0}, {0, 0}, {4, 4}, {4, 4}};
// Fixed dates: every box 4 narrower, the last two 4 further right.
constexpr TSummerTimeForm::Inset FixedDateInsets[] = {{0, 4}, {0, 4}, {4, 4}, {4, 4}};

// The input format of a numeric field: its range, as many digits as its maximum.
QString fieldFormat(const RecordField &field)
{
    return QStringLiteral("%i{n%1x%2l%3}").arg(field.min).arg(field.max).arg(QString::number(field.max).size());
}

// The panel standing in for a record row's editor: its fields in equal
// columns, a bold ":" between the hour and the minute.
class RecordPanel : public QFrame {
public:
    RecordPanel(QWidget *parent, int height, const TSummerTimeForm::Inset *insets)
        : QFrame(parent), m_height(height), m_insets(insets)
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
            m_fields[size_t(i)]->setGeometry(width() * i / n + m_insets[i].left, 0,
                                             width() / n - m_insets[i].cut, height());
        if (n >= 2) {
            const QRect hour = m_fields[size_t(n - 2)]->geometry();
            m_colon->move(hour.right() + 1, 2);
            m_colon->raise();
        }
    }

private:
    int m_height;
    const TSummerTimeForm::Inset *m_insets;
    std::vector<QWidget *> m_fields;
    QLabel *m_colon;
};

} // namespace

TSummerTimeForm::TSummerTimeForm(QWidget *owner) : TDedicatedForm(owner, "SummerTimeForm", {400, 300})
{
    setWindowTitle(QStringLiteral("Summer Time"));
    AddBinding(tables::SummerTimeVars, SVT_SV, nullptr);
    Binding()->RequestMode = DiDARURequest2Controls::rmBlocking;
    m_fields.resize(size_t(Binding()->Request.Variables.Count()));
    Page = new TSNMPEditorPanel(this, Binding());
    Page->AttachToForm(this);
    Page->SetEditorWidth(EditorWidth);

    for (const int var : {RepeatStartVar, RepeatEndVar})
        MakeRecordRow(var, SummerTimeRepeatingRule, RepeatingInsets);
    for (const int var : {AnnualStartVar, AnnualEndVar})
        MakeRecordRow(var, SummerTimeFixedDate, FixedDateInsets);

    TCtrlBtnPanel *buttons = Page->ButtonPanel;
    disconnect(buttons->RefreshButton, &QPushButton::clicked, Page, nullptr);
    disconnect(buttons->SetCheckedButton, &QPushButton::clicked, Page, nullptr);
    connect(buttons->RefreshButton, &QPushButton::clicked, this, &TSummerTimeForm::RefreshClick);
    connect(buttons->SetCheckedButton, &QPushButton::clicked, this, &TSummerTimeForm::SetClick);
    auto *status = qobject_cast<QComboBox *>(Page->EditsPanel->Rows[StatusVar].Editor);
    connect(status, &QComboBox::currentIndexChanged, this, &TSummerTimeForm::ArrangeMode);
    resize(Page->sizeHint());

    Page->EditsPanel->SetRowValue(StatusVar, QLatin1String(Repeating));
    ArrangeMode();
    Page->EditsPanel->Layout(true);
    Page->SetContent(Page->EditsPanel);
    resize(Page->sizeHint());
    RefreshClick();
}

void TSummerTimeForm::MakeRecordRow(int var, const RecordLayout &layout, const Inset *insets)
{
    TEditsPanel::Row &row = Page->EditsPanel->Rows[size_t(var)];
    Binding()->Unbind(var);
    QWidget *editor = row.Editor;
    auto *panel = new RecordPanel(editor->parentWidget(), editor->height(), insets);
    row.Kind = TEditsPanel::PanelEditor;
    panel->setGeometry(editor->geometry());
    panel->setEnabled(editor->isEnabled());
    delete editor;
    row.Editor = panel;

    for (const RecordField &field : layout.fields) {
        if (field.options) {
            auto *combo = new QComboBox(panel);
            Binding()->BindPart(var, field.offset, field.syntax, field.options, combo);
            combo->setCurrentIndex(-1); // nothing chosen until a read shows the switch's value
            panel->AddField(combo);
        } else {
            auto *edit = new QLineEdit(panel);
            Binding()->BindPartFormatted(var, field.offset, field.syntax, nullptr, fieldFormat(field), {edit});
            panel->AddField(edit);
        }
    }
    m_fields[size_t(var)] = panel->Fields();
    panel->show();
}

const std::vector<QWidget *> &TSummerTimeForm::Fields(int var) const
{
    return m_fields.at(size_t(var));
}

std::vector<int> TSummerTimeForm::ModePair() const
{
    const QString mode = qobject_cast<QComboBox *>(Page->EditsPanel->Rows[StatusVar].Editor)->currentText();
    if (mode == QLatin1String(Repeating))
        return {RepeatStartVar, RepeatEndVar};
    if (mode == QLatin1String(Annual))
        return {AnnualStartVar, AnnualEndVar};
    return {};
}

void TSummerTimeForm::ArrangeMode()
{
    TEditsPanel *rows = Page->EditsPanel;
    const std::vector<int> shown = ModePair();
    for (const int var : {RepeatStartVar, RepeatEndVar, AnnualStartVar, AnnualEndVar}) {
        if (std::find(shown.begin(), shown.end(), var) != shown.end()) {
            rows->ShowRow(var);
        } else {
            rows->HideRow(var);
            rows->UncheckRow(var);
        }
    }
    rows->Layout(false);
}

void TSummerTimeForm::OnlyValid(std::vector<int> valid)
{
    DiDARUVarList &list = Binding()->Request.Variables;
    for (int i = 0; i < list.Count(); ++i) {
        if (std::find(valid.begin(), valid.end(), i) != valid.end())
            list.EntryAt(i).access &= ~uint32_t(invalid);
        else
            list.EntryAt(i).access |= invalid;
    }
}

void TSummerTimeForm::RefreshClick()
{
    Guarded(*Binding(), [this] {
        OnlyValid({StatusVar});
        Binding()->Read();
        ArrangeMode();
        std::vector<int> valid = ModePair();
        valid.insert(valid.begin(), {StatusVar, OffsetVar});
        OnlyValid(valid);
        Binding()->Read();
    });
}

void TSummerTimeForm::SetClick()
{
    for (const std::vector<QWidget *> &fields : m_fields) {
        if (fields.empty())
            continue;
        bool complete = true;
        for (QWidget *field : fields) {
            const auto *combo = qobject_cast<QComboBox *>(field);
            complete = complete && !(combo ? combo->currentText() : static_cast<QLineEdit *>(field)->text()).isEmpty();
        }
        fields.front()->parentWidget()->setProperty("text", complete ? QStringLiteral("-") : QString());
    }
    OnlyValid({StatusVar});
    SetPage();
    std::vector<int> valid = ModePair();
    valid.insert(valid.begin(), OffsetVar);
    OnlyValid(valid);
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
