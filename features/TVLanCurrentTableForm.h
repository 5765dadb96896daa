#pragma once

#include "features/TDedicatedForm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qsr {

// "VLAN Current Table": the VLANs in force with their ports, read-only, and
// the number of VLANs deleted so far.
class TVLanCurrentTableForm : public TDedicatedForm {
    Q_OBJECT
public:
    explicit TVLanCurrentTableForm(QWidget *owner);

    QTreeWidget *LV_dot1qVlanCurrentEntry;
    QLabel *StaticText1;    // "VLAN Index"
    QLabel *VlanNumDeletes; // "VLAN Delete Numbers"
    QTabWidget *PageControl1;
    TPortUitForm *EgressGrid;
    TPortUitForm *UntaggedGrid;
    QLabel *ST_Count2;
    QPushButton *RefreshBtn;
    QPushButton *SetBtn; // hidden
    QPlainTextEdit *Memo1;

    DiDARURequest2Edits *TableBinding;
    DiDARURequest2Edits *NumDeletesBinding;

    void RefreshBtnClick();
    void SetBtnClick();
    void LV_dot1qVlanCurrentEntryClick(QTreeWidgetItem *row);

private:
    void ClearRow();
};

} // namespace qsr
