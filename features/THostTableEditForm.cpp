/*
 * Builds the host editor dialog: four grid rows of a check box, a caption and an input, with a
 * column of buttons beside them. Each activation resets the controls to an empty entry with the
 * status box checked, the mask box unchecked and the status combo fixed at index 1. Set Checked
 * first asks the writerBusy callback, then checks only the rows whose boxes are checked, and on
 * success emits HostAccepted and closes; the owner does the write. Check All and Clear Checked
 * touch only the address and mask boxes.
 */
#include "features/THostTableEditForm.h"

#include "binding/ProgramMessage.h"
#include "features/FormBuilder.h"
#include "features/TrustHostAddress.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qsr {

THostTableEditForm::THostTableEditForm(QWidget *owner, std::function<bool()> writerBusy)
    : TDedicatedForm(owner, "HostTableEditForm", {499, 185}), m_writerBusy(std::move(writerBusy))
{
    setWindowTitle(QStringLiteral("Host Table Edit"));
    const FormBuilder ui(this);
    auto *main = new QWidget(this);
    auto *rows = new QGridLayout(main);
    rows->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Each call fills the next grid row, with the check box in column 0, the caption in 1 and the
    // input in 2, so the four calls below give rows 0 to 3 and leave row at 4.
    const auto addRow = [&](QCheckBox *&check, const char *name, const QString &caption, QWidget *input) {
        check = new QCheckBox(this);
        check->setObjectName(QLatin1String(name));
        rows->addWidget(check, row, 0);
        rows->addWidget(new QLabel(caption, this), row, 1);
        rows->addWidget(input, row, 2);
        ++row;
    };
    IndexEdit = ui.Edit("IndexEdit");
    IpEdit = ui.Edit("IpEdit");
    StatusComboBox = ui.Combo("StatusComboBox");
    IPSubnetEdit = ui.Edit("IPSubnetEdit");
    addRow(IndexCBox, "IndexCBox", QStringLiteral("Trust Host Index"), IndexEdit);
    addRow(IPCBox, "IPCBox", QStringLiteral("Trust Host IP Address"), IpEdit);
    addRow(StatusCBox, "StatusCBox", QStringLiteral("Trust Host Status"), StatusComboBox);
    addRow(IPnetCBox, "IPnetCBox", QStringLiteral("Trust Host IP Subnet Mask"), IPSubnetEdit);
    // Column 2 takes the spare width, and the stretch on the empty row after the last one (row 4)
    // keeps the four rows packed at the top.
    rows->setColumnStretch(2, 1);
    rows->setRowStretch(row, 1);
    // The index and status rows are always included; the status box and combo cannot be changed by
    // the user, since the status is chosen by the code.
    IndexCBox->setChecked(true);
    StatusCBox->setChecked(true);
    StatusCBox->setEnabled(false);
    StatusComboBox->setEnabled(false);

    auto *column = new QVBoxLayout;
    SetButton = ui.Button(column, "SetButton", QStringLiteral("Set Checked"), [this] { SetButtonClick(); });
    CheckAllButton = ui.Button(column, "CheckAllButton", QStringLiteral("CheckAll"), [this] { CheckAllButtonClick(); });
    ClearButton = ui.Button(column, "ClearButton", QStringLiteral("Clear Checked"), [this] { ClearButtonClick(); });
    CloseButton = ui.Button(column, "CloseButton", QStringLiteral("Close"), [this] { close(); });
    ui.Arrange(main, column, nullptr);
}

void THostTableEditForm::FormActivate()
{
    IpEdit->setEnabled(true);
    for (QCheckBox *box : {IndexCBox, IPCBox, IPnetCBox})
        box->show();
    StatusCBox->setChecked(true);
    IPnetCBox->setChecked(false);
    StatusComboBox->setEnabled(false);
    // The status combo is put back to index 1 on every activation, whatever a write left in it.
    StatusComboBox->setCurrentIndex(1);
    for (QLineEdit *edit : {IpEdit, IndexEdit, IPSubnetEdit})
        edit->clear();
}

void THostTableEditForm::CheckAllButtonClick()
{
    IPCBox->setChecked(true);
    IPnetCBox->setChecked(true);
}

void THostTableEditForm::ClearButtonClick()
{
    IPCBox->setChecked(false);
    IPnetCBox->setChecked(false);
}

void THostTableEditForm::Refuse(const QString &text, QLineEdit *edit)
{
    ShowProgramMessage(this, text);
    // The focus moves only to an enabled edit.
    if (edit->isEnabled())
        edit->setFocus();
}

void THostTableEditForm::SetButtonClick()
{
    // While the owner's binding is busy the click is ignored without any message.
    if (m_writerBusy())
        return;
    // The address is checked only when its box is checked; a non-empty refusal text stops the
    // write and is shown.
    if (IPCBox->isChecked())
        if (const QString refusal = TrustHostAddress::Refusal(IpEdit->text()); !refusal.isEmpty()) {
            Refuse(refusal, IpEdit);
            return;
        }
    // The mask is only checked for being empty, and only when its box is checked.
    if (IPnetCBox->isChecked() && IPSubnetEdit->text().isEmpty()) {
        Refuse(QStringLiteral("you have choosed the Trust Host IP Subnet Mask,it can't be empty"), IPSubnetEdit);
        return;
    }
    // withMask follows the mask box; the owner leaves the mask out of the write when it is false.
    emit HostAccepted(IPnetCBox->isChecked());
    close();
}

} // namespace qsr
