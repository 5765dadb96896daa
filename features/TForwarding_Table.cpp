#include "features/TForwarding_Table.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TForwarding_Table> registration("TForwarding_Table");

constexpr int RequestTimeout = 1000; // hundredths of a second: a large table answers slowly

} // namespace

TForwarding_Table::TForwarding_Table(QWidget *owner) : TDedicatedForm(owner, "Forwarding_Table", {490, 347})
{
    SetCaption(QStringLiteral(" Transparent Bridge Forwarding Table: "));
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    outer->addLayout(top, 1);
    LV_Forwarding = NewListView("LV_Forwarding");
    top->addWidget(LV_Forwarding, 1);
    auto *column = new QVBoxLayout;
    top->addLayout(column);
    BT_Get = AddButton(column, "BT_Get", QStringLiteral("Refresh"));
    column->addStretch(1);
    StatusPanel = AddStatusBar(outer);
    connect(BT_Get, &QPushButton::clicked, this, &TForwarding_Table::BT_GetClick);

    m_binding = AddBinding(tables::ForwardingTableVars, MVT_UMV, StatusPanel);
    m_binding->Request.Timeout = RequestTimeout;
    Guarded(*m_binding, [this] {
        m_binding->BindListView(LV_Forwarding, true);
        m_binding->Read();
    });
}

void TForwarding_Table::BT_GetClick()
{
    Guarded(*m_binding, [this] { m_binding->Read(); });
}

} // namespace qsr
