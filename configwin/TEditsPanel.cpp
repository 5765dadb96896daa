/*
 * Builds one row per variable of the binding's request inside a scrolled box. Each row has a check
 * box that marks the row for the next write, a label, and an editor. Writable variables with
 * options get a combo box; every other row gets a line edit bound to the variable. Editing a value
 * checks its row. Writable rows that are not keys are enabled; all others are made read-only and
 * repainted. A button panel attached through ArrangeCtrlBtn decides which buttons show, and
 * UpdateSetButton keeps its Set button enabled only when there is something to write. Layout
 * positions every row through EditorLayout::Place.
 */
#include "configwin/TEditsPanel.h"

#include "binding/ControlMarks.h"
#include "binding/DiDARURequest2Edits.h"
#include "binding/EditEvents.h"
#include "binding/ProgramMessage.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/EditorLayout.h"
#include "snmp/ErrorCatalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace qsr {

// DisabledColor starts as the palette's button color. Without a binding no rows are built, and
// ArrangeCtrlBtn then throws.
TEditsPanel::TEditsPanel(QWidget *parent, DiDARURequest2Edits *binding)
    : QFrame(parent), DisabledColor(QApplication::palette().color(QPalette::Button)), Binding(binding)
{
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // m_box holds every row widget; the scroll area takes ownership of it through setWidget.
    m_box = new QWidget;
    m_scroll->setWidget(m_box);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    if (Binding) {
        BuildRows();
        // Runs after BuildRows, so the read-only rows are repainted with black text on the button
        // color.
        SetDisabledColors(Qt::black, DisabledColor);
        // After every read, absent variables get their check box marked again and Set is
        // re-evaluated; the read's flag is ignored.
        Binding->WatchValuesRead(this, [this](bool) { ShowRowsRead(); });
    }
}

bool TEditsPanel::IsWritableRow(int i) const
{
    return Binding->Request.Variables.IsWritable(i);
}

bool TEditsPanel::IsKeyRow(int i) const
{
    // Keys are the first KeyCount variables: with KeyCount 2, rows 0 and 1 are keys.
    return i < Binding->Request.Variables.KeyCount;
}

void TEditsPanel::BuildRows()
{
    const DiDARUVarList &list = Binding->Request.Variables;
    for (int i = 0; i < list.Count(); ++i) {
        const VarEntry &entry = list.EntryAt(i);
        const bool writable = list.IsWritable(i);
        Row row;
        // Only a writable variable with options gets a combo box; a read-only one with options is
        // shown in a line edit.
        row.Kind = writable ? (entry.options ? WritableCombo : WritableEdit)
                            : (entry.options ? ReadOnlyOption : ReadOnlyEdit);
        // The default format passes the value through unchanged; SetVarFormat on the editor page
        // can replace it.
        row.Format = QStringLiteral("%s");
        row.CheckBox = new QCheckBox(m_box);
        row.CheckBox->setFixedWidth(EditorLayout::CheckWidth);
        connect(row.CheckBox, &QCheckBox::clicked, this, &TEditsPanel::UpdateSetButton);
        row.Label = new QLabel(entry.label, m_box);
        row.Label->adjustSize();
        // A value the user changes selects its row for the next write.
        const auto select = [this, i] { ChooseRow(i); };
        if (row.Kind == WritableCombo) {
            auto *combo = new QComboBox(m_box);
            Binding->BindCombo(i, combo);
            connect(combo, &QComboBox::activated, this, select);
            row.Editor = combo;
        } else {
            auto *edit = new QLineEdit(m_box);
            Binding->BindFormatted(i, row.Format, {edit});
            connect(edit, &QLineEdit::textEdited, this, select);
            row.Editor = edit;
        }
        // Each row's check box, label and editor are tagged with the row index.
        for (QObject *control : {static_cast<QObject *>(row.CheckBox), static_cast<QObject *>(row.Label),
                                 static_cast<QObject *>(row.Editor)})
            SetControlTag(control, i);
        Rows.push_back(row);
    }
    // Starts with every writable non-key row enabled and unchecked, then fixes the preferred size.
    EnableRows(false);
    Layout(true);
}

