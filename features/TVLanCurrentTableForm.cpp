#include "features/TVLanCurrentTableForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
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
    LV_dot1qVlanCurrentEntry = NewListView("LV_dot1qVlanCurrentEntry");
    StaticText1 = NewStaticText("StaticText1");
    VlanNumDeletes = NewStaticText("VlanNumDeletes");
    auto *texts = new QFormLayout;
    texts->addRow(QStringLiteral("VLAN Index"), StaticText1);
    texts->addRow(QStringLiteral("VLAN Delete Numbers"), VlanNumDeletes);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    EgressGrid = AddGridPage(PageControl1, QStringLiteral("Egress Port"));
    UntaggedGrid = AddGridPage(PageControl1, QStringLiteral("Untagged Port"));
    auto *main = new QWidget(this);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(LV_dot1qVlanCurrentEntry, 1);
    mainLayout->addLayout(texts);
    mainLayout->addWidget(PageControl1, 1);

    auto *buttons = new QVBoxLayout;
    ST_Count2 = AddRowCounter(buttons, LV_dot1qVlanCurrentEntry);
    RefreshBtn = AddButton(buttons, "RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = AddButton(buttons, "SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    SetBtn->hide();
    Memo1 = NewMemo();
    Arrange(main, buttons, Memo1);
    connect(LV_dot1qVlanCurrentEntry, &QTreeWidget::itemSelectionChanged, this,
            &TVLanCurrentTableForm::LV_dot1qVlanCurrentEntryClick);

    // FormCreate
    NumDeletesBinding = AddBinding(tables::VlanNumDeletesVars, SVT_SV, Memo1);
    Guarded(*NumDeletesBinding, [&] {
        NumDeletesBinding->Bind(0, VlanNumDeletes);
        NumDeletesBinding->Read();
    });
    const QString positions = TPortUitForm::PositionText();
    TableBinding = AddBinding(tables::VlanCurrentVars, MVT_UMV, Memo1);
    Guarded(*TableBinding, [&] {
        TableBinding->BindListView(LV_dot1qVlanCurrentEntry, true);
        TableBinding->Bind(VlanIndex, StaticText1);
        TableBinding->BindBits(Egress, positions, EgressGrid->CheckBoxes());
        TableBinding->BindBits(Untagged, positions, UntaggedGrid->CheckBoxes());
        TableBinding->Read();
    });
}

void TVLanCurrentTableForm::ClearRow()
{
    ClearGrids();
    StaticText1->clear();
}

void TVLanCurrentTableForm::RefreshBtnClick()
{
    Guarded(*NumDeletesBinding, [&] { NumDeletesBinding->Read(); });
    Guarded(*TableBinding, [&] { TableBinding->Read(); });
    ClearRow();
}

void TVLanCurrentTableForm::SetBtnClick()
{
    Guarded(*TableBinding, [&] { TableBinding->Write(true, true); });
}

void TVLanCurrentTableForm::LV_dot1qVlanCurrentEntryClick()
{
    if (LV_dot1qVlanCurrentEntry->selectedItems().isEmpty())
        ClearRow();
}

} // namespace qsr
