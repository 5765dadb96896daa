#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qsr {

// The DateAndTime textual convention: 11 octets, year most significant
// octet first on the wire. Text form "y-m-d,h:m:s.d" with ",+h:m" appended
// when an offset from UTC is present.
class KxDateTime {
public:
    uint16_t Year = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minutes = 0;
    uint8_t Seconds = 0;
    uint8_t DeciSeconds = 0;
    char Direction = '+';
    uint8_t UtcHours = 0;
    uint8_t UtcMinutes = 0;

    // The current local date and time, without deciseconds or offset.
    static KxDateTime Now();
    explicit KxDateTime(const QString &text);
    // Octets as received; missing octets count as 0.
    static KxDateTime FromOctets(const QByteArray &octets);

    QByteArray ToOctets() const;
    QString ToText() const;

private:
    KxDateTime() = default;
};

} // namespace qsr
