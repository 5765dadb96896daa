/*
 * Shows the bridge-wide spanning-tree settings as one combo and five bounded edits, all bound to a
 * scalar variable list and read when the window opens. "Refresh" reads them again. "Set" passes
 * the four timer-related texts to StpTimerRules and writes all the settings only when no refusal
 * comes back.
 */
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

// 300 hundredths is three seconds per request.
constexpr int RequestTimeout = 300; // hundredths of a second

} // namespace

TSTP_Info::TSTP_Info(QWidget *owner) : TDedicatedForm(owner, "STP_Info", {390, 236})
{
    setWindowTitle(QStringLiteral("Spanning Tree Control : ") + AgentAddressText());
    const FormBuilder ui(this);
    // Fixes the window at the size it has once FormBuilder is made, so it cannot be resized.
    setFixedSize(size());
    QFormLayout *inputs = ui.Fields();
    auto *buttons = new QVBoxLayout;
    BT_Get = ui.Button(buttons, "BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    BT_Set = ui.Button(buttons, "BT_Set", QStringLiteral("Set"), [this] { BT_SetClick(); });

    Combo_STPVersion = ui.Combo("Combo_STPVersion");
    struct Input {
        // A reference to the form's member pointer, so assigning through it in the loop below sets
        // the form's own edit.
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
    // The lambda captures the local edits array by reference, so Guarded must run it before the
    // constructor returns. Variable 0 is the version combo, and variables 1 to 5 follow the edits
    // array; for example ED_TxHoldCount, at index 4, binds to variable 5.
    Guarded(*binding, [this, binding, &edits] {
        binding->BindCombo(0, Combo_STPVersion);
        for (int i = 0; i < int(std::size(edits)); ++i)
            binding->BindFormatted(i + 1, QLatin1String(edits[i].format), {edits[i].edit});
        binding->Read();
    });
}

void TSTP_Info::BT_GetClick()
{
    Guarded(*Binding(), [this] { Binding()->Read(); });
}

void TSTP_Info::BT_SetClick()
{
    Guarded(*Binding(), [this] {
        const QString refusal = StpTimerRules::Refusal(ET_Priority->text(), ET_AgingTime->text(),
                                                       ET_HelloTime->text(), ET_ForwardDelay->text());
        // An empty refusal means the rules hold. Any other text goes to the status label, and
        // nothing is written.
        if (!refusal.isEmpty()) {
            StatusPanel->setText(refusal);
            return;
        }
        // All six settings; a list of scalars is not read again after a write.
        Binding()->Write(true, true);
    });
}

} // namespace qsr
