/*
 * Builds an editor page on top of TSNMPPanel. A TEditsPanel of rows goes into the client area, and
 * the Set, Check All and Clear Checks buttons are wired to this class. The rows then decide which
 * buttons are shown, through ArrangeCtrlBtn. SetClick writes the checked rows in blocking mode. It
 * warns instead of writing when a checked value is empty, reports refused values in the status,
 * and restores the previous request mode.
 */
#include "configwin/TSNMPEditorPanel.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/EditEvents.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/LeaveOut.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qsr {

TSNMPEditorPanel::TSNMPEditorPanel(QWidget *owner, DiDARURequest2Edits *binding)
    : TSNMPPanel(owner, nullptr, binding)
{
    // The memo only receives status text from the binding.
    Memo()->setReadOnly(true);
    EditsPanel = new TEditsPanel(ClientPanel, binding);
    // ArrangeCtrlBtn below re-evaluates Set from the rows' state.
    ButtonPanel->SetCheckedButton->setEnabled(false);
    connect(ButtonPanel->SetCheckedButton, &QPushButton::clicked, this,
            [this] { SetClick(ButtonPanel->SetCheckedButton); });
    connect(ButtonPanel->CheckAllButton, &QPushButton::clicked, this, &TSNMPEditorPanel::CheckAllClick);
    connect(ButtonPanel->ClearChecksButton, &QPushButton::clicked, this, &TSNMPEditorPanel::ClearChecksClick);
    // The buttons are arranged before the rows become the page content.
    EditsPanel->ArrangeCtrlBtn(ButtonPanel);
    SetContent(EditsPanel);
}

void TSNMPEditorPanel::SetVarFormat(int varIndex, const QString &format)
{
    TEditsPanel::Row &row = EditsPanel->Rows.at(size_t(varIndex));
    // The old binding is removed before the editor is bound with the new format.
    Binding->Unbind(varIndex);
    switch (row.Kind) {
    case TEditsPanel::ReadOnlyEdit:
    case TEditsPanel::WritableEdit:
        row.Format = format;
        Binding->BindFormatted(varIndex, format, {qobject_cast<QLineEdit *>(row.Editor)});
        break;
    case TEditsPanel::WritableCombo:
        throw DiDARUException(QStringLiteral("Can not set Var format to a ComboBox!"));
    // ReadOnlyOption and PanelEditor rows also reach this branch.
    default:
        throw DiDARUException(QStringLiteral("Unknow UI Control type!"));
    }
}

void TSNMPEditorPanel::SetEditorWidth(int width)
{
    EditsPanel->EditorWidth = width;
    EditsPanel->Layout(true);
    SetContent(EditsPanel);
    // Re-fitting to the owner form lets the page follow the new editor width.
    AttachToForm(OwnerForm);
}

void TSNMPEditorPanel::ShowRowsOnFirstChoice(int rows)
{
    // Works only when the first row's editor is a combo box; otherwise, or when rows is 0 or less,
    // nothing is connected.
    auto *combo = EditsPanel->Rows.empty() ? nullptr : qobject_cast<QComboBox *>(EditsPanel->Rows[0].Editor);
    if (!combo || rows <= 0)
        return;
    // Only the user's choice runs it; a read filling the combo box does not.
    connect(combo, &QComboBox::activated, this, [this, rows](int index) {
        // Worked example: with rows 2, choosing index 0 shows rows 1 and 2, and any other choice
        // hides them; the loop stops at the last row.
        for (int row = 1; row <= rows && row < int(EditsPanel->Rows.size()); ++row) {
            if (index == 0)
                EditsPanel->ShowRow(row);
            else
                EditsPanel->HideRow(row);
        }
    });
}

void TSNMPEditorPanel::SetClick(QPushButton *clicked)
{
    // Blocking mode makes Write finish before the checks below. The saved mode is restored after
    // the try block, even after a caught error.
    const auto mode = Binding->RequestMode;
    Binding->RequestMode = DiDARURequest2Controls::rmBlocking;
    DiDARUVarList &list = Binding->Request.Variables;
    // Gathered before CollectValues, from the check boxes' checked state; hidden but checked rows
    // count as checked.
    std::vector<int> unchecked;
    for (int i = 0; i < int(EditsPanel->Rows.size()); ++i)
        if (!EditsPanel->Rows[size_t(i)].CheckBox->isChecked())
            unchecked.push_back(i);
    bool empty = false;
    bool failed = false;
    try {
        Binding->CollectValues();
        // Constructed after CollectValues; it lives until the try block ends or unwinds, so it
        // covers the write.
        const LeaveOut uncheckedRows(list, unchecked);
        for (int i = 0; i < int(EditsPanel->Rows.size()); ++i) {
            const TEditsPanel::Row &row = EditsPanel->Rows[size_t(i)];
            // Entries carrying the invalid flag are skipped in the emptiness check.
            if (list.EntryAt(i).access & invalid)
                continue;
            if (auto *edit = qobject_cast<QLineEdit *>(row.Editor))
                empty = empty || edit->text().isEmpty();
            else if (auto *combo = qobject_cast<QComboBox *>(row.Editor))
                empty = empty || combo->currentText().isEmpty();
            else if (row.Kind == TEditsPanel::PanelEditor && row.Editor)
                empty = empty || row.Editor->property("text").toString().isEmpty();
            else
                empty = true;
        }
        if (empty)
            QMessageBox::warning(window(), QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                                 QString::fromLatin1(EmptyItemsWarning), QMessageBox::Ok);
        else
            Binding->Write(false, false);
    } catch (const DiDARUException &e) {
        // Refused before or after sending: a write's status line, and the
        // value that failed ready to be corrected.
        failed = true;
        Binding->LastKind = 1;
        Binding->ShowStatus(e.Message());
        // FocusRow ignores an index that names no row.
        EditsPanel->FocusRow(e.VarIndex());
    }
    Binding->RequestMode = mode;
    // Only a successful write closes the window, and only from a button tagged 1, as the row
    // dialog's Set button is.
    if (!empty && !failed && clicked && ControlTag(clicked) == 1)
        clicked->window()->close();
}

void TSNMPEditorPanel::CheckAllClick()
{
    for (TEditsPanel::Row &row : EditsPanel->Rows)
        if (row.CheckBox->isEnabled())
            row.CheckBox->setChecked(true);
    // Set is enabled here when at least one shown check box ends up checked.
    if (TCtrlBtnPanel *buttons = EditsPanel->ActiveButtons())
        if (EditsPanel->CountShownChecks(false, true) > 0)
            buttons->SetCheckedButton->setEnabled(true);
}

void TSNMPEditorPanel::ClearChecksClick()
{
    for (TEditsPanel::Row &row : EditsPanel->Rows)
        if (row.CheckBox->isEnabled())
            row.CheckBox->setChecked(false);
    // Set is disabled only when no shown check box remains checked.
    if (TCtrlBtnPanel *buttons = EditsPanel->ActiveButtons())
        if (EditsPanel->CountShownChecks(false, true) == 0)
            buttons->SetCheckedButton->setEnabled(false);
}

} // namespace qsr
