/*
 * Multicast static filter window built on TStaticFilterForm's common list, edits, status combo and
 * grid, adding Refresh, Set, Delete and Add buttons. Set and Delete are enabled by a row click and
 * disabled again by ClearInputs. Add makes two writes: the collected values are kept in
 * m_pendingAdd, the first write sends them without the ports, and when SetDone sees that write
 * succeed the kept values are restored and sent again without the status. Delete is left to the
 * base class.
 */
#include "features/TMulticastFilterInformationForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"
#include "snmp/LeaveOut.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TMulticastFilterInformationForm> registration("TMulticastFilterInformationForm");

// Object names and captions the base class uses when it builds the common controls.
const StaticFilterLayout Layout{
    .formName = "MulticastFilterInformationForm", .size = {659, 449}, .table = tables::MulticastFilterVars,
    .listName = "LV_dot1qStaticMulticastEntry", .vidName = "ED_MulticastVID", .macName = "ED_MACAddress",
    .macCaption = "MAC Address", .statusName = "Status",
    .counterCaption = "Samples", .gridCaption = "Egress Ports", .gridOnPage = true};

// Copies every entry's value in order, so restoreValues can put them back by index.
QStringList valuesOf(const DiDARUVarList &list)
{
    QStringList values;
    for (int i = 0; i < list.Count(); ++i)
        values << list.EntryAt(i).value;
    return values;
}

// values.value(i) yields an empty string past the end of values, so entries beyond it are blanked.
void restoreValues(DiDARUVarList &list, const QStringList &values)
{
    for (int i = 0; i < list.Count(); ++i)
        list.EntryAt(i).value = values.value(i);
}

} // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(QWidget *owner) : TStaticFilterForm(owner, Layout)
{
    const FormBuilder ui(this);
    RefreshBtn = ui.Button(ButtonColumn(), "RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = ui.Button(ButtonColumn(), "SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    btnDelete = ui.Button(ButtonColumn(), "btnDelete", QStringLiteral("Delete"), [this] { btnDeleteClick(); });
    AddBtn = ui.Button(ButtonColumn(), "AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    SetBtn->setEnabled(false);
    btnDelete->setEnabled(false);
    ui.OnRowClick(List(), [this](QTreeWidgetItem *row) { LV_dot1qStaticMulticastEntryClick(row); });
    // This answer handler drives the second stage of an Add.
    Binding()->OnSetDone = [this](DiDARURequest2Controls &, const DiDARUError &outcome) { SetDone(outcome); };
}

void TMulticastFilterInformationForm::ClearInputs()
{
    ClearCommonInputs();
    SetBtn->setEnabled(false);
    btnDelete->setEnabled(false);
    // Index -1 leaves the status combo showing nothing.
    StatusCombo()->setCurrentIndex(-1);
}

void TMulticastFilterInformationForm::LV_dot1qStaticMulticastEntryClick(QTreeWidgetItem *row)
{
    if (!row) {
        ClearInputs();
        return;
    }
    SetBtn->setEnabled(true);
    btnDelete->setEnabled(true);
}

void TMulticastFilterInformationForm::SetBtnClick()
{
    if (RefuseWhileBusy())
        return;
    Guarded(*Binding(), [this] { Binding()->Write(true, true); });
    ClearInputs();
}

void TMulticastFilterInformationForm::AddBtnClick()
{
    // Add needs both the VID and the MAC address; either one empty stops it with a message.
    if (VidEdit()->text().isEmpty() || MacEdit()->text().isEmpty()) {
        ShowProgramMessage(this, QStringLiteral("Some Edit is empty!"));
        return;
    }
    // One Add at a time: the second write belongs to the first one's answer.
    if (RefuseWhileBusy())
        return;
    // The status is set before CollectValues so the first write carries "permanent".
    StatusCombo()->setCurrentIndex(StatusPermanent);
    Guarded(*Binding(), [this] {
        Binding()->CollectValues();
        // The snapshot is taken after collecting and before ports leaves out the ports, so it
        // still holds them for the second write.
        m_pendingAdd = valuesOf(Binding()->Request.Variables);
        const LeaveOut ports(Binding()->Request.Variables, {PortsVar});
        Binding()->Write(false, false);
    });
    // Without this, the answer to a later Set would be taken for this Add's first write and start
    // a second one.
    if (!Binding()->Busy())
        m_pendingAdd.reset(); // nothing was sent
    ClearInputs();
}

void TMulticastFilterInformationForm::SetDone(const DiDARUError &outcome)
{
    // Answers to writes other than an Add's first one find no pending values and are ignored.
    if (!m_pendingAdd)
        return;
    // The pending values are cleared before the second write, so that write's own answer returns
    // at the check above.
    const QStringList values = *std::exchange(m_pendingAdd, std::nullopt);
    if (outcome.Code != 0)
        return; // the binding has shown the failure; the ports could not go without the row
    Guarded(*Binding(), [this, &values] {
        restoreValues(Binding()->Request.Variables, values);
        // The status is not sent again, since the first write already made the row with it.
        const LeaveOut status(Binding()->Request.Variables, {StatusVar});
        Binding()->Write(true, false);
    });
}

void TMulticastFilterInformationForm::btnDeleteClick()
{
    DeleteEntry();
}

} // namespace qsr
