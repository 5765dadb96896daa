#pragma once

#include "startup/StartupParameters.h"
#include "switches/SwitchEntry.h"

#include <QObject>
#include <QString>
#include <memory>

namespace qsr {

// What a switch says about itself (SwitchIdentityVars), as value texts.
struct SwitchIdentity {
    QString sysDescr;
    QString sysObjectID;
    QString sysUpTime;
    QString sysName;
};

// The outcome of reading a switch's identity.
struct ProbeOutcome {
    int code = 0;    // the console's program code, 0 for an answer
    QString message; // the console's own text of the code ("Ok" for an answer)
    SwitchIdentity identity;

    bool Answered() const { return code == 0; }
    // A warning for an answer from outside the console's switch family
    // (its sysObjectID is not under the product subtree); empty otherwise.
    QString FamilyWarning() const;
    // The outcome as a switch's last test at that time.
    TestRecord Record(const QDateTime &time) const;
};

// Reads sysDescr, sysObjectID, sysUpTime and sysName of one switch in the
// background, with parameters of its own (not the session's, the time-out
// and retries among them), through the console's request engine, and so with
// the console's error texts. The answer comes through the SNMP event
// pump.
class SwitchProbe : public QObject {
    Q_OBJECT
public:
    explicit SwitchProbe(SessionRecords target, QObject *parent = nullptr);
    ~SwitchProbe() override;

    // Sends the request; Finished follows exactly once (also for a failure
    // before anything is sent) unless Cancel comes first.
    void Start();
    // Forgets the request: no Finished follows, and an answer that still
    // comes is dropped.
    void Cancel();
    bool Running() const { return bool(m_exchange); }

signals:
    void Finished(const qsr::ProbeOutcome &outcome);

private:
    struct Exchange;
    void Finish(const ProbeOutcome &outcome);

    SessionRecords m_target;
    std::shared_ptr<Exchange> m_exchange;
};

} // namespace qsr
