/*
 * Checks KxIni, which reads one value by section and key from a text file, and SettingsStore,
 * which reads keys and values from a registry-like ini file. The table test fixes the reading
 * rules: names match in any case and with padding, control characters and blanks are trimmed from
 * the value's ends, enclosing quotes are dropped, values are cut at 4095 characters, and an 8-bit
 * byte such as \xe9 reads as é. Other tests cover missing files, which give defaults, and
 * unreadable files, which raise error -15. They also check that a file is read once per name and
 * how the settings file is located.
 */
#include "startup/KxIni.h"
#include "startup/SettingsStore.h"
#include "snmp/ErrorCatalog.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qsr;

namespace {

TEST(KxIni, ReadsLikeThePrivateProfileReader)
{
    struct Case {
        const char *what;
        QByteArray content;
        const char *section;
        const char *key;
        const char *defaultValue;
        QString expected;
    };
    // 4094 x's, a blank, y and ten z's make 4106 characters; the cut to 4095 leaves the x's and
    // the blank, trimming removes the blank, and the result is 4094 x's.
    const QByteArray longValue = QByteArray(4094, 'x') + " y" + QByteArray(10, 'z');
    const Case cases[] = {
        {"blanks around the value", "[Program Information]\nAgentPort=   161   \n", "Program Information",
         "AgentPort", "", "161"},
        {"names in any case, padded", "  [ program INFORMATION ]  \r\n  agentport  =161\r\n", "Program Information",
         "AgentPort", "", "161"},
        {"control characters around the value", "[S]\nK=\x01\x02 161\x07\t\x1f\n", "S", "K", "", "161"},
        {"blanks inside the value stay", "[S]\nK= a  b \n", "S", "K", "", "a  b"},
        {"only control characters: empty, not the default", "[S]\nK=\x01\x02\n", "S", "K", "dflt", ""},
        {"empty value gives the default", "[S]\nK=\n", "S", "K", "dflt", "dflt"},
        {"missing key gives the default", "[S]\nK=1\n", "S", "Other", "dflt", "dflt"},
        {"missing key with empty default", "[S]\nK=1\n", "S", "Other", "", ""},
        {"missing section", "[S]\nK=1\n", "T", "K", "dflt", "dflt"},
        {"lines before any section belong to none", "K=1\n[S]\n", "S", "K", "dflt", "dflt"},
        {"first key of a name wins", "[S]\nK=1\nk=2\n", "S", "K", "", "1"},
        {"only the first section of a name is searched", "[S]\nA=1\n[s]\nK=2\n", "S", "K", "dflt", "dflt"},
        {"enclosing quotes are dropped", "[S]\nK=' x '\n", "S", "K", "", "x"},
        {"an unmatched quote stays", "[S]\nK=\"abc\n", "S", "K", "", "\"abc"},
        {"at most 4095 characters, cut before trimming", "[S]\nK=" + longValue + "\n", "S", "K", "",
         QString(4094, QLatin1Char('x'))},
        {"8-bit text that is not UTF-8", "[S]\nK=caf\xe9\n", "S", "K", "", QStringLiteral("caf\u00e9")},
        {"UTF-8 text", "[S]\nK=caf\xc3\xa9\n", "S", "K", "", QStringLiteral("caf\u00e9")},
    };
    test::TempDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rewrites the same file and opens a new KxIni, since one KxIni keeps what it
        // has read for a file name.
        const KxIni ini(dir.write(QStringLiteral("device.cfg"), c.content));
        EXPECT_EQ(ini.ReadString(QLatin1String(c.section), QLatin1String(c.key), QLatin1String(c.defaultValue)),
                  c.expected);
    }
}

