#pragma once

#include "features/TDedicatedForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace qsr {

// "Guest VLAN": the switch's one guest VLAN, its name and ports; sets them and
// asks the switch to delete the guest VLAN.
class TGuestVlanForm : public TDedicatedForm {
    Q_OBJECT
public:
    explicit TGuestVlanForm(QWidget *owner);

    QLineEdit *edtName;
    QComboBox *cbxDel; // hidden
    QLineEdit *Edit1;  // hidden: the name as the name binding read it
    QGroupBox *gbStackingPort;
    TPortUitForm *PortGrid;
    QPushButton *BT_Get;
    QPushButton *SetBtn;
    QPushButton *DelBtn;
    QPushButton *BT_Close;
    QStatusBar *StatusBar1;
    QLabel *StatusPanel; // the first panel of StatusBar1

    DiDARURequest2Edits *SettingsBinding;
    DiDARURequest2Edits *NameBinding;
    DiDARURequest2Edits *DeleteBinding;

    // The guest VLAN name as the last completed read found it.
    const QString &LastReadName() const { return m_lastReadName; }

    void BT_GetClick();
    void SetBtnClick();
    void DelBtnClick();

private:
    void ReadSettings();

    QString m_lastReadName;
};

} // namespace qsr
