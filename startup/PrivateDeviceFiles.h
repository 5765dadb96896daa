#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace qsr {

// Device files for the programs this process starts, so that their pass
// phrases are on no command line: each is written as <address>.cfg into a
// directory of this process's user alone (mode 0700, files 0600), beside a
// settings store that names that directory as the device files' place
// ("MibFile") and otherwise holds the settings store given. A program
// started with QSR_SETTINGS_FILE set to that store reads the device file as
// the console reads its own. The files are removed with this object.
class PrivateDeviceFiles {
public:
    explicit PrivateDeviceFiles(QString settingsFile);
    PrivateDeviceFiles(const PrivateDeviceFiles &) = delete;
    PrivateDeviceFiles &operator=(const PrivateDeviceFiles &) = delete;

    // Writes the device file of address and the settings store; the settings
    // store's path, or empty when the files could not be written.
    QString Write(const QString &address, const QByteArray &deviceFile);

private:
    QString m_settingsFile;
    QTemporaryDir m_dir;
};

} // namespace qsr
