#pragma once

#include "switches/AddressRange.h"
#include "switches/SwitchEntry.h"
#include "switches/SwitchProbe.h"

#include <QObject>
#include <memory>
#include <vector>

namespace qsr {

// A find: asks every address of a range for its identity with the same
// credentials, at most a given number of requests at a time, each with the
// console's time-out and retries. With at least as many requests allowed as
// the range has addresses, the whole find takes one request's time-out and
// retries, never one time-out after another.
class SwitchScan : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultInFlight = 256;

    SwitchScan(const AddressRange &range, SwitchCredentials credentials, int maxInFlight = DefaultInFlight,
               QObject *parent = nullptr);
    ~SwitchScan() override;

    void Start();
    // Drops the requests still out and starts no more; Finished follows at once.
    void Cancel();

    int Total() const { return m_range.Count(); }
    int Done() const { return m_done; }
    int InFlight() const { return int(m_probes.size()); }
    int PeakInFlight() const { return m_peakInFlight; }

signals:
    // An agent that answered, with its identity or with the console's error
    // text (an unknown user name, say). Addresses that stay silent are not
    // reported.
    void Answered(const QString &address, const qsr::ProbeOutcome &outcome);
    void Progress(int done, int total);
    void Finished();

private:
    void StartNext();
    void OnFinished(SwitchProbe *probe, const QString &address, const ProbeOutcome &outcome);

    AddressRange m_range;
    SwitchCredentials m_credentials;
    int m_maxInFlight;
    int m_next = 0;
    int m_done = 0;
    int m_peakInFlight = 0;
    bool m_finished = false;
    std::vector<std::unique_ptr<SwitchProbe>> m_probes;
};

} // namespace qsr
