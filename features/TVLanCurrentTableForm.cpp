/*
 * Builds the read-only VLAN current table page: a list, two labels, and egress and untagged port
 * grids on tabs, with Refresh and a hidden Set button. Two bindings feed it. A single-value
 * binding reads the deleted-VLAN count into a label. A table binding fills the list and ties the
 * index label and the two bit grids to its rows. Refresh rereads both and empties the row display.
 * A click on empty space also empties it.
 */
#include "features/TVLanCurrentTableForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"
#include "features/TPortUitForm.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TVLanCurrentTableForm> registration("TVLanCurrentTableForm");

// Variables of the table shown outside the list.
enum Var { VlanIndex = 1, Egress = 3, Untagged = 4 };

} // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(QWidget *owner)
    : TDedicatedForm(owner, "VLanCurrentTableForm", {704, 519})
{
    setWindowTitle(QStringLiteral("VLAN Current Table"));
    const FormBuilder ui(this);
    LV_dot1qVlanCurrentEntry = ui.ListView("LV_dot1qVlanCurrentEntry");
    StaticText1 = ui.StaticText("StaticText1");
    VlanNumDeletes = ui.StaticText("VlanNumDeletes");
    auto *texts = new QFormLayout;
    texts->addRow(QStringLiteral("VLAN Index"), StaticText1);
    texts->addRow(QStringLiteral("VLAN Delete Numbers"), VlanNumDeletes);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    EgressGrid = AddGrid(ui.Page(PageControl1, QStringLiteral("Egress Port")));
    UntaggedGrid = AddGrid(ui.Page(PageControl1, QStringLiteral("Untagged Port")));
    auto *main = new QWidget(this);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(LV_dot1qVlanCurrentEntry, 1);
    mainLayout->addLayout(texts);
    mainLayout->addWidget(PageControl1, 1);

    auto *buttons = new QVBoxLayout;
    ST_Count2 = ui.RowCounter(buttons, LV_dot1qVlanCurrentEntry);
    RefreshBtn = ui.Button(buttons, "RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = ui.Button(buttons, "SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    SetBtn->hide();
    Memo1 = ui.Memo();
    ui.Arrange(main, buttons, Memo1);

    // FormCreate
    NumDeletesBinding = AddBinding(tables::VlanNumDeletesVars, SVT_SV, Memo1);
    // Variable 0 of the delete-count table goes to its label and is read once when the form is
    // created.
    Guarded(*NumDeletesBinding, [&] {
        NumDeletesBinding->Bind(0, VlanNumDeletes);
        NumDeletesBinding->Read();
    });
    // Both BindBits calls share one position text, so the egress and untagged grids map bits to
    // the same ports.
    const QString positions = TPortUitForm::PositionText();
    TableBinding = AddBinding(tables::VlanCurrentVars, MVT_UMV, Memo1);
    Guarded(*TableBinding, [&] {
        TableBinding->BindListView(LV_dot1qVlanCurrentEntry, true);
        TableBinding->Bind(VlanIndex, StaticText1);
        // The egress and untagged bitmaps are spread over the check boxes of their grids, position
        // by position.
        TableBinding->BindBits(Egress, positions, EgressGrid->CheckBoxes());
        TableBinding->BindBits(Untagged, positions, UntaggedGrid->CheckBoxes());
        TableBinding->Read();
    });
    ui.OnRowClick(LV_dot1qVlanCurrentEntry, [this](QTreeWidgetItem *row) { LV_dot1qVlanCurrentEntryClick(row); });
}

void TVLanCurrentTableForm::ClearRow()
{
    ClearGrids();
    StaticText1->clear();
}

void TVLanCurrentTableForm::RefreshBtnClick()
{
    // Each binding is read in its own Guarded call, the count first. After that ClearRow leaves
    // the grids and index label empty until a row is picked again.
    Guarded(*NumDeletesBinding, [&] { NumDeletesBinding->Read(); });
    Guarded(*TableBinding, [&] { TableBinding->Read(); });
    ClearRow();
}

void TVLanCurrentTableForm::SetBtnClick()
{
    Guarded(*TableBinding, [&] { TableBinding->Write(true, true); });
}

void TVLanCurrentTableForm::LV_dot1qVlanCurrentEntryClick(QTreeWidgetItem *row)
{
    // Only a null row needs code here, which empties the grids and the index label.
    if (!row)
        ClearRow();
}

} // namespace qsr
