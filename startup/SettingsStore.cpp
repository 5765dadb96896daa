/*
 * Reads a settings file once through PrivateProfile and answers lookups by key path and value
 * name. A key path finds its section with or without a leading backslash.
 */
#include "startup/SettingsStore.h"

#include <QStandardPaths>

namespace qsr {

namespace {

QString withoutLeadingBackslash(const QString &keyPath)
{
    return keyPath.startsWith(QLatin1Char('\\')) ? keyPath.mid(1) : keyPath;
}

} // namespace

SettingsStore::SettingsStore(const QString &fileName) : m_profile(PrivateProfile::FromFile(fileName)) {}

QString SettingsStore::DefaultFileName()
{
    const QString overridden = qEnvironmentVariable(SettingsFileVariable);
    if (!overridden.isEmpty())
        return overridden;
    // With no override, the file lies under the user's generic config location.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Talvara/registry.ini");
}

QString SettingsStore::section(const QString &keyPath) const
{
    const QString bare = withoutLeadingBackslash(keyPath);
    const QString rooted = QLatin1Char('\\') + bare;
    // The bare spelling is preferred, and the rooted one is used only when it alone exists. When
    // neither exists, the bare name comes back and lookups find nothing.
    return m_profile.HasSection(bare) || !m_profile.HasSection(rooted) ? bare : rooted;
}

bool SettingsStore::KeyExists(const QString &keyPath) const
{
    return m_profile.HasSection(section(keyPath));
}

QString SettingsStore::Value(const QString &keyPath, const QString &valueName) const
{
    return m_profile.Value(section(keyPath), valueName).value_or(QString());
}

} // namespace qsr
