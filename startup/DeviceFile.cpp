/*
 * Writes a switch's device file from the session records. Each value is checked first, and the
 * writer stops at the first value the file could not keep.
 */
#include "startup/DeviceFile.h"

#include "startup/KxIni.h"
#include "startup/ProfileWriter.h"

namespace qsr {

QString DeviceFile::ValueProblem(const QString &value)
{
    // Values are read back truncated to KxIni::MaxValueLength, so longer ones are refused before
    // the ProfileWriter checks run.
    if (value.size() > KxIni::MaxValueLength)
        return QStringLiteral("is longer than %1 characters").arg(KxIni::MaxValueLength);
    return ProfileWriter::ValueProblem(value);
}

QByteArray DeviceFile::Text(const SessionRecords &records, QString *problem)
{
    const DiDARUSecurity &security = records.Security;
    const auto number = [](int32_t n) { return QString::number(n); };
    // The level and the protocols go through FileCode, so a session code of 1 is written as 0.
    const std::pair<const char *, QString> values[] = {
        {AgentPortKey, number(records.Device.Port)},
        {VersionKey, number(security.Version)},
        {SecurityModelKey, number(security.SecurityModel)},
        {SecurityLevelKey, number(FileCode(security.SecurityLevel))},
        {SecurityNameKey, security.SecurityName},
        {AuthProtocolKey, number(FileCode(security.AuthProtocol))},
        {PrivProtocolKey, number(FileCode(security.PrivProtocol))},
        {AuthPasswordKey, security.AuthPassword},
        {PrivPasswordKey, security.PrivPassword},
        {ContextNameKey, records.Scope.ContextName},
        {ContextEngineIdKey, records.Scope.ContextEngineID},
        {BulkWalkKey, number(records.BulkWalk ? 1 : 0)},
        {TimeoutKey, number(records.Timeout)},
        {RetriesKey, number(records.Retries)},
    };
    ProfileWriter writer;
    writer.AddSection(QLatin1String(Section));
    for (const auto &[key, value] : values) {
        // The problem text names the key, for example "AuthPassword is longer than 4095
        // characters", and the array comes back empty. problem is written only on this path.
        if (const QString why = ValueProblem(value); !why.isEmpty()) {
            *problem = QStringLiteral("%1 %2").arg(QLatin1String(key), why);
            return {};
        }
        writer.Add(QLatin1String(key), value);
    }
    return writer.Text();
}

} // namespace qsr
