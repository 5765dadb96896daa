#include "features/TSTP_Info.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/StpTimerRules.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TSTP_Info> registration("TSTP_Info");

constexpr int RequestTimeout = 300; // hundredths of a second

} // namespace

TSTP_Info::TSTP_Info(QWidget *owner) : TDedicatedForm(owner, "STP_Info", {390, 236})
{
    SetCaption(QStringLiteral("Spanning Tree Control : "));
    setFixedSize(size());
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    outer->addLayout(top, 1);
    auto *left = new QVBoxLayout;
    top->addLayout(left, 1);
    auto *inputs = new QFormLayout;
    left->addLayout(inputs);
    auto *column = new QVBoxLayout;
    top->addLayout(column);
    BT_Get = AddButton(column, "BT_Get", QStringLiteral("Refresh"));
    BT_Set = AddButton(column, "BT_Set", QStringLiteral("Set"));
    column->addStretch(1);

    Combo_STPVersion = new QComboBox(this);
    Combo_STPVersion->setObjectName(QStringLiteral("Combo_STPVersion"));
    struct Input {
        QLineEdit *&edit;
        const char *name;
        const char *caption;
        const char *format; // whole-number range and length of the label
    };
    const Input edits[] = {
        {ET_Priority, "ET_Priority", "Priority (0-61440)", "%i{n0x61440l5a}"},
        {ET_AgingTime, "ET_AgingTime", "Max Age (600-4000)", "%i{n600x4000l4a}"},
        {ET_HelloTime, "ET_HelloTime", "Hello Time(100-1000)", "%i{n100x1000l4a}"},
        {ET_ForwardDelay, "ET_ForwardDelay", "Forward Delay(400-3000)", "%i{n400x3000l4a}"},
        {ED_TxHoldCount, "ED_TxHoldCount", "TX Hold Count (1-10)", "%i{n1x10l2a}"},
    };
    inputs->addRow(NewCaption(QStringLiteral("STP Version")), Combo_STPVersion);
    for (const Input &input : edits) {
        input.edit = new QLineEdit(this);
        input.edit->setObjectName(QLatin1String(input.name));
        inputs->addRow(NewCaption(QLatin1String(input.caption)), input.edit);
    }
    left->addWidget(NewCaption(QStringLiteral("Notes : 2*(Forward Delay - 100) >= Max Age")));
    left->addWidget(NewCaption(QStringLiteral("Max Age>= 2*(Hello Time + 100)")));
    left->addStretch(1);
    StatusPanel = AddStatusBar(outer);
    connect(BT_Get, &QPushButton::clicked, this, &TSTP_Info::BT_GetClick);
    connect(BT_Set, &QPushButton::clicked, this, &TSTP_Info::BT_SetClick);

    m_binding = AddBinding(tables::StpInfoVars, SVT_SV, StatusPanel);
    m_binding->Request.Timeout = RequestTimeout;
    Guarded(*m_binding, [this, &edits] {
        m_binding->BindCombo(0, Combo_STPVersion);
        for (int i = 0; i < int(std::size(edits)); ++i)
            m_binding->BindFormatted(i + 1, QLatin1String(edits[i].format), {edits[i].edit});
        m_binding->Read();
    });
}

void TSTP_Info::BT_GetClick()
{
    Guarded(*m_binding, [this] { m_binding->Read(); });
}

void TSTP_Info::BT_SetClick()
{
    Guarded(*m_binding, [this] {
        const QString refusal = StpTimerRules::Refusal(ET_Priority->text(), ET_AgingTime->text(),
                                                       ET_HelloTime->text(), ET_ForwardDelay->text());
        if (!refusal.isEmpty()) {
            StatusPanel->setText(refusal);
            return;
        }
        // All six settings; a list of scalars is not read again after a write.
        m_binding->Write(true, true);
    });
}

} // namespace qsr
