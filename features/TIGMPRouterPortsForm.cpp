/*
 * Router ports window: a VLAN list on top, the selected VLAN's ID and name, and tabs of port check
 * boxes for the static and the learned ports, with a third tab kept hidden. One fixed-table
 * binding, reporting into Memo1, binds the list, both labels and both grids' check boxes. After
 * each read GetDone re-enables the check boxes, and a row click enables Set. Set writes, clears
 * the controls and reads again. Stop clears Request.Active, and Refresh and Set set it again
 * before they send.
 */
#include "features/TIGMPRouterPortsForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"
#include "features/TPortUitForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TIGMPRouterPortsForm> registration("TIGMPRouterPortsForm");

// The router port table's entries in the order the binding uses them.
enum Var { VlanId, VlanName, StaticPorts, DynamicPorts };

} // namespace

TIGMPRouterPortsForm::TIGMPRouterPortsForm(QWidget *owner)
    : TDedicatedForm(owner, "IGMPRouterPortsForm", {658, 495})
{
    setWindowTitle(QStringLiteral("IGMP Snooping Router Ports"));
    const FormBuilder ui(this);
    ListView1 = ui.ListView("ListView1");
    auto *strip = new QWidget(this);
    stVlanID = ui.StaticText("stVlanID");
    stVlanName = ui.StaticText("stVlanName");
    auto *fields = new QHBoxLayout(strip);
    fields->setContentsMargins(0, 0, 0, 0);
    auto *idRow = new QFormLayout;
    idRow->addRow(QStringLiteral("VLAN ID"), stVlanID);
    auto *nameRow = new QFormLayout;
    nameRow->addRow(QStringLiteral("VLAN Name"), stVlanName);
    fields->addLayout(idRow, 1);
    fields->addLayout(nameRow, 2);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    StaticGrid = AddGrid(ui.Page(PageControl1, QStringLiteral("Static Ports")));
    QWidget *dynamicBox = nullptr;
    // Besides the grid, AddGrid hands back the box holding it through dynamicBox.
    DynamicGrid = AddGrid(ui.Page(PageControl1, QStringLiteral("Dynamic Ports")), &dynamicBox);
    dynamicBox->setEnabled(false); // learned ports are only shown
    PageControl1->addTab(new QWidget(PageControl1), QStringLiteral("Forbidden Ports"));
    // Tab index 2, "Forbidden Ports", is an empty page that is not shown.
    PageControl1->setTabVisible(2, false);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(ListView1);
    splitter->addWidget(strip);
    splitter->addWidget(PageControl1);
    // None of the three panes can be dragged to nothing.
    splitter->setChildrenCollapsible(false);

    auto *buttons = new QVBoxLayout;
    btnGet = ui.Button(buttons, "btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnSet = ui.Button(buttons, "btnSet", QStringLiteral("Set"), [this] { btnSetClick(); });
    btnStop = ui.Button(buttons, "btnStop", QStringLiteral("Stop"), [this] { btnStopClick(); });
    btnClose = ui.Button(buttons, "btnClose", QStringLiteral("Close"), [this] { close(); });
    Memo1 = ui.Memo();
    ui.Arrange(splitter, buttons, Memo1);

    // FormCreate
    const QString positions = TPortUitForm::PositionText();
    AddBinding(tables::IgmpRouterPortVars, MVT_FMV, Memo1);
    Guarded(Memo1, [&] {
        Binding()->BindListView(ListView1, true);
        Binding()->Bind(VlanId, stVlanID);
        Binding()->Bind(VlanName, stVlanName);
        // Both grids get the same position list from PositionText, one position per check box of a
        // unit.
        Binding()->BindBits(StaticPorts, positions, StaticGrid->CheckBoxes());
        Binding()->BindBits(DynamicPorts, positions, DynamicGrid->CheckBoxes());
        Binding()->OnGetDone = [this](DiDARURequest2Controls &, const DiDARUError &) { GetDone(); };
        Binding()->Read();
    });
    ui.OnRowClick(ListView1, [this](QTreeWidgetItem *row) { ListView1Click(row); });
    // Set stays disabled until a row is clicked.
    btnSet->setEnabled(false);
}

// After a read of the fixed table the binding disables its controls until a
// row is selected; the check boxes are usable at once.
void TIGMPRouterPortsForm::GetDone()
{
    StaticGrid->EnableChecks(true);
    DynamicGrid->EnableChecks(true);
}

void TIGMPRouterPortsForm::Clear()
{
    ClearGrids();
    stVlanName->clear();
    stVlanID->clear();
    btnSet->setEnabled(false);
}

void TIGMPRouterPortsForm::ListView1Click(QTreeWidgetItem *row)
{
    // A click that hits no row empties the labels and grids and disables Set; a row only enables
    // Set.
    if (!row)
        Clear();
    else
        btnSet->setEnabled(true);
}

void TIGMPRouterPortsForm::btnGetClick()
{
    if (!ReadComplete())
        return;
    Guarded(Memo1, [&] {
        // Request.Active is set again because Stop may have cleared it.
        Binding()->Request.Active = true;
        Binding()->Read();
        // The controls are emptied once the read is issued, so Set is disabled until a row of the
        // new list is clicked.
        Clear();
    });
}

void TIGMPRouterPortsForm::btnSetClick()
{
    if (ListView1->selectedItems().isEmpty())
        return;
    if (RefuseWhileBusy())
        return;
    Guarded(Memo1, [&] {
        Binding()->Request.Active = true;
        // The write is followed by a fresh read so the list shows what the switch now holds.
        Binding()->Write(false, true);
        Clear();
        Binding()->Read();
    });
}

void TIGMPRouterPortsForm::btnStopClick()
{
    Binding()->Request.Active = false;
}

void TIGMPRouterPortsForm::done(int result)
{
    // The selection is cleared whenever the dialog closes, so it opens again with no row selected.
    ListView1->clearSelection();
    TDedicatedForm::done(result);
}

} // namespace qsr
