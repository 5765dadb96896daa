/*
 * Edits the per-port spanning-tree settings. A list of all ports is bound as an MVT_UMV table, and
 * the priority and path cost edits plus four combos below it are bound to the row the user clicks.
 * The binding blocks, so each Read or Write is finished when its call returns. "Set" is disabled
 * from construction until a row is clicked, and every refresh or write disables it again.
 */
#include "features/TSTP_Port.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TSTP_Port> registration("TSTP_Port");

constexpr int PriorityVar = 1;
// Variables 3 to 6 bind, in this order, to Combo_Status, Combo_Migration, Combo_Edge and
// Combo_P2P.
constexpr int FirstComboVar = 3; // State, Migration, Edge, Point To Point
constexpr int PathCostVar = 7;
constexpr int InputColumns = 2; // caption and input pairs per row

} // namespace

TSTP_Port::TSTP_Port(QWidget *owner) : TDedicatedForm(owner, "STP_Port", {474, 376})
{
    setWindowTitle(QStringLiteral("STP Port Table :") + AgentAddressText());
    const FormBuilder ui(this);
    auto *buttons = new QVBoxLayout;
    BT_Get = ui.Button(buttons, "BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    BT_Set = ui.Button(buttons, "BT_Set", QStringLiteral("Set"), [this] { BT_SetClick(); });
    auto *mainArea = new QWidget(this);
    auto *main = new QVBoxLayout(mainArea);
    main->setContentsMargins(0, 0, 0, 0);
    LV_STP_Port = ui.ListView("LV_STP_Port");
    main->addWidget(LV_STP_Port, 1);
    ET_Priority = ui.Edit("ET_Priority");
    ET_PathCost = ui.Edit("ET_PathCost");
    Combo_Status = ui.Combo("Combo_Status");
    Combo_Migration = ui.Combo("Combo_Migration");
    Combo_Edge = ui.Combo("Combo_Edge");
    Combo_P2P = ui.Combo("Combo_P2P");
    const std::pair<const char *, QWidget *> inputs[] = {
        {"Priority (0-255)", ET_Priority}, {"Path Cost (1-200000000)", ET_PathCost}, {"State", Combo_Status},
        {"Migration", Combo_Migration},    {"Edge", Combo_Edge},                     {"P2P", Combo_P2P},
    };
    auto *grid = new QGridLayout;
    main->addLayout(grid);
    // The pairs fill the grid two per row: input i goes to row i / 2, its label to column 2 * (i %
    // 2) and the input just right of it. Migration, at i = 3, lands in row 1 with its label in
    // column 2 and its combo in column 3.
    for (int i = 0; i < int(std::size(inputs)); ++i) {
        const int row = i / InputColumns;
        const int at = 2 * (i % InputColumns);
        grid->addWidget(new QLabel(QLatin1String(inputs[i].first), this), row, at);
        grid->addWidget(inputs[i].second, row, at + 1);
    }
    ui.Arrange(mainArea, buttons, ui.StatusBar(&StatusPanel));

    DiDARURequest2Edits *binding = AddBinding(tables::StpPortVars, MVT_UMV, StatusPanel);
    binding->RequestMode = DiDARURequest2Controls::rmBlocking;
    Guarded(*binding, [&] {
        binding->BindListView(LV_STP_Port, true);
        binding->BindFormatted(PriorityVar, QStringLiteral("%i{n0x255l3a}"), {ET_Priority});
        QComboBox *const combos[] = {Combo_Status, Combo_Migration, Combo_Edge, Combo_P2P};
        for (int i = 0; i < int(std::size(combos)); ++i) {
            binding->BindCombo(FirstComboVar + i, combos[i]);
            combos[i]->setCurrentIndex(-1);
        }
        binding->BindFormatted(PathCostVar, QStringLiteral("%i{n1x200000000}"), {ET_PathCost});
        ui.OnRowClick(LV_STP_Port, [this](QTreeWidgetItem *row) { LV_STP_PortClick(row); });
        binding->Read();
    });
    BT_Set->setEnabled(false);
}

void TSTP_Port::LV_STP_PortClick(QTreeWidgetItem *row)
{
    // A null row keeps the previously stored position but still disables Set.
    if (row)
        m_selectedRow = LV_STP_Port->indexOfTopLevelItem(row);
    BT_Set->setEnabled(row != nullptr);
}

void TSTP_Port::BT_GetClick()
{
    Guarded(*Binding(), [this] {
        Binding()->Read();
        // After a read the inputs no longer belong to a selected row, so Set is disabled and both
        // edits are cleared until the next click.
        BT_Set->setEnabled(false);
        ET_Priority->clear();
        ET_PathCost->clear();
    });
}

void TSTP_Port::BT_SetClick()
{
    // An empty priority stops the write before the binding is used.
    if (ET_Priority->text().isEmpty()) {
        StatusPanel->setText(QStringLiteral("Please Input Value!"));
        return;
    }
    Guarded(*Binding(), [this] {
        Binding()->Write(true, true);
        BT_Set->setEnabled(false);
        // The write reads the list again, so the stored position is checked against the new row
        // count first. NoUpdate moves only the current-row mark without selecting the row, and Set
        // stays disabled.
        if (m_selectedRow < LV_STP_Port->topLevelItemCount())
            LV_STP_Port->selectionModel()->setCurrentIndex(LV_STP_Port->model()->index(m_selectedRow, 0),
                                                           QItemSelectionModel::NoUpdate);
    });
}

} // namespace qsr
