#pragma once

#include "features/TDedicatedForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace qsr {

// "SMTP Control Table": the switch's mail settings, and a test mail sent now
// under a progress window. Reads follow the writes they come after.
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

private:
    // Writes the settings shown (those not marked invalid); a failure goes to
    // the status bar.
    void WriteSettings();
    // Reads the settings once the writes under way are answered.
    void ReadAfterWrites();

    int m_writes = 0; // writes sent and not yet answered
    bool m_readAfterWrites = false;
};

} // namespace qsr
