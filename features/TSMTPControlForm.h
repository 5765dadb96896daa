#pragma once

#include "features/TDedicatedForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace qsr {

// "SMTP Control Table": the switch's mail settings, and a test mail sent now
// under a progress window that follows the switch's test state to its result.
// A read follows each write once it is answered; Set waits for the values.
class TSMTPControlForm : public TDedicatedForm {
    Q_OBJECT
public:
    // Entries of the settings list.
    enum Setting { StatusVar, AddressVar, PortVar, SelfAddressVar, SubjectVar, ContentVar, SendTestVar };

    explicit TSMTPControlForm(QWidget *owner);

    QComboBox *CB_Status;
    QLineEdit *Ed_SourceAddress;
    QLineEdit *Ed_SourcePort;
    QLineEdit *Ed_SelfMailAddress;
    QLineEdit *ED_Subject;
    QLineEdit *Ed_Content;
    QComboBox *CB_SendTest;
    QPushButton *Btn_Refresh;
    QPushButton *Btn_Set;
    QPushButton *Button1;
    QStatusBar *StatusBar1;

    void Btn_RefreshClick();
    void Btn_SetClick();

protected:
    void FirstRead() override;
};

} // namespace qsr
