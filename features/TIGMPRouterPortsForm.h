#pragma once

#include "features/TDedicatedForm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qsr {

// "IGMP Snooping Router Ports": per VLAN the static and the learned router
// ports, and changes to the static ones. Refresh and Set are refused while
// the binding is busy.
class TIGMPRouterPortsForm : public TDedicatedForm {
    Q_OBJECT
public:
    explicit TIGMPRouterPortsForm(QWidget *owner);

    QTreeWidget *ListView1;
    QLabel *stVlanID;
    QLabel *stVlanName;
    QTabWidget *PageControl1;
    TPortUitForm *StaticGrid;
    TPortUitForm *DynamicGrid;
    QPushButton *btnGet;
    QPushButton *btnSet;
    QPushButton *btnStop;
    QPushButton *btnClose;
    QPlainTextEdit *Memo1;



    void btnGetClick();
    void btnSetClick();
    void btnStopClick();
    void ListView1Click(QTreeWidgetItem *row);
    void done(int result) override;

private:
    // The binding's OnGetDone.
    void GetDone();
    void Clear();
};

} // namespace qsr
