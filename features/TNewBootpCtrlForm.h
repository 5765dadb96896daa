#pragma once

#include "features/TDedicatedForm.h"

class QLineEdit;
class QPushButton;

namespace qsr {

class TBOOTCtrlTableForm;

// "New DHCP Ctrl Entry": adds an interface and server pair. It has no binding
// of its own: its edits are bound to the list window's.
class TNewBootpCtrlForm : public TDedicatedForm {
    Q_OBJECT
public:
    explicit TNewBootpCtrlForm(TBOOTCtrlTableForm *listWindow);

    QLineEdit *Edit1; // interface name
    QLineEdit *Edit2; // server address
    QPushButton *DeleteBtn; // "Set"
    QPushButton *BitBtn1;   // "Close"

    void DeleteBtnClick();

protected:
    void FormActivate() override;

private:
    TBOOTCtrlTableForm *m_listWindow;
};

} // namespace qsr
