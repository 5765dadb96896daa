/*
 * Builds the read-only forwarding table window. One binding walks the table into LV_Forwarding and
 * reports to the status-bar panel. The first read starts from the constructor, and Refresh reads
 * again.
 */
#include "features/TForwarding_Table.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TForwarding_Table> registration("TForwarding_Table");

// 1000 hundredths is a 10-second timeout.
constexpr int RequestTimeout = 1000; // hundredths of a second: a large table answers slowly

} // namespace

TForwarding_Table::TForwarding_Table(QWidget *owner) : TDedicatedForm(owner, "Forwarding_Table", {490, 347})
{
    setWindowTitle(QStringLiteral(" Transparent Bridge Forwarding Table: ") + AgentAddressText());
    const FormBuilder ui(this);
    LV_Forwarding = ui.ListView("LV_Forwarding");
    auto *buttons = new QVBoxLayout;
    BT_Get = ui.Button(buttons, "BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    // StatusBar fills StatusPanel here, before AddBinding below takes it as the status target.
    ui.Arrange(LV_Forwarding, buttons, ui.StatusBar(&StatusPanel));

    DiDARURequest2Edits *binding = AddBinding(tables::ForwardingTableVars, MVT_UMV, StatusPanel);
    binding->Request.Timeout = RequestTimeout;
    // Binding the list inside the guard means a failure to bind shows in the panel instead of
    // escaping the constructor.
    Guarded(*binding, [this, binding] {
        binding->BindListView(LV_Forwarding, true);
        binding->Read();
    });
}

void TForwarding_Table::BT_GetClick()
{
    // No busy check here, unlike the other windows' Refresh buttons.
    Guarded(*Binding(), [this] { Binding()->Read(); });
}

} // namespace qsr
