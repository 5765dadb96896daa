#pragma once

#include "features/TDedicatedForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qsr {

// "Spanning Tree Control": the bridge-wide spanning-tree settings; "Set"
// checks the timers against their rules before it writes them.
class TSTP_Info : public TDedicatedForm {
    Q_OBJECT
public:
    explicit TSTP_Info(QWidget *owner);

    QComboBox *Combo_STPVersion;
    QLineEdit *ET_Priority;
    QLineEdit *ET_AgingTime; // Max Age
    QLineEdit *ET_HelloTime;
    QLineEdit *ET_ForwardDelay;
    QLineEdit *ED_TxHoldCount;
    QPushButton *BT_Get; // "Refresh"
    QPushButton *BT_Set;
    QLabel *StatusPanel;

    void BT_GetClick();
    void BT_SetClick();
};

} // namespace qsr
