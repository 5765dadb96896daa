/*
 * Checks how SwitchStore keeps the switch list in a JSON file. Save writes the entries, Load reads
 * them back into a Loaded result holding ok, problem and entries, and SetAside moves an unreadable
 * file aside and returns its new path. Load refuses a doubtful file rather than guessing at it.
 * Only after SetAside does a new Save happen, and the set-aside bytes must stay unchanged. The
 * helpers build an SNMPv3 switch and read back file modes and bytes.
 */
#include "switches/SwitchStore.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qsr;

namespace {

// Returns the permission bits, with 07777 also keeping the set-id and sticky bits, or -1 when stat
// fails, so a missing path never matches an expected mode.
int mode(const QString &path)
{
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Builds a switch with the user fields filled in. Callers vary only its name and pass phrases;
// everything else stays fixed, so encoded text can be edited by plain text replacement.
SwitchEntry snmpV3Switch(const QString &name, const QString &authPassword, const QString &privPassword)
{
    SwitchEntry e;
    e.id = SwitchEntry::NewId();
    e.name = name;
    e.address = QStringLiteral("192.0.2.20");
    e.credentials.securityName = QStringLiteral("admin");
    e.credentials.authPassword = authPassword;
    e.credentials.privPassword = privPassword;
    e.credentials.authProtocol = 7;
    e.credentials.privProtocol = 7;
    e.credentials.contextEngineId = QStringLiteral("0x80001F8880AABBCCDD");
    return e;
}

// Returns an empty array when the file cannot be opened, which never equals the non-empty content
// it is compared with.
QByteArray content(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SwitchStoreTest, KeepsEverySwitchAsItWasForItsOwnerAlone)
{
    test::TempDir dir;
    // The store is given a directory that does not exist yet, so Save has to create it, and the
    // mode checks below cover that new directory.
    const SwitchStore store(dir.file(QStringLiteral("list")));
    SwitchEntry v2c;
    v2c.id = SwitchEntry::NewId();
    // Names, communities and pass phrases mix quotes, semicolons, equals signs and non-ASCII
    // letters, so the round trip shows that encoding alters none of them.
    v2c.name = QStringLiteral("Lager \"Süd\"");
    v2c.address = QStringLiteral("switch-2.example.com");
    v2c.credentials.version = 1;
    v2c.credentials.port = 1161;
    v2c.credentials.readCommunity = QStringLiteral("pub=lic;");
    v2c.credentials.writeCommunity = QStringLiteral("wr'it\"e");
    v2c.credentials.timeout = 550;
    v2c.credentials.retries = 4;
    v2c.credentials = v2c.credentials.Used(); // as the edit dialog gives it
    // The last test result is part of the entry, and entries are compared whole, so every field of
    // it must survive the round trip.
    v2c.lastTest = {QDateTime::currentDateTime(), true, {}, QStringLiteral("sw2"), QStringLiteral("QSR-7110F"),
                    QStringLiteral("1.3.6.1.4.1.32473.11.63.1.1")};
    const std::vector<SwitchEntry> entries = {
        snmpV3Switch(QStringLiteral("core"), QStringLiteral("a=b;c \"d\" 'e'"), QStringLiteral("pässwörd=;")),
        snmpV3Switch(QStringLiteral("edge"), QStringLiteral("\"quoted\""), QStringLiteral("'single'")),
        v2c,
    };
    QString error;
    ASSERT_TRUE(store.Save(entries, &error)) << error.toStdString();

    const SwitchStore::Loaded loaded = store.Load();
    ASSERT_TRUE(loaded.ok) << loaded.problem.toStdString();
    EXPECT_EQ(loaded.entries, entries);
    // The directory must be open to its owner alone (0700) and the file readable and writable by
    // its owner alone (0600), since it holds pass phrases and communities.
    EXPECT_EQ(mode(store.Directory()), 0700);
    EXPECT_EQ(mode(store.FilePath()), 0600);
}

// A store that cannot be read is reported and left as it is; only when it is
// set aside may a new list be saved, and the old one stays beside it.
TEST(SwitchStoreTest, NeverWritesOverAStoreItCannotRead)
{
    // good is one valid encoded switch. Each bad row below changes one piece of its text, so each
    // file fails for one reason only.
    const QByteArray good = SwitchStore::Encode({snmpV3Switch(QStringLiteral("core"), QStringLiteral("authpass1"),
                                                              QStringLiteral("privpass1"))});
    struct Row {
        const char *what;
        QByteArray content;
        const char *problem;
    };
    // Two names that differ only in case must be refused as a duplicate.
    const QByteArray twice = SwitchStore::Encode(
        {snmpV3Switch(QStringLiteral("core"), QStringLiteral("authpass1"), QStringLiteral("privpass1")),
         snmpV3Switch(QStringLiteral("CORE"), QStringLiteral("authpass1"), QStringLiteral("privpass1"))});
    QByteArray escapes = good;
    // The JSON escape becomes a real newline inside the pass phrase, a control character the
    // device file cannot keep.
    escapes.replace("\"authPassword\": \"authpass1\"", "\"authPassword\": \"auth\\npass1\"");
    QByteArray noWait = good;
    // This replacement and the next expect Encode to write the time-out as exactly "timeout": 100.
    // If that text is missing, nothing is replaced and the row keeps valid content.
    noWait.replace("\"timeout\": 100", "\"timeout\": 0");
    QByteArray huge = good;
    // 3e110 is a valid JSON number far beyond any integer type, so it must be refused rather than
    // converted.
    huge.replace("\"timeout\": 100", "\"timeout\": 3e110");
    QByteArray traversal = good;
    // The 36 characters after the "id": " key (7 bytes long) are the id. They are replaced with a
    // relative path that climbs out of the directory.
    traversal.replace(good.mid(good.indexOf("\"id\": \"") + 7, 36), "../../../../tmp/x");
    const Row rows[] = {
        {"not JSON", "{\"format\": 1, \"switches\": [", "not JSON"},
        {"another format", "{\"format\": 2, \"switches\": []}", "format 1"},
        {"a pass phrase the device file cannot keep", escapes, "control character"},
        {"an id that leaves the directory", traversal, "not an id"},
        {"a time-out the console does not take", noWait, "\"timeout\" is not a whole number from 1 to 6000"},
        {"a time-out beyond any whole number", huge, "\"timeout\" is not a whole number from 1 to 6000"},
        {"two switches of one name", twice, "Another switch has this name"},
    };
    // For each bad file, Load must refuse it with a message naming the cause, and SetAside must
    // move the bytes away unchanged. A new empty list saved afterwards must then load.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        test::TempDir dir;
        const SwitchStore store(dir.path());
        dir.write(QStringLiteral("switches.json"), row.content);

        const SwitchStore::Loaded loaded = store.Load();
        EXPECT_FALSE(loaded.ok);
        EXPECT_TRUE(loaded.problem.contains(QLatin1String(row.problem))) << loaded.problem.toStdString();

        QString error;
        const QString aside = store.SetAside(&error);
        ASSERT_FALSE(aside.isEmpty()) << error.toStdString();
        EXPECT_EQ(content(aside), row.content);
        ASSERT_TRUE(store.Save({}, &error)) << error.toStdString();
        EXPECT_TRUE(store.Load().ok);
        // Checked again after Save, which shows that Save wrote a new file rather than writing
        // over the set-aside one.
        EXPECT_EQ(content(aside), row.content);
    }

    test::TempDir dir;
    // A directory standing where the file should be is refused with a fixed message rather than
    // read.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("switches.json")));
    EXPECT_EQ(SwitchStore(dir.path()).Load().problem, QStringLiteral("it is not a regular file"));
    EXPECT_TRUE(SwitchStore(dir.file(QStringLiteral("none"))).Load().ok) << "a missing store is an empty list";
}

// A list written before switches kept their time-out and retries gives them
// the console's own.
TEST(SwitchStoreTest, AnOlderListGetsTheConsolesTimeOutAndRetries)
{
    SwitchEntry slow = snmpV3Switch(QStringLiteral("core"), QStringLiteral("authpass1"), QStringLiteral("privpass1"));
    slow.credentials.timeout = 700;
    slow.credentials.retries = 5;
    QByteArray older;
    // Drops every line that names timeout or retries. This works because Encode writes each of
    // those keys on a line of its own, so the rest of the file is left as Encode wrote it.
    for (const QByteArray &line : SwitchStore::Encode({slow}).split('\n'))
        if (!line.contains("\"timeout\"") && !line.contains("\"retries\""))
            older += line + '\n';
    test::TempDir dir;
    dir.write(QStringLiteral("switches.json"), older);

    const SwitchStore::Loaded loaded = SwitchStore(dir.path()).Load();
    ASSERT_TRUE(loaded.ok) << loaded.problem.toStdString();
    ASSERT_EQ(loaded.entries.size(), 1u);
    // The 700 and 5 set above went with the dropped lines, so the loaded values must be the
    // defaults of a fresh SessionRecords.
    EXPECT_EQ(loaded.entries[0].credentials.timeout, SessionRecords{}.Timeout);
    EXPECT_EQ(loaded.entries[0].credentials.retries, SessionRecords{}.Retries);
}
