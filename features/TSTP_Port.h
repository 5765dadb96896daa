#pragma once

#include "features/TDedicatedForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qsr {

// "STP Port Table": the ports' spanning-tree settings, edited one port at a
// time. Its binding blocks: a write and the read after it are done when
// "Set" returns.
class TSTP_Port : public TDedicatedForm {
    Q_OBJECT
public:
    explicit TSTP_Port(QWidget *owner);

    QTreeWidget *LV_STP_Port;
    QLineEdit *ET_Priority;
    QLineEdit *ET_PathCost;
    QComboBox *Combo_Status; // the port's "State   "
    QComboBox *Combo_Migration;
    QComboBox *Combo_Edge;
    QComboBox *Combo_P2P;
    QPushButton *BT_Get; // "Refresh"
    QPushButton *BT_Set;
    QLabel *StatusPanel;

    void BT_GetClick();
    // Writes the selected port, reads the list again and puts the focus mark
    // on the row at the clicked row's position, when the list still has one.
    void BT_SetClick();
    void LV_STP_PortClick(QTreeWidgetItem *row);

private:
    int m_selectedRow = 0; // position of the row last clicked
};

} // namespace qsr
