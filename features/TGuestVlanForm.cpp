/*
 * Builds the Guest VLAN window over three bindings. SettingsBinding holds the name and port bits
 * and reads and writes them blocking. NameBinding reads only the name, asynchronously, into a
 * hidden edit. DeleteBinding writes a hidden combo, blocking. m_lastReadName records the name of
 * the last completed read, and Set compares the edited name against it to decide whether to send
 * the name.
 */
#include "features/TGuestVlanForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"
#include "features/TPortUitForm.h"
#include "snmp/LeaveOut.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TGuestVlanForm> registration("TGuestVlanForm");

// 300 hundredths gives every binding a 3-second timeout.
constexpr int RequestTimeout = 300; // hundredths of a second
// The hidden combo's option index written by Delete.
constexpr int DeleteStart = 1;      // position of "start" in the delete list
// Positions of the name and port entries in the settings lists.
enum Var { Name, Ports };

} // namespace

TGuestVlanForm::TGuestVlanForm(QWidget *owner) : TDedicatedForm(owner, "GuestVlanForm", {653, 285})
{
    setWindowTitle(QStringLiteral("Guest VLAN"));
    const FormBuilder ui(this);
    edtName = ui.Edit("edtName");
    cbxDel = ui.Combo("cbxDel");
    cbxDel->hide();
    Edit1 = ui.Edit("Edit1");
    // Placeholder text shown until NameBinding's read fills the hidden edit.
    Edit1->setText(QStringLiteral("Guest Vlan Name"));
    Edit1->hide();
    auto *strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("Name"), this));
    strip->addWidget(edtName, 1);
    gbStackingPort = new QGroupBox(QStringLiteral("Port"), this);
    gbStackingPort->setObjectName(QStringLiteral("gbStackingPort"));
    // The group needs a layout of its own, because AddGrid adds the scroll box only to a parent
    // that has one.
    new QVBoxLayout(gbStackingPort);
    PortGrid = AddGrid(gbStackingPort);
    auto *main = new QWidget(this);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(strip);
    mainLayout->addWidget(gbStackingPort, 1);

    auto *buttons = new QVBoxLayout;
    BT_Get = ui.Button(buttons, "BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    SetBtn = ui.Button(buttons, "SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    DelBtn = ui.Button(buttons, "DelBtn", QStringLiteral("Delete"), [this] { DelBtnClick(); });
    BT_Close = ui.Button(buttons, "BT_Close", QStringLiteral("Close"), [this] { close(); });
    StatusBar1 = ui.StatusBar(&StatusPanel);
    ui.Arrange(main, buttons, StatusBar1);

    // FormCreate
    SettingsBinding = AddBinding(tables::GuestVlanVars, SVT_SV, StatusPanel);
    NameBinding = AddBinding(tables::GuestVlanNameVars, SVT_SV, StatusPanel);
    DeleteBinding = AddBinding(tables::GuestVlanDeleteVars, SVT_SV, StatusPanel);
    // Only a successful asynchronous read replaces the recorded name; a failed one keeps the
    // previous value.
    NameBinding->OnGetDone = [this](DiDARURequest2Controls &binding, const DiDARUError &outcome) {
        if (outcome.Code == 0)
            m_lastReadName = binding.Request.Variables.EntryAt(Name).value;
    };
    Guarded(StatusPanel, [&] {
        SettingsBinding->BindBits(Ports, TPortUitForm::PositionText(), PortGrid->CheckBoxes());
        SettingsBinding->BindFormatted(Name, QStringLiteral("%s"), {edtName});
        NameBinding->BindFormatted(Name, QStringLiteral("%s"), {Edit1});
        SettingsBinding->RequestMode = DiDARURequest2Controls::rmBlocking;
        DeleteBinding->RequestMode = DiDARURequest2Controls::rmBlocking;
        DeleteBinding->BindCombo(0, cbxDel);
        for (DiDARURequest2Edits *binding : Bindings())
            binding->Request.Timeout = RequestTimeout;
        // Reads the settings blocking first, then starts the name read.
        ReadSettings();
        NameBinding->Read();
    });
}

void TGuestVlanForm::ReadSettings()
{
    SettingsBinding->Read();
    // Runs after the blocking read returns, so it records what the switch held at that moment.
    m_lastReadName = SettingsBinding->Request.Variables.EntryAt(Name).value;
}

void TGuestVlanForm::BT_GetClick()
{
    // Refuses while SettingsBinding, the first binding, is busy.
    if (!ReadComplete())
        return;
    Guarded(StatusPanel, [&] {
        ReadSettings();
        NameBinding->Read();
    });
    // The delete read is skipped while an earlier delete read or write is still running.
    if (!DeleteBinding->Busy())
        Guarded(StatusPanel, [&] { DeleteBinding->Read(); });
}

// The name is sent only when it differs from what the switch held at the last
// completed read; the hidden copy of the asynchronous read may be older.
void TGuestVlanForm::SetBtnClick()
{
    if (!ReadComplete())
        return;
    {
        // An empty recorded name never counts as unchanged, so the name is then always sent.
        const bool unchanged = !m_lastReadName.isEmpty() && edtName->text() == m_lastReadName;
        // The braces end name before the reread below.
        const LeaveOut name(SettingsBinding->Request.Variables, {Name}, unchanged);
        Guarded(StatusPanel, [&] { SettingsBinding->Write(true, true); });
    }
    BT_GetClick();
}

void TGuestVlanForm::DelBtnClick()
{
    if (!DeleteBinding->Busy()) {
        // Picks the option at DeleteStart, the "start" label, before the blocking write.
        cbxDel->setCurrentIndex(DeleteStart);
        Guarded(StatusPanel, [&] { DeleteBinding->Write(true, true); });
    }
    // Runs whether or not the delete was written, so the window shows the switch's current state.
    BT_GetClick();
}

} // namespace qsr
