#pragma once

#include <QByteArray>
#include <QString>

namespace qsr::test {

// The front-panel LED status octets the agent reports: power green, console
// red, port 1 green blinking and blue, port 2 red and white, port 3 black and
// green, then green up to byte 17; bytes 18 and 19 (port 9) 03 and 05; port 10
// 02 and 03.
inline QByteArray FrontPanelLedOctets()
{
    return QByteArray::fromHex("03058304050006030303030303030303030303050203");
}

// snmpd.conf lines for SnmpdAgent: the switch objects the main window and the
// front panel read, with port 9 at 1 Gbit/s and linked, RMON enabled. Port 9's
// state, the RMON state, the save and the reset objects can be written.
inline QString SwitchObjectsConfig()
{
    const QString device = QStringLiteral(".1.3.6.1.4.1.32473.11.63.1.1.2");
    const QString agent = QStringLiteral(".1.3.6.1.4.1.32473.12.1.2");
    return QStringLiteral("override %1.1.1.5.0 octet_str 0x%3\n"
                          "override %1.1.1.6.0 integer 2\n"
                          "override %1.1.1.7.0 integer 0\n"
                          "override -rw %1.2.1.1.5.9 integer 11\n"
                          "override -rw %1.2.1.1.4.9 integer 2\n"
                          "override -rw %1.1.2.16.0 integer 3\n"
                          "override -rw %2.6.0 integer 1\n"
                          "override -rw %2.3.0 integer 4\n")
        .arg(device, agent, QString::fromLatin1(FrontPanelLedOctets().toHex()));
}

} // namespace qsr::test
