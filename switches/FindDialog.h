#pragma once

#include "switches/SwitchEntry.h"

#include <QDialog>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace qsr {

class CheckedField;
class CredentialsForm;
class SwitchScan;
struct ProbeOutcome;

// "Find switches": asks every address of a range with the chosen credentials,
// a bounded number of requests at a time, with a progress bar and Cancel, and
// lists the agents that answer with their sysName, sysObjectID and sysDescr
// (and those that answer with an error, unchecked). "Add" hands the checked
// ones out as new switches through SwitchesChosen.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(const SwitchCredentials &credentials, QWidget *parent = nullptr);
    ~FindDialog() override;

    void reject() override; // cancels a running find first

signals:
    void SwitchesChosen(const std::vector<qsr::SwitchEntry> &entries);

private:
    void StartFind();
    void StopFind(const QString &status);
    void OnAnswered(const QString &address, const ProbeOutcome &outcome);
    void AddChecked();

    CheckedField *m_range;
    CredentialsForm *m_credentials;
    QSpinBox *m_inFlight;
    QPushButton *m_find;
    QPushButton *m_cancel;
    QPushButton *m_add;
    QProgressBar *m_progress;
    QLabel *m_status;
    QTreeWidget *m_found;
    std::unique_ptr<SwitchScan> m_scan;
    SwitchCredentials m_scanned; // the credentials of the last find
    std::vector<SwitchEntry> m_candidates; // per row of m_found
};

} // namespace qsr
