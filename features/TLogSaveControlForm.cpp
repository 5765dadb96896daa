/*
 * Log save settings window: a method combo and a period edit bound to a single-value binding in
 * blocking mode, with results shown in the status panel. The period edit is enabled only while the
 * combo shows the periodic method (index 0), and that is redone after every read as well as on
 * each combo change. Set needs a completed read, a chosen method and, for the periodic method, a
 * filled period; it then writes with the period left out for any other method.
 */
#include "features/TLogSaveControlForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"
#include "snmp/LeaveOut.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TLogSaveControlForm> registration("TLogSaveControlForm");

constexpr int TimeInterval = 0; // the method whose period is set

} // namespace

TLogSaveControlForm::TLogSaveControlForm(QWidget *owner) : TDedicatedForm(owner, "LogSaveControlForm", {434, 136})
{
    setWindowTitle(QStringLiteral("Log Save Control"));
    const FormBuilder ui(this);
    QFormLayout *fields = ui.Fields();
    cbxLogSaveMethod = ui.Combo("cbxLogSaveMethod");
    EdLogSavetimeInterval = ui.Edit("EdLogSavetimeInterval");
    fields->addRow(QStringLiteral("Log Save Method"), cbxLogSaveMethod);
    fields->addRow(QStringLiteral("Log SaveTime\nInterval"), EdLogSavetimeInterval);
    auto *column = new QVBoxLayout;
    btnRefresh = ui.Button(column, "btnRefresh", QStringLiteral("Refresh"), [this] { btnRefreshClick(); });
    btnSet = ui.Button(column, "btnSet", QStringLiteral("Set"), [this] { btnSetClick(); });
    StatusBar1 = ui.StatusBar(&StatusPanel);
    ui.Arrange(fields->parentWidget(), column, StatusBar1);

    AddBinding(tables::LogSaveControlVars, SVT_SV, StatusPanel);
    Binding()->BindCombo(MethodVar, cbxLogSaveMethod);
    Binding()->BindFormatted(IntervalVar, QStringLiteral("%i{n1x65535l5a}"), {EdLogSavetimeInterval});
    Binding()->RequestMode = DiDARURequest2Controls::rmBlocking;

    connect(cbxLogSaveMethod, &QComboBox::currentIndexChanged, this, &TLogSaveControlForm::cbxLogSaveMethodChange);

    Guarded(*Binding(), [this] { Binding()->Read(); });
    // Called directly as well: currentIndexChanged is not emitted when the read leaves the combo's
    // index as it was.
    cbxLogSaveMethodChange();
}

void TLogSaveControlForm::cbxLogSaveMethodChange()
{
    EdLogSavetimeInterval->setEnabled(cbxLogSaveMethod->currentIndex() == TimeInterval);
}

void TLogSaveControlForm::btnRefreshClick()
{
    if (!ReadComplete())
        return;
    Guarded(*Binding(), [this] { Binding()->Read(); });
    cbxLogSaveMethodChange();
}

void TLogSaveControlForm::btnSetClick()
{
    // Set is ignored, like Refresh, until the previous read has completed.
    if (!ReadComplete())
        return;
    const auto refuse = [this](const QString &text, QWidget *control) {
        ShowProgramMessage(this, text);
        control->setFocus();
    };
    const int method = cbxLogSaveMethod->currentIndex();
    // Index -1 means the combo shows no method at all.
    if (method < 0) {
        refuse(QStringLiteral("You should choose Log Save Method."), cbxLogSaveMethod);
        return;
    }
    if (method == TimeInterval && EdLogSavetimeInterval->text().isEmpty()) {
        refuse(QStringLiteral("You should fill in Log Savetime Interval."), EdLogSavetimeInterval);
        return;
    }
    // The third argument makes the leaving out conditional: method 1 leaves the period out, method
    // 0 sends it.
    const LeaveOut leave(Binding()->Request.Variables, {IntervalVar}, method != TimeInterval);
    Guarded(*Binding(), [this] { Binding()->Write(true, true); });
}

} // namespace qsr
