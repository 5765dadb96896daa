#include "features/TNewBootpCtrlForm.h"

#include "binding/ProgramMessage.h"
#include "features/TBOOTCtrlTableForm.h"
#include "features/TrustHostAddress.h"
#include "snmp/ValueText.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qsr {

TNewBootpCtrlForm::TNewBootpCtrlForm(TBOOTCtrlTableForm *listWindow)
    : TDedicatedForm(listWindow, "NewBootpCtrlForm", {341, 99}), m_listWindow(listWindow)
{
    setWindowTitle(QStringLiteral("New DHCP Ctrl Entry"));
    QFormLayout *fields = NewFields();
    Edit1 = NewEdit("Edit1");
    Edit2 = NewEdit("Edit2");
    fields->addRow(QStringLiteral("Interface Name"), Edit1);
    fields->addRow(QStringLiteral("DHCP Server IP"), Edit2);
    auto *column = new QVBoxLayout;
    DeleteBtn = AddButton(column, "DeleteBtn", QStringLiteral("Set"), [this] { DeleteBtnClick(); });
    BitBtn1 = AddButton(column, "BitBtn1", QStringLiteral("Close"), [this] { close(); });
    Arrange(fields->parentWidget(), column, nullptr);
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
        m_listWindow->ListView1->findItems(Edit1->text(), Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (rows.size() >= TBOOTCtrlTableForm::ServersPerInterface) {
        Warn(QStringLiteral("One interface can support four bootp servers at most."));
        return;
    }
    if (!ValueText::Ipv4FromText(Edit2->text())) {
        ShowProgramMessage(this, QLatin1String(TrustHostAddress::Invalid));
        Edit2->setFocus();
        return;
    }
    m_listWindow->WriteRow(QStringLiteral("createAndGo"));
    Edit1->clear();
    Edit2->clear();
    close();
}

} // namespace qsr
