#pragma once

#include "features/TStaticFilterForm.h"

class QPushButton;
class QTreeWidgetItem;

namespace qsr {

// "Unicast Filter Information": lists, adds and deletes the static unicast
// MAC entries (VLAN, MAC address, the one port the address may go to, status).
class TUnicastFilterInformationForm : public TStaticFilterForm {
    Q_OBJECT
public:
    explicit TUnicastFilterInformationForm(QWidget *owner);

    QPushButton *RefreshBtn;
    QPushButton *DeleteBtn;
    QPushButton *SetBtn; // "Add"

    void DeleteBtnClick();
    void SetBtnClick();

private:
    void LV_dot1qStaticUnicastEntryClick(QTreeWidgetItem *row);
    void ClearInputs() override;
};

} // namespace qsr
