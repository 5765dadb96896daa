/*
 * Probes the addresses of a range in order, keeping at most m_maxInFlight probes alive; each
 * finished probe is removed and reported, and its place is refilled through Start. m_finished
 * guards Finished, so it is emitted once, whether the last answer, an empty range or Cancel comes
 * first.
 */
#include "switches/SwitchScan.h"

#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpEngine.h"

#include <algorithm>

namespace qsr {

namespace {

bool silent(const ProbeOutcome &outcome)
{
    // Only a time-out counts as silence; an error answer, such as an unknown user name, is still
    // reported.
    return outcome.code == TranslateStatus(EngineStatus::Timeout).first;
}

} // namespace

// Clamped to at least 1, so Start can always send.
SwitchScan::SwitchScan(const AddressRange &range, SwitchCredentials credentials, int maxInFlight, QObject *parent)
    : QObject(parent), m_range(range), m_credentials(std::move(credentials)), m_maxInFlight(std::max(1, maxInFlight))
{
}

SwitchScan::~SwitchScan() = default;

void SwitchScan::Start()
{
    while (!m_finished && m_next < Total() && InFlight() < m_maxInFlight)
        StartNext();
    // An empty range never reaches OnFinished, so it finishes here.
    if (Total() == 0 && !m_finished) {
        m_finished = true;
        emit Finished();
    }
}

void SwitchScan::StartNext()
{
    const QString address = m_range.At(m_next++);
    auto probe = std::make_unique<SwitchProbe>(m_credentials.Session(address));
    SwitchProbe *p = probe.get();
    connect(p, &SwitchProbe::Finished, this,
            [this, p, address](const ProbeOutcome &outcome) { OnFinished(p, address, outcome); });
    m_probes.push_back(std::move(probe));
    m_peakInFlight = std::max(m_peakInFlight, InFlight());
    p->Start();
}

void SwitchScan::OnFinished(SwitchProbe *probe, const QString &address, const ProbeOutcome &outcome)
{
    // The probe goes once its signal is handled.
    const auto at = std::find_if(m_probes.begin(), m_probes.end(), [probe](const auto &p) { return p.get() == probe; });
    std::unique_ptr<SwitchProbe> finished = std::move(*at);
    m_probes.erase(at);
    // The probe is still emitting its signal, so it is deleted later.
    finished.release()->deleteLater();

    ++m_done;
    if (!silent(outcome))
        emit Answered(address, outcome);
    emit Progress(m_done, Total());
    if (m_finished)
        return;
    Start();
    if (m_probes.empty() && m_next >= Total()) {
        m_finished = true;
        emit Finished();
    }
}

void SwitchScan::Cancel()
{
    m_probes.clear(); // each cancels its request
    if (!m_finished) {
        m_finished = true;
        emit Finished();
    }
}

} // namespace qsr
