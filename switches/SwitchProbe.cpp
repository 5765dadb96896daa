#include "switches/SwitchProbe.h"

#include "catalog/tables/Model.h"
#include "catalog/tables/VariableTables.h"
#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"

#include <QPointer>
#include <QTimer>

namespace qsr {

// The request of one probe. It lives until its answer (or the engine's end)
// comes, also when the probe is cancelled or gone: the engine's callback owns
// it then, and nobody waits for it.
struct SwitchProbe::Exchange {
    DiDARURequest request;
    QPointer<SwitchProbe> probe;
};

QString ProbeOutcome::FamilyWarning() const
{
    const QString subtree = QLatin1String(ProductSubtree);
    const QString &id = identity.sysObjectID;
    if (!Answered() || id == subtree || id.startsWith(subtree + QLatin1Char('.')))
        return {};
    return QStringLiteral("The switch's sysObjectID %1 is not under %2, the %3's subtree: the console may not fit it.")
        .arg(id, subtree, QLatin1String(ModelName));
}

TestRecord ProbeOutcome::Record(const QDateTime &time) const
{
    TestRecord record;
    record.time = time;
    record.ok = Answered();
    record.message = Answered() ? FamilyWarning() : message;
    record.sysName = identity.sysName;
    record.sysDescr = identity.sysDescr;
    record.sysObjectID = identity.sysObjectID;
    return record;
}

SwitchProbe::SwitchProbe(SessionRecords target, QObject *parent) : QObject(parent), m_target(std::move(target)) {}

SwitchProbe::~SwitchProbe()
{
    Cancel();
}

void SwitchProbe::Start()
{
    Cancel();
    auto exchange = std::make_shared<Exchange>();
    exchange->probe = this;
    DiDARURequest &request = exchange->request;
    request.UseParameters(m_target.Device, m_target.Scope, m_target.Security);
    request.Timeout = m_target.Timeout;
    request.Retries = m_target.Retries;
    request.Variables = DiDARUVarList(tables::SwitchIdentityVars.definitions, SVT_SV, 0);
    m_exchange = exchange;
    try {
        request.ReadAsync(
            [exchange](void *, const DiDARUError &error, DiDARUVarList &values) {
                if (!exchange->probe)
                    return;
                ProbeOutcome outcome{error.Code, error.Message, {}};
                if (error.Code == 0)
                    outcome.identity = {values.EntryAt(0).value, values.EntryAt(1).value, values.EntryAt(2).value,
                                        values.EntryAt(3).value};
                exchange->probe->Finish(outcome);
            },
            nullptr, true);
    } catch (const DiDARUException &e) {
        // Nothing was sent (an address that does not resolve, say): the
        // outcome comes as an answer would, from the event loop.
        const ProbeOutcome outcome{e.Code(), e.Message(), {}};
        QTimer::singleShot(0, this, [this, outcome, exchange] {
            if (m_exchange == exchange)
                Finish(outcome);
        });
    }
}

void SwitchProbe::Cancel()
{
    if (m_exchange)
        m_exchange->probe = nullptr;
    m_exchange.reset();
}

void SwitchProbe::Finish(const ProbeOutcome &outcome)
{
    m_exchange.reset();
    emit Finished(outcome);
}

} // namespace qsr
