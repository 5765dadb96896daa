/*
 * Editor for a new interface and server pair. Each activation enables and empties both edits. The
 * button labelled Set counts the rows of the owner's pair list whose first column matches the
 * interface name, refuses a fifth server for one interface, checks that the server address reads
 * as IPv4, and then emits PairAccepted before emptying the edits and closing.
 */
#include "features/TNewBootpCtrlForm.h"

#include "binding/ProgramMessage.h"
#include "features/FormBuilder.h"
#include "features/TrustHostAddress.h"
#include "snmp/ValueText.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qsr {

TNewBootpCtrlForm::TNewBootpCtrlForm(QWidget *owner, const QTreeWidget *pairs)
    : TDedicatedForm(owner, "NewBootpCtrlForm", {341, 99}), m_pairs(pairs)
{
    setWindowTitle(QStringLiteral("New DHCP Ctrl Entry"));
    const FormBuilder ui(this);
    QFormLayout *fields = ui.Fields();
    Edit1 = ui.Edit("Edit1");
    Edit2 = ui.Edit("Edit2");
    fields->addRow(QStringLiteral("Interface Name"), Edit1);
    fields->addRow(QStringLiteral("DHCP Server IP"), Edit2);
    auto *column = new QVBoxLayout;
    DeleteBtn = ui.Button(column, "DeleteBtn", QStringLiteral("Set"), [this] { DeleteBtnClick(); });
    BitBtn1 = ui.Button(column, "BitBtn1", QStringLiteral("Close"), [this] { close(); });
    ui.Arrange(fields->parentWidget(), column, nullptr);
}

void TNewBootpCtrlForm::FormActivate()
{
    for (QLineEdit *edit : {Edit1, Edit2}) {
        edit->setEnabled(true);
        edit->clear();
    }
}

void TNewBootpCtrlForm::DeleteBtnClick()
{
    const QList<QTreeWidgetItem *> rows =
        m_pairs->findItems(Edit1->text(), Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (rows.size() >= ServersPerInterface) {
        ShowWarning(this, QStringLiteral("One interface can support four bootp servers at most."));
        return;
    }
    if (!ValueText::Ipv4FromText(Edit2->text())) {
        ShowProgramMessage(this, QLatin1String(TrustHostAddress::Invalid));
        Edit2->setFocus();
        return;
    }
    // The edits are emptied only after the signal, so a receiver connected directly still reads
    // the pair from them.
    emit PairAccepted();
    Edit1->clear();
    Edit2->clear();
    close();
}

} // namespace qsr