void TEditsPanel::keyPressEvent(QKeyEvent *event)
{
    // Enter is taken only while a button panel is attached and its Set button is shown; otherwise
    // the frame handles the key as usual.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QPushButton *set = m_activeButtons ? m_activeButtons->SetCheckedButton : nullptr;
    if (!enter || !set || set->isHidden()) {
        QFrame::keyPressEvent(event);
        return;
    }
    // The key is consumed even when Set is disabled, so Enter does not travel on to a parent.
    event->accept();
    if (set->isEnabled())
        set->click();
}

void TEditsPanel::ShowRowsRead()
{
    // A row the switch lacks cannot be chosen for a write.
    const DiDARUVarList &list = Binding->Request.Variables;
    for (int i = 0; i < int(Rows.size()); ++i) {
        if (list.EntryAt(i).absent)
            ControlMarks::Absent(Rows[size_t(i)].CheckBox);
        else
            ControlMarks::Clear(Rows[size_t(i)].CheckBox);
    }
    UpdateSetButton();
}

void TEditsPanel::UpdateSetButton()
{
    if (!m_activeButtons)
        return;
    // Table requests need no prior read; a single-value request does.
    const bool read = Binding->Request.Variables.IsTable() || Binding->ValuesRead();
    // Worked example: with 3 shown check boxes and none checked, the count is 3 and there are 0
    // checked, so Set stays off. With no shown check boxes, the single row is written as it is.
    const bool chosen = CountShownChecks(false, false) == 0 || CountShownChecks(false, true) > 0;
    m_activeButtons->SetCheckedButton->setEnabled(read && chosen);
}

int TEditsPanel::CountShownChecks(bool enabledOnly, bool checkedOnly) const
{
    int n = 0;
    for (const Row &row : Rows)
        if (!row.CheckBox->isHidden() && (!enabledOnly || row.CheckBox->isEnabled()) &&
            (!checkedOnly || row.CheckBox->isChecked()))
            ++n;
    return n;
}

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel *buttons)
{
    // Rows exist only with a binding, so a panel without one cannot drive buttons.
    if (!Binding)
        throw DiDARUException(QStringLiteral("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!"));
    // m_activeButtons is a QPointer, so it becomes null if the panel is destroyed; the other
    // methods check it.
    m_activeButtons = buttons;
    for (QWidget *w : {static_cast<QWidget *>(buttons->SamplesLabel), static_cast<QWidget *>(buttons->CountText),
                       static_cast<QWidget *>(buttons->EditButton), static_cast<QWidget *>(buttons->AddButton),
                       static_cast<QWidget *>(buttons->DeleteButton)})
        w->hide();
    // Shown here because a different page or dialog may have hidden these buttons on the same
    // panel.
    for (QWidget *w : {buttons->RefreshButton, buttons->SetCheckedButton, buttons->CheckAllButton,
                       buttons->ClearChecksButton, buttons->CloseButton})
        w->show();

    // Set, Check All and Clear Checks only make sense if some writable row is not a key.
    bool anythingToSet = false;
    for (int i = 0; i < int(Rows.size()); ++i)
        anythingToSet = anythingToSet || (IsWritableRow(i) && !IsKeyRow(i));
    if (!anythingToSet) {
        buttons->SetCheckedButton->hide();
        buttons->CheckAllButton->hide();
        buttons->ClearChecksButton->hide();
    } else if (CountShownChecks(true, false) <= 1) {
        buttons->CheckAllButton->hide();
        buttons->ClearChecksButton->hide();
        buttons->SetCheckedButton->setText(QStringLiteral("Set"));
        for (Row &row : Rows)
            if (!row.CheckBox->isHidden() && row.CheckBox->isEnabled())
                row.CheckBox->setChecked(true);
        // With at most one row checked, all check boxes are hidden. checkWanted is cleared so
        // ShowRow does not bring them back. The checked state stays set, so that row is still
        // written.
        if (CountShownChecks(false, true) <= 1)
            for (Row &row : Rows) {
                row.CheckBox->hide();
                row.checkWanted = false;
            }
    }
    UpdateSetButton();
    // Buttons were shown or hidden above, so the column must be restacked.
    buttons->Arrange();
}

