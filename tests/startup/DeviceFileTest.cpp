/*
 * Checks that DeviceFile writes a device's session settings as text that the console's startup
 * parameters read back unchanged, and that it refuses pass phrases the file cannot hold. It also
 * checks that PrivateFiles keeps secret files in directories only their owner can use. The
 * round-trip test writes each record into a temporary directory and points a settings file's
 * MibFile Path at that directory. It then runs StartupParameters with an /I command line and
 * compares every session field through one flattened list.
 */
#include "startup/DeviceFile.h"
#include "startup/PrivateFiles.h"
#include "startup/SettingsStore.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qsr;

namespace {

// Flattens every compared session field into strings in a fixed order, so one EXPECT_EQ shows all
// differences together.
QStringList fields(const SessionRecords &r)
{
    const DiDARUSecurity &s = r.Security;
    return {r.Device.Address, QString::number(r.Device.Port), r.Scope.ContextEngineID, r.Scope.ContextName,
            QString::number(s.Version), s.ReadCommunity, s.WriteCommunity, QString::number(s.SecurityModel),
            QString::number(s.SecurityLevel), s.SecurityName, s.AuthPassword, s.PrivPassword,
            QString::number(s.AuthProtocol), QString::number(s.PrivProtocol), QString::number(r.BulkWalk)};
}

// The console's starting session; its two communities remain when nothing else supplies them, as
// in the SNMPv3 rows.
SessionRecords consoleDefaults()
{
    return {{QStringLiteral("127.0.0.1"), 161},
            {},
            {0, QStringLiteral("rdcomm"), QStringLiteral("wrcommx"), 1, 1, {}, {}, {}, 1, 1}};
}

// An SNMPv3 record with a fixed address, scope and protocols; only the two pass phrases vary
// between callers.
SessionRecords snmpV3(const QString &authPassword, const QString &privPassword)
{
    SessionRecords r;
    r.Device = {QStringLiteral("192.0.2.7"), 16161};
    r.Scope = {QStringLiteral("0x80001F8880AABBCCDD"), QStringLiteral("ctx")};
    r.Security = {3, {}, {}, 3, 3, QStringLiteral("alice"), authPassword, privPassword, 7, 6};
    r.BulkWalk = true;
    return r;
}

// Gives the permission bits of a path, such as 0700, or -1 when stat fails.
int mode(const QString &path)
{
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

// What the writer writes, the console's own reader (its command line with the
// device file found through the settings store) reads back unchanged.
TEST(DeviceFileTest, TheConsoleReadsBackWhatIsWritten)
{
    struct Row {
        const char *what;
        SessionRecords records;
        QStringList arguments; // after /I
    };
    SessionRecords v2c;
    v2c.Device = {QStringLiteral("switch-1.example.com"), 161};
    // Communities holding =, ;, a double quote and a single quote, which the file must keep
    // intact.
    v2c.Security = {1, QStringLiteral("pub=lic;\"x\""), QStringLiteral("wr'ite"), 2, 1, {}, {}, {}, 1, 1};
    v2c.BulkWalk = true;
    // A copy of the v2c record, changed to version 0 without bulk walk, so the file must carry
    // those two fields as well.
    SessionRecords v1 = v2c;
    v1.Security.Version = 0;
    v1.Security.SecurityModel = 1;
    v1.BulkWalk = false;
    SessionRecords noAuth = snmpV3({}, {});
    // The chained assignment sets the level and both protocols to 1, with no pass phrases.
    noAuth.Security.SecurityLevel = noAuth.Security.AuthProtocol = noAuth.Security.PrivProtocol = 1;
    const Row rows[] = {
        {"SNMPv2c", v2c, {QStringLiteral("/Rpub=lic;\"x\""), QStringLiteral("/Wwr'ite")}},
        {"SNMPv1 walks with get-next", v1, {QStringLiteral("/Rpub=lic;\"x\""), QStringLiteral("/Wwr'ite")}},
        {"pass phrases with =, ;, quotes and non-ASCII", snmpV3(QStringLiteral("a=b;c \"d\" 'e'"), QStringLiteral("pässwörd€")),
         {QStringLiteral("/v3")}},
        {"pass phrases in quotes of their own", snmpV3(QStringLiteral("\"quoted\""), QStringLiteral("'single'")),
         {QStringLiteral("/v3")}},
        {"noAuthNoPriv", noAuth, {QStringLiteral("/v3")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        test::TempDir dir;
        QString problem;
        // An empty text means the record was refused, with the reason in problem.
        const QByteArray text = DeviceFile::Text(row.records, &problem);
        ASSERT_FALSE(text.isEmpty()) << problem.toStdString();
        dir.write(DeviceFile::FileName(row.records.Device.Address), text);
        // The settings file's MibFile Path names the temporary directory with a trailing slash;
        // the console finds the device file there by the file name for the address.
        const QString settings = dir.write(QStringLiteral("registry.ini"),
                                           "[SOFTWARE\\Talvara\\Orbanet5.1\\MibFile]\nPath=" + dir.path().toUtf8() + "/\n");
        StartupParameters console(SettingsStore(settings), dir.path(), consoleDefaults());
        // /I names the device, and the row's arguments follow; the community switches repeat the
        // record's own values, so the expected fields match whichever source supplies them.
        console.Process(QStringList{QStringLiteral("/I") + row.records.Device.Address} + row.arguments);
        SessionRecords expected = row.records;
        if (expected.Security.Version == 3) // the command line gave no communities
            std::tie(expected.Security.ReadCommunity, expected.Security.WriteCommunity) =
                std::pair(QStringLiteral("rdcomm"), QStringLiteral("wrcommx"));
        EXPECT_EQ(fields(console.Session()), fields(expected));
        // The flag shows that the device file was found, so the values did not come only from the
        // defaults and the command line.
        EXPECT_TRUE(console.Flags().DeviceFileFound);
    }
}

TEST(DeviceFileTest, RefusesValuesItCannotKeep)
{
    struct Row {
        const char *what;
        QString authPassword;
        const char *problem;
    };
    // 4096 characters is one more than the 4095 the reader takes.
    const Row rows[] = {
        {"a leading blank", QStringLiteral(" secret12"), "AuthPassword begins or ends with a blank"},
        {"a trailing tab", QStringLiteral("secret12\t"), "AuthPassword begins or ends with a blank"},
        {"a trailing no-break space", QStringLiteral("secret12\u00a0"), "AuthPassword begins or ends with a blank"},
        {"a line break inside", QStringLiteral("secret\n12"), "AuthPassword holds a control character"},
        {"a NUL inside", QStringLiteral("secret") + QChar(0) + QStringLiteral("12"), "AuthPassword holds a control character"},
        {"more than the reader takes", QString(4096, QLatin1Char('x')), "AuthPassword is longer than 4095 characters"},
        {"half a surrogate pair", QStringLiteral("secret12") + QChar(0xd800), "AuthPassword is not valid Unicode text"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QString problem;
        // Each row spoils only AuthPassword, with a valid privacy pass phrase, so the reason given
        // must be about the auth one.
        EXPECT_TRUE(DeviceFile::Text(snmpV3(row.authPassword, QStringLiteral("private12")), &problem).isEmpty());
        EXPECT_EQ(problem, QLatin1String(row.problem));
    }
}

// Secrets go into a directory only the owner may enter and files only the
// owner may read, also where the directory was there with a wider mode.
TEST(DeviceFileTest, PrivateFilesAreTheOwnersAlone)
{
    test::TempDir dir;
    // The directory is first created with mode 0755, so MakeDirectory must narrow an existing
    // directory, not only create a new one.
    const QString directory = dir.file(QStringLiteral("private/consoles"));
    ASSERT_TRUE(QDir().mkpath(directory));
    ASSERT_EQ(chmod(QFile::encodeName(directory).constData(), 0755), 0);
    QString error;
    ASSERT_TRUE(PrivateFiles::MakeDirectory(directory, &error)) << error.toStdString();
    const QString file = directory + QStringLiteral("/10.1.1.1.cfg");
    ASSERT_TRUE(PrivateFiles::Write(file, "old", &error)) << error.toStdString();
    // The second write replaces the file's content.
    ASSERT_TRUE(PrivateFiles::Write(file, "new", &error)) << error.toStdString();

    EXPECT_EQ(mode(directory), 0700);
    EXPECT_EQ(mode(file), 0600);
    // Every missing parent is created too, each with mode 0700, as the loop below checks.
    const QString nested = dir.file(QStringLiteral("new/list/consoles"));
    ASSERT_TRUE(PrivateFiles::MakeDirectory(nested, &error)) << error.toStdString();
    for (const QString &made : {dir.file(QStringLiteral("new")), dir.file(QStringLiteral("new/list")), nested})
        EXPECT_EQ(mode(made), 0700) << made.toStdString();
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), QByteArray("new"));
    // Hidden files are counted as well, so a leftover temporary file from the replacing write
    // would show up.
    EXPECT_EQ(QDir(directory).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}
