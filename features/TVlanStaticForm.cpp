/*
 * Builds the static VLAN page: the list above a splitter, with the inputs below it. The inputs are
 * ID, name, status combo, a read-only next free index and three port grids on tabs. Refresh, Set,
 * Add and Delete buttons sit beside them. A table binding links list rows to the inputs and grids,
 * and a second binding reads the next free local VLAN index. EnableButtons switches between edit
 * mode (Set and Delete, a row is selected) and add mode (Add only). Add and Delete go through
 * WriteRow with the CreateAndGo or Destroy row status. Set writes the binding's current values.
 */
#include "features/TVlanStaticForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"
#include "features/TPortUitForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TVlanStaticForm> registration("TVlanStaticForm");

// Variables of the table.
enum Var { VlanId, VlanName, Egress, Tagged, Untagged, RowStatus };

} // namespace

TVlanStaticForm::TVlanStaticForm(QWidget *owner) : TDedicatedForm(owner, "VlanStaticForm", {693, 566})
{
    setWindowTitle(QStringLiteral("VLAN Static"));
    const FormBuilder ui(this);
    LV_dot1qVlanStaticEntry = ui.ListView("LV_dot1qVlanStaticEntry");

    auto *inputs = new QWidget(this);
    ED_VLANID = ui.Edit("ED_VLANID");
    Status = ui.Combo("Status");
    ED_VLANName = ui.Edit("ED_VLANName");
    NextFreeLocalVlanIndex = ui.Edit("NextFreeLocalVlanIndex");
    // The next free index comes from the device through IndexBinding and is never typed.
    NextFreeLocalVlanIndex->setReadOnly(true);
    auto *left = new QFormLayout;
    left->addRow(QStringLiteral("VLAN ID"), ED_VLANID);
    left->addRow(QStringLiteral("VLAN Name"), ED_VLANName);
    auto *right = new QFormLayout;
    right->addRow(QStringLiteral("Status"), Status);
    right->addRow(QStringLiteral("Next Free Local VLAN Index"), NextFreeLocalVlanIndex);
    auto *fields = new QHBoxLayout;
    fields->addLayout(left);
    fields->addLayout(right);
    PageControl1 = new QTabWidget(inputs);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    EgressGrid = AddGrid(ui.Page(PageControl1, QStringLiteral("Egress ports")));
    TaggedGrid = AddGrid(ui.Page(PageControl1, QStringLiteral("Tagged Ports")));
    UntaggedGrid = AddGrid(ui.Page(PageControl1, QStringLiteral("Untagged Ports")));
    auto *inputLayout = new QVBoxLayout(inputs);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    inputLayout->addLayout(fields);
    inputLayout->addWidget(PageControl1);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(LV_dot1qVlanStaticEntry);
    splitter->addWidget(inputs);
    // Non-collapsible children keep both the list and the inputs visible however far the splitter
    // is dragged.
    splitter->setChildrenCollapsible(false);

    auto *buttons = new QVBoxLayout;
    ST_Count2 = ui.RowCounter(buttons, LV_dot1qVlanStaticEntry);
    RefreshBtn = ui.Button(buttons, "RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = ui.Button(buttons, "SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    AddBtn = ui.Button(buttons, "AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    DeleteBtn = ui.Button(buttons, "DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    Memo1 = ui.Memo();
    ui.Arrange(splitter, buttons, Memo1);

    // FormCreate
    const QString positions = TPortUitForm::PositionText();
    TableBinding = AddBinding(tables::VlanStaticVars, MVT_UMV, Memo1);
    Guarded(*TableBinding, [&] {
        TableBinding->BindListView(LV_dot1qVlanStaticEntry, true);
        // The ID and the name are shown as plain text through the "%s" format.
        TableBinding->BindFormatted(VlanId, QStringLiteral("%s"), {ED_VLANID});
        TableBinding->BindFormatted(VlanName, QStringLiteral("%s"), {ED_VLANName});
        TableBinding->BindBits(Egress, positions, EgressGrid->CheckBoxes());
        TableBinding->BindBits(Tagged, positions, TaggedGrid->CheckBoxes());
        TableBinding->BindBits(Untagged, positions, UntaggedGrid->CheckBoxes());
        TableBinding->BindCombo(RowStatus, Status);
        // The index is blanked after BindCombo, so the status combo starts empty rather than
        // showing its first item.
        Status->setCurrentIndex(-1);
        TableBinding->Read();
    });
    ui.OnRowClick(LV_dot1qVlanStaticEntry, [this](QTreeWidgetItem *row) { LV_dot1qVlanStaticEntryClick(row); });
    // A separate single-value binding puts its variable 0 into the read-only next-index edit.
    IndexBinding = AddBinding(tables::VlanIndexVars, SVT_SV, Memo1);
    Guarded(*IndexBinding, [&] {
        IndexBinding->Bind(0, NextFreeLocalVlanIndex);
        IndexBinding->Read();
    });
    // No row is selected at start, so only Add is enabled.
    EnableButtons(false);
}

void TVlanStaticForm::ClearInputs()
{
    ClearGrids();
    ED_VLANID->clear();
    ED_VLANName->clear();
    // Index -1 blanks the status, so a previous row's status does not carry into the next Add.
    Status->setCurrentIndex(-1);
}

void TVlanStaticForm::EnableButtons(bool rowSelected)
{
    SetBtn->setEnabled(rowSelected);
    DeleteBtn->setEnabled(rowSelected);
    AddBtn->setEnabled(!rowSelected);
}

void TVlanStaticForm::LV_dot1qVlanStaticEntryClick(QTreeWidgetItem *row)
{
    if (!row)
        ClearInputs();
    // Any real row gives Set and Delete, and a null row gives Add after clearing.
    EnableButtons(row != nullptr);
}

void TVlanStaticForm::RefreshBtnClick()
{
    Guarded(*IndexBinding, [&] { IndexBinding->Read(); });
    Guarded(*TableBinding, [&] { TableBinding->Read(); });
    // After both rereads the inputs are cleared and the form returns to add mode, since no row is
    // selected.
    ClearInputs();
    EnableButtons(false);
}

void TVlanStaticForm::WriteRow(const QString &status)
{
    // Buttons are left alone here: Add is only enabled in add mode already, and DeleteBtnClick
    // resets them itself.
    Guarded(*TableBinding, [&] { WriteRowStatus(*TableBinding, Status, status); });
    ClearInputs();
}

void TVlanStaticForm::SetBtnClick()
{
    // Writes whatever the inputs and grids hold for the selected row, then returns to add mode.
    Guarded(*TableBinding, [&] { TableBinding->Write(true, true); });
    ClearInputs();
    EnableButtons(false);
}

void TVlanStaticForm::AddBtnClick()
{
    // Creating a VLAN needs both the ID and the name.
    if (ED_VLANID->text().isEmpty() || ED_VLANName->text().isEmpty()) {
        ShowWarning(this, QStringLiteral("Please fill the empty."));
        return;
    }
    WriteRow(QStringLiteral("CreateAndGo"));
}

// A VLAN is deleted by its ID alone: one without a name can go too.
void TVlanStaticForm::DeleteBtnClick()
{
    if (ED_VLANID->text().isEmpty()) {
        ShowWarning(this, QStringLiteral("Please select which entry you want to delete."));
        return;
    }
    WriteRow(QStringLiteral("Destroy"));
    // The destroyed row can no longer be selected, so the buttons switch back to add mode.
    EnableButtons(false);
}

} // namespace qsr
