/*
 * Builds the DHCP relay table window. Its list binding reads the relay pairs into ListView1. The
 * same binding writes a row from the editor's two edits plus the hidden status combo. Adding opens
 * the editor as a modal dialog, and its PairAccepted signal writes "createAndGo". Deleting writes
 * "destroy" for the selected row, which the binding has copied into those controls.
 */
#include "features/TBOOTCtrlTableForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"
#include "features/TNewBootpCtrlForm.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qsr {

namespace {

// Static registration of this window type under the given name.
const DedicatedWindowRegistration<TBOOTCtrlTableForm> registration("TBOOTCtrlTableForm");

} // namespace

TBOOTCtrlTableForm::TBOOTCtrlTableForm(QWidget *owner) : TDedicatedForm(owner, "BOOTCtrlTableForm", {543, 251})
{
    setWindowTitle(QStringLiteral("DHCP Relay Control Table"));
    const FormBuilder ui(this);
    ListView1 = ui.ListView("ListView1");
    Memo1 = ui.Memo();
    auto *column = new QVBoxLayout;
    RefreshBtn = ui.Button(column, "RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    DeleteBtn = ui.Button(column, "DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    AddBtn = ui.Button(column, "AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    btnStop = ui.Button(column, "btnStop", QStringLiteral("Stop"), [this] { btnStopClick(); });
    CloseBtn = ui.Button(column, "CloseBtn", QStringLiteral("Close"), [this] { close(); });
    ui.Arrange(ListView1, column, Memo1);
    ComboBox1 = ui.Combo("ComboBox1");
    ComboBox1->hide();

    Editor = new TNewBootpCtrlForm(this, ListView1);
    // The editor only gathers the pair. The write itself goes through this window's binding, so
    // its status lines land in Memo1.
    connect(Editor, &TNewBootpCtrlForm::PairAccepted, this, [this] { WriteRow(QStringLiteral("createAndGo")); });
    AddListBinding(tables::DhcpRelayControlVars, MVT_FMV, ListView1, Memo1, Editor);
    // The interface and server entries of a row are bound to the editor's edits, so a write sends
    // whatever those edits hold.
    Binding()->BindFormatted(InterfaceVar, QStringLiteral("%s"), {Editor->Edit1});
    Binding()->BindFormatted(ServerVar, QStringLiteral("%s"), {Editor->Edit2});
    // The status entry goes through a combo that is never shown, so WriteRowStatus can pick the
    // row status by label.
    Binding()->BindCombo(StatusVar, ComboBox1);

    FormBuilder::EnableWhileSelected(DeleteBtn, ListView1);

    Guarded(*Binding(), [this] { Binding()->Read(); });
    // The read leaves no row selected for deleting, so Delete stays off until the user selects
    // one.
    DeleteBtn->setEnabled(false);
}

void TBOOTCtrlTableForm::WriteRow(const QString &status)
{
    Guarded(*Binding(), [&] { WriteRowStatus(*Binding(), ComboBox1, status); });
}

void TBOOTCtrlTableForm::RefreshBtnClick()
{
    // Unlike Delete and Add, Refresh ignores a click while busy without any message.
    if (!ReadComplete())
        return;
    // Stop clears Active, so Refresh sets it again before reading.
    Binding()->Request.Active = true;
    Guarded(*Binding(), [this] { Binding()->Read(); });
    DeleteBtn->setEnabled(false);
}

void TBOOTCtrlTableForm::btnStopClick()
{
    Binding()->Request.Active = false;
}

void TBOOTCtrlTableForm::DeleteBtnClick()
{
    if (ListView1->selectedItems().isEmpty())
        return;
    if (RefuseWhileBusy())
        return;
    WriteRow(QStringLiteral("destroy"));
    // Turned off until another row is selected, since the deleted row is gone once the list is
    // read again.
    DeleteBtn->setEnabled(false);
}

void TBOOTCtrlTableForm::AddBtnClick()
{
    if (RefuseWhileBusy())
        return;
    Editor->setWindowTitle(QStringLiteral("New DHCP Control: ") + AgentAddressText());
    Editor->exec();
}

bool TBOOTCtrlTableForm::FormCloseQuery()
{
    // Refusing shows the busy message and keeps the window open.
    return !RefuseWhileBusy();
}

} // namespace qsr
