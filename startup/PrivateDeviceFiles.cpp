/*
 * Writes one address's device file into this object's own temporary directory, then a settings
 * store beside it. That store opens with a MibFile section whose Path names the directory,
 * followed by the console's settings bytes as read. The reader searches only the first section of
 * a name, so the prepended section wins over any MibFile section in the copied bytes.
 */
#include "startup/PrivateDeviceFiles.h"

#include "snmp/BoundedRead.h"
#include "startup/DeviceFile.h"
#include "startup/PrivateFiles.h"
#include "startup/SettingsStore.h"

#include <QDir>

namespace qsr {

PrivateDeviceFiles::PrivateDeviceFiles(QString settingsFile) : m_settingsFile(std::move(settingsFile))
{
}

QString PrivateDeviceFiles::Write(const QString &address, const QByteArray &deviceFile)
{
    // QTemporaryDir makes its directory for its owner alone.
    if (!m_dir.isValid() || address.isEmpty() || address.contains(QLatin1Char('/')))
        return {};
    constexpr qint64 MaxSettingsBytes = 16 << 20;
    const BoundedRead console = ReadBounded(m_settingsFile, MaxSettingsBytes);
    // A missing settings file still gives a store, holding only the MibFile section; any other
    // read failure writes nothing.
    if (console.status != BoundedRead::Ok && console.status != BoundedRead::Missing)
        return {};
    // The first section of a name counts: this one before the console's.
    const QByteArray settings = "[" + QByteArray(MibFileKey) + "]\n" + QByteArray(PathValue) + "=" +
                                QDir(m_dir.path()).absolutePath().toUtf8() + "/\n" + console.bytes;
    const QString settingsPath = m_dir.filePath(QStringLiteral("settings.ini"));
    QString error;
    if (!PrivateFiles::Write(m_dir.filePath(DeviceFile::FileName(address)), deviceFile, &error) ||
        !PrivateFiles::Write(settingsPath, settings, &error))
        return {};
    return settingsPath;
}

} // namespace qsr
