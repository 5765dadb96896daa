#pragma once

#include "switches/SwitchEntry.h"

#include <QDialog>
#include <memory>

class QDialogButtonBox;
class QPushButton;

namespace qsr {

class CheckedField;
class CredentialsForm;
class ProbeStatus;
class SwitchProbe;
struct ProbeOutcome;

// Adds or edits one switch: its name, address and credentials, each field
// checked as it is typed. "Test" reads the switch's identity with what the
// fields hold, in the background; "Save" tests too, and asks before it keeps
// a switch whose test failed. Values in (the switch, the names other switches
// have); after it is accepted, Entry() holds the switch with its test.
class SwitchEditDialog : public QDialog {
    Q_OBJECT
public:
    SwitchEditDialog(const SwitchEntry &entry, const QStringList &takenNames, QWidget *parent = nullptr);
    ~SwitchEditDialog() override;

    // The switch as the fields give it, with the outcome of its last test here.
    SwitchEntry Entry() const;

    void accept() override; // tests, then keeps the switch
    void reject() override; // cancels a running test first

private:
    void StartTest(bool saving);
    void CancelTest();
    void OnTested(const ProbeOutcome &outcome);
    void SetBusy(bool busy);

    SwitchEntry m_entry;
    QStringList m_takenNames;
    CheckedField *m_name;
    CheckedField *m_address;
    CredentialsForm *m_credentials;
    ProbeStatus *m_status;
    QPushButton *m_test;
    QDialogButtonBox *m_buttons;
    std::unique_ptr<SwitchProbe> m_probe;
    bool m_saving = false; // the running test is the one of "Save"
};

} // namespace qsr
