/*
 * Checks KxDateTime in both of its forms. The comma-separated text, with or without a UTC offset,
 * must come back unchanged from ToText, and the octet form must read the year high byte first and
 * be rebuilt exactly by ToOctets.
 */
#include "snmp/KxDateTime.h"

#include <gtest/gtest.h>

using namespace qsr;

TEST(DateTime, TextRoundTrips)
{
    // The third text has a negative offset with minutes, so the offset's sign and minutes must
    // survive the round trip too.
    const char *texts[] = {"2008-5-17,13:30:15.0,+8:0", "2008-5-17,13:30:15.2", "1999-12-31,23:59:59.9,-5:30"};
    for (const char *text : texts)
        EXPECT_EQ(KxDateTime(QString::fromLatin1(text)).ToText(), QString::fromLatin1(text));

    const KxDateTime withOffset(QStringLiteral("2008-5-17,13:30:15.0,+8:0"));
    EXPECT_EQ(withOffset.Direction, '+');
    EXPECT_EQ(withOffset.UtcHours, 8);
    const KxDateTime without(QStringLiteral("2008-5-17,13:30:15.2"));
    // Without an offset part the offset hours read as 0, while the tenths after the seconds still
    // parse.
    EXPECT_EQ(without.UtcHours, 0);
    EXPECT_EQ(without.DeciSeconds, 2);
}

TEST(DateTime, OctetsCarryTheYearMostSignificantFirst)
{
    const QByteArray octets = QByteArray::fromHex("07D805110D1E0F002B0800");
    const KxDateTime d = KxDateTime::FromOctets(octets);
    EXPECT_EQ(d.Year, 2008);
    EXPECT_EQ(d.ToText(), "2008-5-17,13:30:15.0,+8:0");
    EXPECT_EQ(d.ToOctets(), octets);
    // A short value reads what is there.
    EXPECT_EQ(KxDateTime::FromOctets(QByteArray::fromHex("07D8")).ToText(), "2008-0-0,0:0:0.0");
}
