/*
 * Defines the process-wide session parameters and opens the session. It creates the engine,
 * advances and saves the boot count, hands that count to the engine, and then resets the
 * parameters to their defaults.
 */
#include "snmp/SessionParameters.h"

#include "snmp/BootCounter.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpEngine.h"
#include "snmp/SnmpEventProcessor.h"

namespace qsr {

DiDARUDevice SessionDevice;
DiDARUScope SessionScope;
DiDARUSecurity SessionSecurity;
// Until OpenSnmpSession runs, the timeout is 0; opening sets it to 100.
int32_t DefaultRequestTimeout = 0;
int32_t DefaultRequestRetries = 1;
bool SessionBulkWalk = false;

QString BootCounterPath(const QString &directory)
{
    const QString name = QString::fromLatin1(BootCounterFileName);
    if (directory.isEmpty())
        return name;
    QString dir = directory;
    // Backslashes become slashes, and a slash is added only when missing: "a\b" gives
    // "a/b/DiDARU_PP_BootCounter".
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}

void OpenSnmpSession(const QString &directory)
{
    // A second call finds the engine already created, yet still counts another boot and resets the
    // parameters.
    if (SnmpEngine::Create() != 0)
        throw LayerError(LayerCode::CannotCreateSession);

    const QString path = BootCounterPath(directory);
    const QByteArray engineId(LocalEngineId);
    uint32_t boots = 0;
    const BootCounter::Result loaded = BootCounter::Load(path, engineId, boots);
    // A missing entry, or a file that cannot be opened, counts as a first start with boots 0. Any
    // other load failure throws before anything is saved.
    if (loaded != BootCounter::Ok && loaded != BootCounter::NoEntry && loaded != BootCounter::FileNotOpened)
        throw LayerError(LayerCode::BootCounterLoad);
    // The count stops at MaxBoots instead of wrapping, and is saved before the engine uses it.
    if (boots < BootCounter::MaxBoots)
        ++boots;
    if (BootCounter::Save(path, engineId, boots) != BootCounter::Ok)
        throw LayerError(LayerCode::BootCounterSave);
    SnmpEngine::Instance()->MpInit(engineId, boots);

    SessionDevice = DiDARUDevice{QStringLiteral("127.0.0.1"), 161};
    SessionScope = DiDARUScope{};
    // The default is SNMPv1 with community strings: security model 1, level noAuthNoPriv, and
    // neither authentication nor privacy.
    SessionSecurity = DiDARUSecurity{0, QStringLiteral("rdcomm"), QStringLiteral("wrcommx"), 1, 1, {}, {}, {}, 1, 1};
    DefaultRequestTimeout = 100;
    DefaultRequestRetries = 1;
    SnmpEventProcessor::Instance().Enable();
}

} // namespace qsr
