#include "features/TForwarding_Table.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TForwarding_Table> registration("TForwarding_Table");

constexpr int RequestTimeout = 1000; // hundredths of a second: a large table answers slowly

} // namespace

TForwarding_Table::TForwarding_Table(QWidget *owner) : TDedicatedForm(owner, "Forwarding_Table", {490, 347})
{
    SetCaption(QStringLiteral(" Transparent Bridge Forwarding Table: "));
    const Areas areas = AddAreas();
    LV_Forwarding = NewListView("LV_Forwarding");
    areas.main->addWidget(LV_Forwarding);
    BT_Get = AddButton(areas.column, "BT_Get", QStringLiteral("Refresh"));
    StatusPanel = AddStatusBar(areas.bottom);
    connect(BT_Get, &QPushButton::clicked, this, &TForwarding_Table::BT_GetClick);

    DiDARURequest2Edits *binding = AddBinding(tables::ForwardingTableVars, MVT_UMV, StatusPanel);
    binding->Request.Timeout = RequestTimeout;
    Guarded(*binding, [this, binding] {
        binding->BindListView(LV_Forwarding, true);
        binding->Read();
    });
}

void TForwarding_Table::BT_GetClick()
{
    Guarded(Binding(), [this] { Binding().Read(); });
}

} // namespace qsr