void TEditsPanel::EnableRows(bool defaultChecked)
{
    // Remembered so later EnableRow calls use the same default.
    DefaultChecked = defaultChecked;
    for (int i = 0; i < int(Rows.size()); ++i) {
        if (!IsWritableRow(i) || IsKeyRow(i))
            DisableRow(i);
        else
            EnableRow(i);
    }
}

void TEditsPanel::PaintEditor(QWidget *editor, const QColor &text, const QColor &background)
{
    QPalette palette = editor->palette();
    // All three color groups are set, so the editor keeps these colors when it is inactive or
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, background);
    }
    editor->setPalette(palette);
}

void TEditsPanel::DisableRow(int i)
{
    // Out-of-range indices are reported and ignored here; the other row methods index without
    // checking.
    if (i < 0 || i >= int(Rows.size())) {
        ShowProgramMessage(this, QStringLiteral("aIdx is overtop!\n you may define < %1").arg(Rows.size()));
        return;
    }
    Row &row = Rows[size_t(i)];
    row.CheckBox->setEnabled(false);
    // The box is both hidden and unchecked, so SetClick treats the row as unchecked.
    row.CheckBox->hide();
    row.CheckBox->setChecked(false);
    row.checkWanted = false;
    // A line edit is made read-only and unfocusable rather than disabled; other editors are
    // disabled.
    if (auto *edit = qobject_cast<QLineEdit *>(row.Editor)) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    } else if (row.Editor) {
        row.Editor->setEnabled(false);
    }
    if (row.Editor)
        PaintEditor(row.Editor, DisabledFontColor, DisabledColor);
}

void TEditsPanel::EnableRow(int i)
{
    Row &row = Rows[size_t(i)];
    row.CheckBox->setEnabled(true);
    row.checkWanted = true;
    // A row carrying the hidden flag keeps its check box hidden, but checkWanted lets ShowRow
    // reveal it later.
    row.CheckBox->setVisible(!(Binding->Request.Variables.EntryAt(i).access & hidden));
    row.CheckBox->setChecked(DefaultChecked);
    if (auto *edit = qobject_cast<QLineEdit *>(row.Editor)) {
        edit->setReadOnly(false);
        edit->setFocusPolicy(Qt::StrongFocus);
    } else if (row.Editor) {
        row.Editor->setEnabled(true);
    }
    if (row.Editor)
        PaintEditor(row.Editor, Qt::black, Qt::white);
}

void TEditsPanel::SetDisabledColors(const QColor &text, const QColor &background)
{
    DisabledFontColor = text;
    DisabledColor = background;
    // Only read-only rows are repainted here; other rows keep whatever state they already have.
    for (int i = 0; i < int(Rows.size()); ++i)
        if (!IsWritableRow(i))
            DisableRow(i);
}

void TEditsPanel::Layout(bool resize)
{
    const DiDARUVarList &list = Binding->Request.Variables;
    std::vector<EditorLayout::RowSizes> sizes;
    for (int i = 0; i < int(Rows.size()); ++i) {
        const Row &row = Rows[size_t(i)];
        const QSize label = row.Label->sizeHint();
        sizes.push_back({row.Editor->sizeHint().height(), row.CheckBox->sizeHint().height(), label.width(),
                         label.height(), bool(list.EntryAt(i).access & hidden)});
    }
    // Hidden rows get a size entry too, so the sizes stay aligned with row indices.
    const EditorLayout::Result placed = EditorLayout::Place(sizes, EditorWidth);
    QSize box = placed.size;
    for (size_t i = 0; i < Rows.size(); ++i) {
        // A hidden row keeps its previous geometry.
        if (sizes[i].hidden)
            continue;
        Rows[i].Editor->setGeometry(placed.rows[i].editor);
        Rows[i].CheckBox->setGeometry(placed.rows[i].check);
        Rows[i].Label->setGeometry(placed.rows[i].label);
        if (QLabel *note = Rows[i].Note) {
            const QRect editor = placed.rows[i].editor;
            // The note starts one Gap past the editor's last pixel, and the box widens to fit the
            // note plus a margin.
            note->setGeometry(editor.right() + 1 + EditorLayout::Gap, editor.top(), NoteWidth, editor.height());
            box.setWidth(std::max(box.width(), note->geometry().right() + 1 + EditorLayout::Margin));
        }
    }
    m_box->resize(box);
    // With resize, the size becomes the panel's size hint and the panel is resized. Otherwise only
    // the inner box follows.
    if (resize) {
        m_preferred = box;
        this->resize(m_preferred);
        updateGeometry();
    }
}

