#pragma once

#include "features/TDedicatedForm.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qsr {

// "Transparent Bridge Forwarding Table": the learned forwarding database,
// read-only, walked row by row into the list.
class TForwarding_Table : public TDedicatedForm {
    Q_OBJECT
public:
    explicit TForwarding_Table(QWidget *owner);

    QPushButton *BT_Get; // "Refresh"
    QTreeWidget *LV_Forwarding;
    QLabel *StatusPanel;

    void BT_GetClick();
};

} // namespace qsr
