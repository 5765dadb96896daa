/*
 * Builds the common frame of the static filter windows from a StaticFilterLayout and binds the
 * list, VID, MAC address, port grid and status to the layout's table. Derived windows put their
 * buttons in ButtonColumn and supply ClearInputs. Refreshing and deleting here both end with that
 * call.
 */
#include "features/TStaticFilterForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/FormBuilder.h"
#include "features/TPortUitForm.h"
#include "snmp/LeaveOut.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qsr {

namespace {

constexpr const char *VidFormat = "%i{n1x4094}";
constexpr const char *MacFormat = "%h";
constexpr int MemoHeight = 64;

} // namespace

TStaticFilterForm::TStaticFilterForm(QWidget *owner, const StaticFilterLayout &layout)
    : TDedicatedForm(owner, layout.formName, layout.size)
{
    const FormBuilder ui(this);
    auto *mainArea = new QWidget(this);
    auto *main = new QVBoxLayout(mainArea);
    main->setContentsMargins(0, 0, 0, 0);
    m_list = ui.ListView(layout.listName);
    // Stretch 3 for the list against 2 for the grid area gives the list three fifths of the spare
    // height.
    main->addWidget(m_list, 3);

    auto *inputs = new QHBoxLayout;
    main->addLayout(inputs);
    m_vid = ui.Edit(layout.vidName);
    m_mac = ui.Edit(layout.macName);
    m_status = ui.Combo(layout.statusName);
    const std::pair<const char *, QWidget *> captioned[] = {
        {"VID", m_vid}, {layout.macCaption, m_mac}, {"Status", m_status}};
    for (const auto &[caption, input] : captioned) {
        inputs->addWidget(new QLabel(QLatin1String(caption), this));
        inputs->addWidget(input, 1);
    }

    // The layout's flag alone decides the grid's host: a tab page under PageControl1 or the group
    // box GroupBox1.
    if (layout.gridOnPage) {
        auto *pages = new QTabWidget(this);
        pages->setObjectName(QStringLiteral("PageControl1"));
        main->addWidget(pages, 2);
        m_grid = AddGrid(ui.Page(pages, QLatin1String(layout.gridCaption)));
    } else {
        auto *group = new QGroupBox(QLatin1String(layout.gridCaption), this);
        group->setObjectName(QStringLiteral("GroupBox1"));
        new QVBoxLayout(group);
        main->addWidget(group, 2);
        m_grid = AddGrid(group);
    }

    auto *column = new QVBoxLayout;
    m_count = ui.RowCounter(column, m_list, "ST_Count", QLatin1String(layout.counterCaption));
    m_buttons = new QVBoxLayout;
    column->addLayout(m_buttons);
    m_memo = ui.Memo();
    m_memo->setFixedHeight(MemoHeight);
    ui.Arrange(mainArea, column, m_memo);

    DiDARURequest2Edits *binding = AddBinding(layout.table, MVT_UMV, m_memo);
    Guarded(*binding, [this, binding] {
        binding->BindListView(m_list, true);
        binding->BindFormatted(VidVar, QLatin1String(VidFormat), {m_vid});
        binding->BindFormatted(MacVar, QLatin1String(MacFormat), {m_mac});
        // BindBits pairs the grid's check boxes with the PositionText positions, box i of a unit
        // with port list position i.
        binding->BindBits(PortsVar, TPortUitForm::PositionText(), m_grid->CheckBoxes());
        binding->BindCombo(StatusVar, m_status);
        m_status->setCurrentIndex(-1);
        binding->Read();
    });
}

void TStaticFilterForm::ClearCommonInputs()
{
    // No row stays selected for inputs that no longer show it.
    m_list->clearSelection();
    ClearGrids();
    m_vid->clear();
    m_mac->clear();
}

void TStaticFilterForm::RefreshBtnClick()
{
    Guarded(*Binding(), [this] {
        Binding()->Read();
        ClearInputs();
    });
}

void TStaticFilterForm::DeleteEntry()
{
    Guarded(*Binding(), [this] {
        // The port list is left out until the end of this lambda, so the delete write changes the
        // row's status and not its ports.
        const LeaveOut ports(Binding()->Request.Variables, {PortsVar});
        WriteRowStatus(*Binding(), m_status, QStringLiteral("invalid"));
    });
    // This call sits outside Guarded, so the inputs are cleared whether or not the write went
    // through.
    ClearInputs();
}

int TStaticFilterForm::CheckedPorts() const
{
    int checked = 0;
    for (const QCheckBox *box : m_grid->CheckBoxes())
        checked += box->isChecked();
    return checked;
}

} // namespace qsr
