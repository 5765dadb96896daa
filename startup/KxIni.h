#pragma once

#include "startup/PrivateProfile.h"

#include <QString>
#include <optional>

namespace qsr {

// Reader of one INI file, the host's device file.
class KxIni {
public:
    explicit KxIni(QString fileName) : FileName(std::move(fileName)) {}

    // The key's value, at most 4095 characters, with leading and trailing blanks
    // and control characters removed; defaultValue unchanged when the file, the
    // section or the key is missing or the value is empty. The file is read at
    // the first call (and again after FileName changed); throws DiDARUException
    // -15 when it cannot be read.
    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;

    // Characters of a value that are read (a buffer of 4096 with its terminating zero).
    static constexpr qsizetype MaxValueLength = 4095;

    QString FileName;

private:
    mutable std::optional<PrivateProfile> m_profile;
    mutable QString m_profileName; // the file m_profile was read from
};

} // namespace qsr
