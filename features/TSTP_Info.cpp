#include "features/TSTP_Info.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"
#include "features/StpTimerRules.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TSTP_Info> registration("TSTP_Info");

constexpr int RequestTimeout = 300; // hundredths of a second

} // namespace

TSTP_Info::TSTP_Info(QWidget *owner) : TDedicatedForm(owner, "STP_Info", {390, 236})
{
    setWindowTitle(QStringLiteral("Spanning Tree Control : ") + AgentAddressText());
    const FormBuilder ui(this);
    setFixedSize(size());
    QFormLayout *inputs = ui.Fields();
    auto *buttons = new QVBoxLayout;
    BT_Get = ui.Button(buttons, "BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    BT_Set = ui.Button(buttons, "BT_Set", QStringLiteral("Set"), [this] { BT_SetClick(); });

    Combo_STPVersion = ui.Combo("Combo_STPVersion");
    struct Input {
        QLineEdit *&edit;
        const char *name;
        const char *caption;
    };
    const Input edits[] = {
        {ET_Priority, "ET_Priority", "Priority (0-61440)"},
        {ET_AgingTime, "ET_AgingTime", "Max Age (600-4000)"},
        {ET_HelloTime, "ET_HelloTime", "Hello Time(100-1000)"},
        {ET_ForwardDelay, "ET_ForwardDelay", "Forward Delay(400-3000)"},
        {ED_TxHoldCount, "ED_TxHoldCount", "TX Hold Count (1-10)"},
    };
    inputs->addRow(QStringLiteral("STP Version"), Combo_STPVersion);
    for (const Input &input : edits) {
        input.edit = ui.Edit(input.name);
        inputs->addRow(QLatin1String(input.caption), input.edit);
    }
    inputs->addRow(new QLabel(QStringLiteral("Notes : 2*(Forward Delay - 100) >= Max Age"), this));
    inputs->addRow(new QLabel(QStringLiteral("Max Age>= 2*(Hello Time + 100)"), this));
    ui.Arrange(inputs->parentWidget(), buttons, ui.StatusBar(&StatusPanel));

    DiDARURequest2Edits *binding = AddBinding(tables::StpInfoVars, SVT_SV, StatusPanel);
    binding->Request.Timeout = RequestTimeout;
    Guarded(*binding, [this, binding, &edits] {
        binding->BindCombo(0, Combo_STPVersion);
        // Each in the range its label gives, the focus moving on once it is typed.
        for (int i = 0; i < int(std::size(edits)); ++i)
            binding->BindFormatted(i + 1, NumberFormat(tables::StpInfoVars, i + 1, true), {edits[i].edit});
    });
    binding->EnableWhenRead(BT_Set);
    ApplyOnEnter({BT_Set});
}

void TSTP_Info::FirstRead()
{
    BT_GetClick();
}

void TSTP_Info::BT_GetClick()
{
    Read(*Binding());
}

void TSTP_Info::BT_SetClick()
{
    QString refusal;
    if (!Guarded(*Binding(), [&] {
            refusal = StpTimerRules::Refusal(ET_Priority->text(), ET_AgingTime->text(), ET_HelloTime->text(),
                                             ET_ForwardDelay->text());
        }))
        return;
    if (!refusal.isEmpty()) {
        StatusPanel->setText(refusal);
        return;
    }
    // All six settings; a list of scalars is not read again after a write.
    Write(*Binding(), [this] { Binding()->Write(true, true); });
}

} // namespace qsr
