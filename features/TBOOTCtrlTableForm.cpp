#include "features/TBOOTCtrlTableForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/TNewBootpCtrlForm.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TBOOTCtrlTableForm> registration("TBOOTCtrlTableForm");

} // namespace

TBOOTCtrlTableForm::TBOOTCtrlTableForm(QWidget *owner) : TDedicatedForm(owner, "BOOTCtrlTableForm", {543, 251})
{
    setWindowTitle(QStringLiteral("DHCP Relay Control Table"));
    ListView1 = NewListView("ListView1");
    Memo1 = NewMemo();
    auto *column = new QVBoxLayout;
    RefreshBtn = AddButton(column, "RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    DeleteBtn = AddButton(column, "DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    AddBtn = AddButton(column, "AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    btnStop = AddButton(column, "btnStop", QStringLiteral("Stop"), [this] { btnStopClick(); });
    CloseBtn = AddButton(column, "CloseBtn", QStringLiteral("Close"), [this] { close(); });
    Arrange(ListView1, column, Memo1);
    ComboBox1 = NewCombo("ComboBox1");
    ComboBox1->hide();

    Editor = new TNewBootpCtrlForm(this);
    AddListBinding(tables::DhcpRelayControlVars, MVT_FMV, ListView1, Memo1, Editor);
    Binding()->BindFormatted(InterfaceVar, QStringLiteral("%s"), {Editor->Edit1});
    Binding()->BindFormatted(ServerVar, QStringLiteral("%s"), {Editor->Edit2});
    Binding()->BindCombo(StatusVar, ComboBox1);

    EnableWhileSelected(DeleteBtn, ListView1);

    Guarded(*Binding(), [this] { Binding()->Read(); });
    DeleteBtn->setEnabled(false);
}

void TBOOTCtrlTableForm::WriteRow(const QString &status)
{
    WriteRowStatus(*Binding(), ComboBox1, status);
}

void TBOOTCtrlTableForm::RefreshBtnClick()
{
    if (!ReadComplete())
        return;
    Binding()->Request.Active = true;
    Guarded(*Binding(), [this] { Binding()->Read(); });
    DeleteBtn->setEnabled(false);
}

void TBOOTCtrlTableForm::btnStopClick()
{
    Binding()->Request.Active = false;
}

void TBOOTCtrlTableForm::DeleteBtnClick()
{
    if (ListView1->selectedItems().isEmpty())
        return;
    if (RefuseWhileBusy())
        return;
    WriteRow(QStringLiteral("destroy"));
    DeleteBtn->setEnabled(false);
}

void TBOOTCtrlTableForm::AddBtnClick()
{
    if (RefuseWhileBusy())
        return;
    Editor->setWindowTitle(QStringLiteral("New DHCP Control: ") + AgentAddressText());
    Editor->exec();
}

bool TBOOTCtrlTableForm::FormCloseQuery()
{
    return !RefuseWhileBusy();
}

} // namespace qsr
