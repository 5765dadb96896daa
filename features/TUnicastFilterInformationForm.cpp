/*
 * Builds the unicast static filter page on TStaticFilterForm's shared layout and adds Refresh,
 * Delete and Add buttons to its button column. Clicking a list row copies the row's VID and MAC
 * into the edits, locks them and enables Delete. Clicking away from any row resets the inputs. Add
 * checks the port count, that both edits are filled and the status before writing the row status.
 * Delete checks the two edits, then hands off to DeleteEntry.
 */
#include "features/TUnicastFilterInformationForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TUnicastFilterInformationForm> registration("TUnicastFilterInformationForm");

const StaticFilterLayout Layout{
    .formName = "UnicastFilterInformationForm", .size = {695, 479}, .table = tables::UnicastFilterVars,
    .listName = "LV_dot1qStaticUnicastEntry", .vidName = "ED_UnicastVID", .macName = "UnicastAddress",
    .macCaption = "MAC  Address", .statusName = "UStatus",
    .counterCaption = "", .gridCaption = "Allow To Go To Port", .gridOnPage = false};

} // namespace

TUnicastFilterInformationForm::TUnicastFilterInformationForm(QWidget *owner) : TStaticFilterForm(owner, Layout)
{
    const FormBuilder ui(this);
    RefreshBtn = ui.Button(ButtonColumn(), "RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    DeleteBtn = ui.Button(ButtonColumn(), "DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    SetBtn = ui.Button(ButtonColumn(), "SetBtn", QStringLiteral("Add"), [this] { SetBtnClick(); });
    // Nothing is selected when the form opens, so Delete waits for a row click to enable it.
    DeleteBtn->setEnabled(false);
    ui.OnRowClick(List(), [this](QTreeWidgetItem *row) { LV_dot1qStaticUnicastEntryClick(row); });
}

// Undoes what a row click did: both key edits become editable again so a new entry can be typed,
// Add is on and Delete is off.
void TUnicastFilterInformationForm::ClearInputs()
{
    ClearCommonInputs();
    for (QLineEdit *edit : {VidEdit(), MacEdit()}) {
        edit->setEnabled(true);
        edit->setReadOnly(false);
    }
    SetBtn->setEnabled(true);
    DeleteBtn->setEnabled(false);
}

void TUnicastFilterInformationForm::LV_dot1qStaticUnicastEntryClick(QTreeWidgetItem *row)
{
    // A null row means the click landed off any entry, which resets the form to entry mode.
    if (!row) {
        ClearInputs();
        return;
    }
    VidEdit()->setText(row->text(VidVar));
    MacEdit()->setText(row->text(MacVar));
    DeleteBtn->setEnabled(true);
    // Read-only key edits keep the VID and MAC of the clicked row until ClearInputs unlocks them.
    VidEdit()->setReadOnly(true);
    MacEdit()->setReadOnly(true);
}

void TUnicastFilterInformationForm::SetBtnClick()
{
    // At most one port may be checked: two or more are refused, while zero passes this check.
    if (CheckedPorts() >= 2) {
        ShowProgramMessage(this, QStringLiteral("Allow To Go To Port just for one Port."));
        return;
    }
    if (VidEdit()->text().isEmpty() || MacEdit()->text().isEmpty()) {
        ShowWarning(this, QStringLiteral("Please fill the empty."));
        return;
    }
    // The combo text is compared exactly, so only the item spelled "permanent" passes.
    if (StatusCombo()->currentText() != QLatin1String("permanent")) {
        ShowWarning(this, QStringLiteral("Status must be Permanent."));
        return;
    }
    if (RefuseWhileBusy())
        return;
    // The instance is VID.MAC.receive port: the port of the selected row, 0 without one.
    Guarded(Memo(), [this] { WriteRowStatus(*Binding(), StatusCombo(), QStringLiteral("permanent")); });
    // The inputs are reset after the write, returning the form to entry mode with Delete off.
    ClearInputs();
}

void TUnicastFilterInformationForm::DeleteBtnClick()
{
    // A row click fills both edits, so an empty one means no entry is chosen.
    if (VidEdit()->text().isEmpty() || MacEdit()->text().isEmpty()) {
        ShowWarning(this, QStringLiteral("Please select which entry you want to delete."));
        return;
    }
    DeleteEntry();
}

} // namespace qsr