void TEditsPanel::HideRow(int i)
{
    Row &row = Rows[size_t(i)];
    // The hidden flag lives in the variable entry. Layout skips the row because of it, and
    // EnableRow keeps its check box hidden.
    Binding->Request.Variables.EntryAt(i).access |= hidden;
    row.Editor->hide();
    row.CheckBox->hide();
    row.Label->hide();
    if (row.Note)
        row.Note->hide();
}

void TEditsPanel::ShowRow(int i)
{
    Row &row = Rows[size_t(i)];
    Binding->Request.Variables.EntryAt(i).access &= ~uint32_t(hidden);
    row.Editor->show();
    row.Label->show();
    // The check box returns only if the row had one before it was hidden.
    row.CheckBox->setVisible(row.checkWanted);
    if (row.Note)
        row.Note->show();
}

void TEditsPanel::ChooseRow(int i)
{
    QCheckBox *check = Rows.at(size_t(i)).CheckBox;
    // Disabled rows, such as keys and read-only rows, are never checked this way; an already
    // checked row causes no update.
    if (check->isEnabled() && !check->isChecked()) {
        check->setChecked(true);
        UpdateSetButton();
    }
}

void TEditsPanel::UncheckRow(int i)
{
    Rows[size_t(i)].CheckBox->setChecked(false);
}

void TEditsPanel::ClearRow(int i)
{
    Row &row = Rows[size_t(i)];
    // Index -1 leaves the combo box with no choice; the entry's value is emptied as well.
    if (auto *edit = qobject_cast<QLineEdit *>(row.Editor))
        edit->clear();
    else if (auto *combo = qobject_cast<QComboBox *>(row.Editor))
        combo->setCurrentIndex(-1);
    Binding->Request.Variables.EntryAt(i).value = QString();
}

void TEditsPanel::ClearRows()
{
    for (int i = 0; i < int(Rows.size()); ++i)
        ClearRow(i);
}

void TEditsPanel::SetRowNote(int i, const QString &text)
{
    Row &row = Rows.at(size_t(i));
    // Only the first note of a row creates the label and re-lays the page. Later calls just
    // replace the text.
    if (!row.Note) {
        row.Note = new QLabel(m_box);
        row.Note->setObjectName(QStringLiteral("Note%1").arg(i));
        SetControlTag(row.Note, i);
        // The note follows the row's visibility at the moment it is created.
        row.Note->setVisible(!row.Editor->isHidden());
        Layout(true);
    }
    row.Note->setText(text);
}

void TEditsPanel::SetRowValue(int i, const QString &text)
{
    Row &row = Rows[size_t(i)];
    // If the text is not among the choices, findText returns -1, so the combo shows nothing, yet
    // the entry still takes the text.
    if (auto *edit = qobject_cast<QLineEdit *>(row.Editor))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(row.Editor))
        combo->setCurrentIndex(combo->findText(text));
    Binding->Request.Variables.EntryAt(i).value = text;
}

void TEditsPanel::FocusRow(int i)
{
    if (i < 0 || i >= int(Rows.size()))
        return;
    QWidget *editor = Rows[size_t(i)].Editor;
    // Disabled editors and line edits made unfocusable by DisableRow are skipped.
    if (!editor || !editor->isEnabled() || editor->focusPolicy() == Qt::NoFocus)
        return;
    editor->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->selectAll();
}

} // namespace qsr
