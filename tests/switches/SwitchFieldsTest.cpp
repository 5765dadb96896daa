/*
 * Checks the field rules of SwitchFields. Problem judges one typed value against one field and
 * returns either a message saying why it is refused or an empty string. Problems judges a whole
 * switch and returns one entry per refused field, checking only the fields its version and
 * security level use. NameProblem refuses a name already in a given list. The tests match one word
 * of each message rather than the whole text, so the wording can change as long as that word
 * stays.
 */
#include "switches/SwitchFields.h"

#include <gtest/gtest.h>

using namespace qsr;
using Field = SwitchFields::Field;

// Each row: a value typed into a field, and a word of the message that
// refuses it (none: taken).
TEST(SwitchFieldsTest, RefusesWhatTheConsoleCouldNotUseAsItIs)
{
    // Each row pairs a field and a value with whether the field is required. The needed flag lets
    // one empty value be refused for a required field and taken for an optional one, as the two
    // empty community rows show.
    struct Row {
        Field field;
        QString value;
        bool needed;
        const char *refusal; // nullptr: taken
    };
    // Rows for one field run from taken to refused, so a failure shows which boundary moved. For
    // example, the 7-character auth password "7chars!" is refused. The 8-character "pässwörd" is
    // taken because all its letters fit Latin-1, while the euro sign does not.
    const Row rows[] = {
        {Field::Address, QStringLiteral("192.0.2.10"), true, nullptr},
        {Field::Address, QStringLiteral("switch-1.example.com"), true, nullptr},
        {Field::Address, QStringLiteral("192.0.2"), true, "not an IPv4 address"},
        {Field::Address, QStringLiteral("192.0.2.256"), true, "not an IPv4 address"},
        {Field::Address, QStringLiteral("2001:db8::1"), true, "IPv4 only"},
        {Field::Address, QStringLiteral("::1"), true, "IPv4 only"},
        {Field::Address, QStringLiteral("-switch"), true, "neither"},
        {Field::Address, QStringLiteral("sw/../x"), true, "neither"},
        {Field::Address, QString(), true, "needed"},
        // The console's command line takes the first of its switches found in a token.
        {Field::ReadCommunity, QStringLiteral("public/W"), true, nullptr},
        {Field::ReadCommunity, QStringLiteral("pub/Ilic"), true, "\"/I\""},
        {Field::WriteCommunity, QStringLiteral("priv/Rate"), false, "\"/R\""},
        {Field::WriteCommunity, QString(), false, nullptr},
        {Field::ReadCommunity, QString(), true, "needed"},
        // The engine sends Latin-1; net-snmp makes no key of fewer than 8 characters.
        {Field::AuthPassword, QStringLiteral("pässwörd"), true, nullptr},
        {Field::AuthPassword, QStringLiteral("pass€word"), true, "Latin-1"},
        {Field::AuthPassword, QStringLiteral("7chars!"), true, "at least 8"},
        {Field::PrivPassword, QStringLiteral("a=b;c\"d'e"), true, nullptr},
        // What the device file cannot keep.
        {Field::PrivPassword, QStringLiteral("secret12 "), true, "begins or ends with a blank"},
        {Field::SecurityName, QStringLiteral(" alice"), true, "begins or ends with a blank"},
        {Field::ContextName, QStringLiteral("ctx\tname"), false, "control character"},
        {Field::SecurityName, QString(33, QLatin1Char('u')), true, "more than 32"},
        {Field::ContextEngineId, QStringLiteral("0x80001F8880AABBCCDD"), false, nullptr},
        {Field::ContextEngineId, QStringLiteral("0x8000"), false, "5 to 32 octets"},
        {Field::ContextEngineId, QStringLiteral("0x80001G8880"), false, "hex digits"},
        {Field::Name, QStringLiteral("   "), true, "blank"},
    };
    for (const Row &row : rows) {
        // SCOPED_TRACE puts the value into any failure message, because several rows share one
        // field and one refusal word.
        SCOPED_TRACE(row.value.toStdString());
        const QString problem = SwitchFields::Problem(row.field, row.value, row.needed);
        // A row with a refusal only needs that word somewhere in the message. A row without one
        // needs an empty message, so any refusal of a good value fails.
        if (row.refusal)
            EXPECT_TRUE(problem.contains(QLatin1String(row.refusal))) << problem.toStdString();
        else
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    }
}

TEST(SwitchFieldsTest, ASwitchNeedsWhatItsVersionAndLevelUse)
{
    // Starts from a switch that passes with only its user name and both pass phrases set. Each
    // later copy differs from it in one respect, so the single problem it gets can be traced to
    // that change.
    SwitchCredentials v3;
    v3.securityName = QStringLiteral("alice");
    v3.authPassword = QStringLiteral("authpass1");
    v3.privPassword = QStringLiteral("privpass1");
    const QString name = QStringLiteral("core"), address = QStringLiteral("192.0.2.1");
    EXPECT_TRUE(SwitchFields::Problems(name, address, v3).empty());

    SwitchCredentials noPrivacy = v3;
    // Level 2 is the level the assertion below calls authNoPriv; at that level the cleared privacy
    // pass phrase is not required.
    noPrivacy.securityLevel = 2;
    noPrivacy.privPassword.clear();
    EXPECT_TRUE(SwitchFields::Problems(name, address, noPrivacy).empty()) << "authNoPriv needs no privacy pass phrase";

    SwitchCredentials missing = v3;
    missing.privPassword.clear();
    // ASSERT_EQ stops the test when the count is wrong, so the next line never indexes an empty
    // vector.
    ASSERT_EQ(SwitchFields::Problems(name, address, missing).size(), 1u);
    EXPECT_EQ(SwitchFields::Problems(name, address, missing)[0].field, Field::PrivPassword);

    SwitchCredentials noProtocol = v3;
    // An auth protocol of 1 is reported against the Version field, not an auth field, as the
    // expected field below shows.
    noProtocol.authProtocol = 1;
    ASSERT_EQ(SwitchFields::Problems(name, address, noProtocol).size(), 1u);
    EXPECT_EQ(SwitchFields::Problems(name, address, noProtocol)[0].field, Field::Version);

    SwitchCredentials v2c = v3; // its user fields are not used, and so not checked
    // Version 1 with a read community set passes even though the 5-character auth password would
    // be refused on its own, because the user fields are skipped.
    v2c.version = 1;
    v2c.readCommunity = QStringLiteral("public");
    v2c.authPassword = QStringLiteral("short");
    EXPECT_TRUE(SwitchFields::Problems(name, address, v2c).empty());

    // "Core " with a trailing blank collides with "core" in the list, so NameProblem returns a
    // message.
    EXPECT_FALSE(SwitchFields::NameProblem(QStringLiteral("Core "), {QStringLiteral("core")}).isEmpty())
        << "names are compared without regard to case and blanks around them";
}