TEST(KxIni, MissingFileGivesTheDefault)
{
    test::TempDir dir;
    // The file is never created; a missing file is not an error, unlike an unreadable one.
    const KxIni ini(dir.file(QStringLiteral("10.1.1.1.cfg")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Program Information"), QStringLiteral("AgentPort"), QStringLiteral("7")),
              "7");
}

TEST(SettingsStore, KeysOpenWhenTheirSectionExists)
{
    test::TempDir dir;
    const SettingsStore store(dir.write(QStringLiteral("registry.ini"),
                                        "[\\SOFTWARE\\Talvara\\Orbanet5.1\\ExePath]\n"
                                        "Path=C:\\Orbanet\\Bin\\\n"
                                        "[software\\talvara\\orbanet5.1\\mibfile]\n"));
    // Section names match with or without the leading backslash and in any case.
    EXPECT_TRUE(store.KeyExists(QLatin1String(ExePathKey)));
    // Value names match in any case, so "path" finds Path.
    EXPECT_EQ(store.Value(QLatin1String(ExePathKey), QStringLiteral("path")), "C:\\Orbanet\\Bin\\");
    EXPECT_TRUE(store.KeyExists(QStringLiteral("\\SOFTWARE\\Talvara\\Orbanet5.1\\MibFile")));
    // A key that exists but lacks the value gives empty text.
    EXPECT_EQ(store.Value(QLatin1String(MibFileKey), QLatin1String(PathValue)), "");
    EXPECT_FALSE(store.KeyExists(QLatin1String(HelpPathKey)));

    // A missing settings file opens no keys and raises nothing.
    const SettingsStore missing(dir.file(QStringLiteral("none.ini")));
    EXPECT_FALSE(missing.KeyExists(QLatin1String(ExePathKey)));
}

TEST(SettingsStore, FileLocationFollowsTheEnvironment)
{
    // Both variables are saved and put back at the end, so other tests see the environment
    // unchanged.
    const QByteArray savedFile = qgetenv("QSR_SETTINGS_FILE");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("QSR_SETTINGS_FILE");
    qputenv("XDG_CONFIG_HOME", "/tmp/qsr-config-home");
    // Without QSR_SETTINGS_FILE, the file lies under XDG_CONFIG_HOME.
    EXPECT_EQ(SettingsStore::DefaultFileName(), "/tmp/qsr-config-home/Talvara/registry.ini");
    qputenv("QSR_SETTINGS_FILE", "/srv/test/registry.ini");
    // QSR_SETTINGS_FILE, when set, names the file directly and wins over XDG_CONFIG_HOME.
    EXPECT_EQ(SettingsStore::DefaultFileName(), "/srv/test/registry.ini");
    auto restore = [](const char *name, const QByteArray &value) {
        // qgetenv gives a null array for an unset variable, so a null value means unsetting the
        // variable again rather than setting it empty.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("QSR_SETTINGS_FILE", savedFile);
    restore("XDG_CONFIG_HOME", savedConfig);
}

} // namespace

// The file is read once for all keys, and again only for another file name;
// a file that cannot be read is the program's error -15.
TEST(KxIni, ReadsItsFileOnceAndRefusesUnreadableOnes)
{
    test::TempDir dir;
    KxIni ini(dir.write(QStringLiteral("a.cfg"), "[S]\nK=first\n"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), "first");
    dir.write(QStringLiteral("a.cfg"), "[S]\nK=second\n");
    // Rewriting the file does not change the answer, because the first read's content is kept.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), "first");
    // Changing FileName makes the next ReadString read the new file.
    ini.FileName = dir.write(QStringLiteral("b.cfg"), "[S]\nK=other\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), "other");

    // /dev/zero and a directory both exist but cannot be read as settings text.
    for (const QString &path : {QStringLiteral("/dev/zero"), dir.path()}) {
        ini.FileName = path;
        try {
            ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString());
            // Reached only when no exception was thrown.
            ADD_FAILURE() << path.toStdString();
        } catch (const DiDARUException &e) {
            EXPECT_EQ(e.Code(), -15);
            EXPECT_EQ(e.Message(), "Fail to read data from file(" + path + ")!");
        }
        // The settings store reads the same way.
        EXPECT_EQ(test::ErrorCodeOf([&] { SettingsStore store(path); }), -15);
    }
}
