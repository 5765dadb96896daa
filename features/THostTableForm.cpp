/*
 * Trusted host list window, registered as a dedicated window. A list binding reads the trust host
 * table into ListView1 and has its column entries bound to the editor's controls, so the editor's
 * values are what a write sends. Add opens the editor modally, and its HostAccepted starts a
 * "createAndGo" write; Delete writes "destroy" for the selected row. Each read and write goes
 * through Guarded, and Refresh is ignored until the previous read has completed.
 */
#include "features/THostTableForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"
#include "features/THostTableEditForm.h"
#include "snmp/LeaveOut.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qsr {

namespace {

const DedicatedWindowRegistration<THostTableForm> registration("THostTableForm");

} // namespace

THostTableForm::THostTableForm(QWidget *owner) : TDedicatedForm(owner, "HostTableForm", {500, 400})
{
    setWindowTitle(QStringLiteral("Host Table"));
    const FormBuilder ui(this);
    ListView1 = ui.ListView("ListView1");
    Memo1 = ui.Memo();
    auto *column = new QVBoxLayout;
    StaticText1 = ui.RowCounter(column, ListView1, "StaticText1");
    GetButton = ui.Button(column, "GetButton", QStringLiteral("Refresh"), [this] { GetButtonClick(); });
    AddButton = ui.Button(column, "AddButton", QStringLiteral("Add"), [this] { AddButtonClick(); });
    DeleteButton = ui.Button(column, "DeleteButton", QStringLiteral("Delete"), [this] { DeleteButtonClick(); });
    CloseButton = ui.Button(column, "CloseButton", QStringLiteral("Close"), [this] { close(); });
    ui.Arrange(ListView1, column, Memo1);

    // The editor's busy callback is the negation of ReadComplete, so its Set Checked does nothing
    // until this window's read or write has finished.
    Editor = new THostTableEditForm(this, [this] { return !ReadComplete(); });
    connect(Editor, &THostTableEditForm::HostAccepted, this, [this](bool withMask) {
        // withMask false puts MaskVar in the left-out list, so the mask is not sent; true leaves
        // nothing out.
        WriteRow(QStringLiteral("createAndGo"), withMask ? std::vector<int>{} : std::vector<int>{MaskVar});
    });
    AddListBinding(tables::TrustHostVars, MVT_UMV, ListView1, Memo1, Editor);
    Binding()->BindFormatted(IndexVar, QStringLiteral("%i{n1x10l2}"), {Editor->IndexEdit});
    Binding()->BindFormatted(IpVar, QStringLiteral("%s{l16}"), {Editor->IpEdit});
    Binding()->BindCombo(StatusVar, Editor->StatusComboBox);
    Binding()->BindFormatted(MaskVar, QStringLiteral("%s{l16}"), {Editor->IPSubnetEdit});

    FormBuilder::EnableWhileSelected(DeleteButton, ListView1);

    Guarded(*Binding(), [this] { Binding()->Read(); });
    // Delete starts disabled after the first read and is enabled only by a selection.
    DeleteButton->setEnabled(false);
}

void THostTableForm::WriteRow(const QString &status, const std::vector<int> &leftOut)
{
    // leave lasts to the end of this method and so covers the write issued on the next line.
    const LeaveOut leave(Binding()->Request.Variables, leftOut);
    Guarded(*Binding(), [&] { WriteRowStatus(*Binding(), Editor->StatusComboBox, status); });
}

void THostTableForm::GetButtonClick()
{
    if (!ReadComplete())
        return;
    Guarded(*Binding(), [this] { Binding()->Read(); });
    DeleteButton->setEnabled(false);
}

void THostTableForm::AddButtonClick()
{
    Editor->setWindowTitle(windowTitle() + QStringLiteral(" (Add)"));
    // exec blocks until the editor closes; the selection is then cleared so Delete is disabled
    // again.
    Editor->exec();
    Unselect();
}

void THostTableForm::DeleteButtonClick()
{
    // With no selection only a message is shown; otherwise the destroy write is sent unless the
    // binding is busy, with the address and mask left out.
    if (ListView1->selectedItems().isEmpty())
        ShowProgramMessage(this, QStringLiteral("Choose the item first."));
    else if (!RefuseWhileBusy())
        WriteRow(QStringLiteral("destroy"), {IpVar, MaskVar});
    // The selection is cleared in every case, whether or not anything was written.
    Unselect();
}

void THostTableForm::Unselect()
{
    ListView1->clearSelection();
    DeleteButton->setEnabled(false);
}

} // namespace qsr
