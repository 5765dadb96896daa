#pragma once

#include "features/TDedicatedForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qsr {

// "VLAN Static": lists the static 802.1Q VLAN table, and creates, changes and
// deletes VLANs with their member ports on port grids.
class TVlanStaticForm : public TDedicatedForm {
    Q_OBJECT
public:
    explicit TVlanStaticForm(QWidget *owner);

    QTreeWidget *LV_dot1qVlanStaticEntry;
    QLineEdit *ED_VLANID;
    QComboBox *Status;
    QLineEdit *ED_VLANName;
    QLineEdit *NextFreeLocalVlanIndex;
    QTabWidget *PageControl1;
    TPortUitForm *EgressGrid;
    TPortUitForm *TaggedGrid;
    TPortUitForm *UntaggedGrid;
    QLabel *ST_Count2;
    QPushButton *RefreshBtn;
    QPushButton *SetBtn;
    QPushButton *AddBtn;
    QPushButton *DeleteBtn;
    QPlainTextEdit *Memo1;

    DiDARURequest2Edits *TableBinding;
    DiDARURequest2Edits *IndexBinding;

    void RefreshBtnClick();
    void SetBtnClick();
    void AddBtnClick();
    void DeleteBtnClick();
    void LV_dot1qVlanStaticEntryClick(QTreeWidgetItem *row);

private:
    void ClearInputs();
    // Set and Delete for a selected row, Add otherwise.
    void EnableButtons(bool rowSelected);
    // Writes the row of the inputs with a row status (its label).
    void WriteRow(const QString &status);
};

} // namespace qsr
