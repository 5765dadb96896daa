#include "features/TVlanStaticForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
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

// Positions of the Status entries, and the variables of the table.
constexpr int StatusCreateAndGo = 1;
constexpr int StatusDestroy = 2;
enum Var { VlanId, VlanName, Egress, Tagged, Untagged, RowStatus };

} // namespace

TVlanStaticForm::TVlanStaticForm(QWidget *owner) : TDedicatedForm(owner, "VlanStaticForm", {693, 566})
{
    setWindowTitle(QStringLiteral("VLAN Static"));
    LV_dot1qVlanStaticEntry = NewListView("LV_dot1qVlanStaticEntry");

    auto *inputs = new QWidget(this);
    ED_VLANID = NewEdit("ED_VLANID");
    Status = NewCombo("Status");
    ED_VLANName = NewEdit("ED_VLANName");
    NextFreeLocalVlanIndex = NewEdit("NextFreeLocalVlanIndex");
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
    EgressGrid = AddGridPage(PageControl1, QStringLiteral("Egress ports"));
    TaggedGrid = AddGridPage(PageControl1, QStringLiteral("Tagged Ports"));
    UntaggedGrid = AddGridPage(PageControl1, QStringLiteral("Untagged Ports"));
    auto *inputLayout = new QVBoxLayout(inputs);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    inputLayout->addLayout(fields);
    inputLayout->addWidget(PageControl1);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(LV_dot1qVlanStaticEntry);
    splitter->addWidget(inputs);
    splitter->setChildrenCollapsible(false);

    auto *buttons = new QVBoxLayout;
    ST_Count2 = AddRowCounter(buttons, LV_dot1qVlanStaticEntry);
    RefreshBtn = AddButton(buttons, "RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = AddButton(buttons, "SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    AddBtn = AddButton(buttons, "AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    DeleteBtn = AddButton(buttons, "DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    Memo1 = NewMemo();
    Arrange(splitter, buttons, Memo1);
    connect(LV_dot1qVlanStaticEntry, &QTreeWidget::itemSelectionChanged, this,
            &TVlanStaticForm::LV_dot1qVlanStaticEntryClick);

    // FormCreate
    const QString positions = TPortUitForm::PositionText();
    TableBinding = AddBinding(tables::VlanStaticVars, MVT_UMV, Memo1);
    Guarded(*TableBinding, [&] {
        TableBinding->BindListView(LV_dot1qVlanStaticEntry, true);
        TableBinding->BindFormatted(VlanId, QStringLiteral("%s"), {ED_VLANID});
        TableBinding->BindFormatted(VlanName, QStringLiteral("%s"), {ED_VLANName});
        TableBinding->BindBits(Egress, positions, EgressGrid->CheckBoxes());
        TableBinding->BindBits(Tagged, positions, TaggedGrid->CheckBoxes());
        TableBinding->BindBits(Untagged, positions, UntaggedGrid->CheckBoxes());
        TableBinding->BindCombo(RowStatus, Status);
        Status->setCurrentIndex(-1);
        TableBinding->Read();
    });
    IndexBinding = AddBinding(tables::VlanIndexVars, SVT_SV, Memo1);
    Guarded(*IndexBinding, [&] {
        IndexBinding->Bind(0, NextFreeLocalVlanIndex);
        IndexBinding->Read();
    });
    EnableButtons(false);
}

void TVlanStaticForm::ClearInputs()
{
    ClearGrids();
    ED_VLANID->clear();
    ED_VLANName->clear();
    Status->setCurrentIndex(-1);
}

void TVlanStaticForm::EnableButtons(bool rowSelected)
{
    SetBtn->setEnabled(rowSelected);
    DeleteBtn->setEnabled(rowSelected);
    AddBtn->setEnabled(!rowSelected);
}

void TVlanStaticForm::LV_dot1qVlanStaticEntryClick()
{
    const bool selected = !LV_dot1qVlanStaticEntry->selectedItems().isEmpty();
    if (!selected)
        ClearInputs();
    EnableButtons(selected);
}

void TVlanStaticForm::RefreshBtnClick()
{
    Guarded(*IndexBinding, [&] { IndexBinding->Read(); });
    Guarded(*TableBinding, [&] { TableBinding->Read(); });
    ClearInputs();
    EnableButtons(false);
}

void TVlanStaticForm::WriteRow(int status)
{
    if (status >= 0)
        Status->setCurrentIndex(status);
    Guarded(*TableBinding, [&] { TableBinding->Write(true, true); });
    ClearInputs();
}

void TVlanStaticForm::SetBtnClick()
{
    WriteRow(-1);
    EnableButtons(false);
}

void TVlanStaticForm::AddBtnClick()
{
    if (ED_VLANID->text().isEmpty() || ED_VLANName->text().isEmpty()) {
        Warn(QStringLiteral("Please fill the empty."));
        return;
    }
    WriteRow(StatusCreateAndGo);
}

// A VLAN is deleted by its ID alone: one without a name can go too.
void TVlanStaticForm::DeleteBtnClick()
{
    if (ED_VLANID->text().isEmpty()) {
        Warn(QStringLiteral("Please select which entry you want to delete."));
        return;
    }
    WriteRow(StatusDestroy);
    EnableButtons(false);
}

} // namespace qsr
