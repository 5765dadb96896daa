/*
 * Tests StartupParameters, which folds a command line of switches, a settings store and a device
 * file named after the agent address into session records, texts and flags, and the ConsoleStartup
 * calls built on it. Each test writes its settings and device files into a temporary directory
 * first, since the settings are read when the parameters are built and the device file when
 * Process meets a switch other than /I. deviceFile composes device-file text from defaults and
 * overrides, and describe flattens a result into name and value pairs, so each table row lists
 * only the values it checks. Failures surface as DiDARUException with a code and a message.
 */
#include "snmp/ErrorCatalog.h"
#include "snmp/VendorRoot.h"
#include "startup/ConsoleStartup.h"
#include "startup/SettingsStore.h"
#include "startup/StartupParameters.h"
#include "tests/support/NotAFile.h"
#include "tests/support/RecordingPrompts.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace qsr;

namespace {

using Keys = std::vector<std::pair<const char *, const char *>>;

// A device file: every key the console reads, an SNMPv1 switch on port 1161
// unless overridden; a key given as null is left out.
QByteArray deviceFile(const Keys &overrides = {})
{
    // Defaults for an SNMPv1 device file; BulkWalk, Timeout and Retries are null, so they are left
    // out unless a caller gives them.
    Keys keys = {
        {"AgentPort", "1161"},   {"Version", "1"},      {"ContextName", ""},  {"ContextEngineID", ""},
        {"SecurityModel", "1"},  {"SecurityLevel", "0"}, {"SecurityName", ""}, {"AuthProtocol", "0"},
        {"PrivProtocol", "0"},   {"AuthPassword", ""},  {"PrivPassword", ""},   {"BulkWalk", nullptr},
        {"Timeout", nullptr},    {"Retries", nullptr},
    };
    // An override for a key not in this list is dropped, and a null value removes a key, as
    // AgentPort in the error table.
    for (const auto &[key, value] : overrides) {
        // The binding is copied into the lambda's own capture because structured bindings cannot
        // be captured before C++20.
        auto it = std::find_if(keys.begin(), keys.end(), [key = key](const auto &k) { return qstrcmp(k.first, key) == 0; });
        if (it != keys.end())
            it->second = value;
    }
    // Every line ends in CRLF, so reading is exercised with those line ends.
    QByteArray text = "[Program Information]\r\n";
    for (const auto &[key, value] : keys)
        if (value)
            text += QByteArray(key) + "=" + value + "\r\n";
    return text;
}

// A version-3 device file whose codes count from 0: the rows expect SecurityLevel 2 to read as 3
// and AuthProtocol 1 as 2. PrivProtocol and PrivPassword keep the defaults of deviceFile, "0" and
// empty, so neither counts as given.
const Keys SnmpV3File = {
    {"AgentPort", "161"},    {"Version", "3"},        {"ContextEngineID", "800007E5"}, {"SecurityModel", "3"},
    {"SecurityLevel", "2"},  {"SecurityName", "alice"}, {"AuthProtocol", "1"},         {"AuthPassword", "authpass"},
};

// The session defaults the SNMP layer writes when it opens.
SessionRecords sessionDefaults()
{
    return {{QStringLiteral("127.0.0.1"), 161},
            {},
            {0, QStringLiteral("rdcomm"), QStringLiteral("wrcommx"), 1, 1, {}, {}, {}, 1, 1}};
}

// Every value is a string, numbers in decimal and flags as 0 or 1, keyed by the names the rows
// use; V3Menu is whether SnmpV3MenuEnabled holds.
QMap<QString, QString> describe(const StartupParameters &p)
{
    const SessionRecords &s = p.Session();
    const ParameterTexts &t = p.Texts();
    const ParameterFlags &f = p.Flags();
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    return {
        {"Address", s.Device.Address},
        {"Port", QString::number(s.Device.Port)},
        {"ContextName", s.Scope.ContextName},
        {"ContextEngineID", s.Scope.ContextEngineID},
        {"Version", QString::number(s.Security.Version)},
        {"ReadCommunity", s.Security.ReadCommunity},
        {"WriteCommunity", s.Security.WriteCommunity},
        {"SecurityModel", QString::number(s.Security.SecurityModel)},
        {"SecurityLevel", QString::number(s.Security.SecurityLevel)},
        {"SecurityName", s.Security.SecurityName},
        {"AuthPassword", s.Security.AuthPassword},
        {"PrivPassword", s.Security.PrivPassword},
        {"AuthProtocol", QString::number(s.Security.AuthProtocol)},
        {"PrivProtocol", QString::number(s.Security.PrivProtocol)},
        {"AgentAddressText", t.AgentAddressText},
        {"ReadCommunityText", t.ReadCommunityText},
        {"WriteCommunityText", t.WriteCommunityText},
        {"AgentPortText", t.AgentPortText},
        {"VersionText", t.VersionText},
        {"SecurityNameText", t.SecurityNameText},
        {"AuthPasswordText", t.AuthPasswordText},
        {"PrivPasswordText", t.PrivPasswordText},
        {"AuthProtocolText", t.AuthProtocolText},
        {"PrivProtocolText", t.PrivProtocolText},
        {"ContextEngineIdText", t.ContextEngineIdText},
        {"SecurityLevelText", t.SecurityLevelText},
        {"ContextNameText", t.ContextNameText},
        {"SecurityModelText", t.SecurityModelText},
        {"DeviceFileFound", flag(f.DeviceFileFound)},
        {"ContextNameGiven", flag(f.ContextNameGiven)},
        {"SecurityLevelGiven", flag(f.SecurityLevelGiven)},
        {"AuthProtocolGiven", flag(f.AuthProtocolGiven)},
        {"AuthPasswordGiven", flag(f.AuthPasswordGiven)},
        {"PrivProtocolGiven", flag(f.PrivProtocolGiven)},
        {"PrivPasswordGiven", flag(f.PrivPasswordGiven)},
        {"V3Menu", flag(p.SnmpV3MenuEnabled())},
        {"BulkWalk", flag(s.BulkWalk)},
    };
}

// Device files live in <root>/mbf/, named by the settings' "MibFile" path.
class StartupTest : public ::testing::Test {
protected:
    StartupTest()
    {
        QDir(dir.path()).mkpath(QStringLiteral("mbf"));
        settingsFile = dir.write(QStringLiteral("registry.ini"),
                                 "[SOFTWARE\\Talvara\\Orbanet5.1\\MibFile]\nPath=mbf\\\n");
    }
    void writeDeviceFile(const QString &name, const QByteArray &content) const
    {
        dir.write(QStringLiteral("mbf/") + name, content);
    }
    // Built fresh on each call, so it reads registry.ini as the file stands then; the options test
    // rewrites the settings between rows and relies on this.
    StartupParameters parameters() const
    {
        return StartupParameters(SettingsStore(settingsFile), dir.path(), sessionDefaults());
    }

    test::TempDir dir;
    QString settingsFile;
};

TEST_F(StartupTest, CommandLinesAndDeviceFiles)
{
    struct Row {
        const char *what;
        QStringList args;
        QByteArray deviceFile; // 10.1.1.1.cfg; none when empty
        // Expected values as key=value, checked only for the keys listed.
        std::vector<const char *> expected;
    };
    // Worked cases: /v259 keeps 259 & 0xFF = 3; /t70000 keeps 70000 - 65536 = 4464; AgentPort
    // 65697 keeps 65697 - 65536 = 161. "/R" followed by "abc" leaves the community empty and the
    // lone token unused. In "/Rab/Icd" the /I wins and /R is dropped. With a version-1 device
    // file, re-reading it at each switch undoes /v3, so /nalice is ignored and SecurityName is
    // fromfile. A file code "00" becomes 1 and is given, while "0" leaves the default 1 and not
    // given.
    const Row rows[] = {
        {"SNMPv1 switches, no device file",
         {"/I10.1.1.1", "/Rabc", "/Wxyz"},
         {},
         {"Address=10.1.1.1", "AgentAddressText=10.1.1.1", "ReadCommunity=abc", "ReadCommunityText=abc",
          "WriteCommunity=xyz", "WriteCommunityText=xyz", "Version=0", "Port=161", "DeviceFileFound=0",
          "V3Menu=0"}},
        {"a switch and its value as two tokens",
         {"/I10.1.1.1", "/R", "abc"},
         {},
         {"ReadCommunity=", "ReadCommunityText="}},
        {"/I anywhere in a token wins", {"/Rab/Icd"}, {}, {"Address=cd", "ReadCommunity=rdcomm", "ReadCommunityText="}},
        {"/v keeps its low 8 bits and leaves the version text", {"/I10.1.1.1", "/v259"}, {},
         {"Version=3", "VersionText=", "V3Menu=1"}},
        {"SNMPv3 switches are ignored without SNMPv3",
         {"/I10.1.1.1", "/nbob", "/l2", "/tx"},
         {},
         {"SecurityName=", "SecurityLevel=1", "SecurityLevelGiven=0", "Port=161"}},
        {"SNMPv3 switches after /v3",
         {"/I10.1.1.1", "/v3", "/t70000", "/cctx", "/dengine", "/m3", "/l2", "/nbob", "/Aauth", "/Ppriv", "/a3",
          "/p2"},
         {},
         {"Port=4464", "AgentPortText=4464", "ContextName=ctx", "ContextNameText=ctx", "ContextNameGiven=1",
          "ContextEngineID=engine", "ContextEngineIdText=engine", "SecurityModel=3", "SecurityModelText=3",
          "SecurityLevel=2", "SecurityLevelText=2", "SecurityLevelGiven=1", "SecurityName=bob",
          "SecurityNameText=bob", "AuthPassword=auth", "AuthPasswordGiven=1", "PrivPassword=priv",
          "PrivPasswordText=priv", "AuthProtocol=3", "AuthProtocolText=3", "AuthProtocolGiven=1", "PrivProtocol=2",
          "PrivProtocolText=2", "PrivProtocolGiven=1", "V3Menu=1"}},
        {"/l0 sets the level only; an empty /c clears the context name only",
         {"/I10.1.1.1", "/v3", "/l2", "/l0", "/cctx", "/c"},
         {},
         {"SecurityLevel=0", "SecurityLevelText=2", "SecurityLevelGiven=1", "ContextName=",
          "ContextNameText=ctx", "ContextNameGiven=1"}},
        {"code 0 from the command line is not given",
         {"/I10.1.1.1", "/v3", "/a0", "/p0", "/A", "/P"},
         {},
         {"AuthProtocol=0", "AuthProtocolText=", "AuthProtocolGiven=0", "PrivProtocol=0", "PrivProtocolGiven=0",
          "AuthPasswordGiven=0", "PrivPasswordGiven=0"}},
        {"the device file is read again at every switch and overrides it",
         {"/I10.1.1.1", "/v3", "/nalice"},
         deviceFile({{"SecurityName", "fromfile"}}),
         {"Version=1", "VersionText=1", "SecurityName=fromfile", "V3Menu=0", "DeviceFileFound=1", "Port=1161",
          "AgentPortText=1161"}},
        {"device file version 3 opens the SNMPv3 switches",
         {"/I10.1.1.1", "/l2", "/nbob"},
         deviceFile(SnmpV3File),
         {"Version=3", "VersionText=3", "V3Menu=1", "ContextEngineID=800007E5", "ContextEngineIdText=800007E5",
          "SecurityModel=3", "SecurityModelText=3", "SecurityName=bob", "SecurityNameText=bob",
          "SecurityLevel=3", "SecurityLevelText=3", "SecurityLevelGiven=1", "AuthProtocol=2",
          "AuthProtocolText=2", "AuthProtocolGiven=1", "PrivProtocol=1", "PrivProtocolGiven=0",
          "AuthPassword=authpass", "AuthPasswordText=authpass", "AuthPasswordGiven=1", "PrivPasswordGiven=0",
          "ContextNameGiven=0"}},
        {"device file codes count from 0: level 2 is 3",
         {"/I10.1.1.1", "/Rx"},
         deviceFile(SnmpV3File),
         {"SecurityLevel=3", "SecurityLevelText=3", "SecurityLevelGiven=1"}},
        {"device file code \"00\" is converted, \"0\" is not",
         {"/I10.1.1.1", "/Rx"},
         deviceFile({{"AuthProtocol", "00"}, {"SecurityLevel", "0"}}),
         {"AuthProtocol=1", "AuthProtocolText=1", "AuthProtocolGiven=1", "SecurityLevel=1",
          "SecurityLevelGiven=0"}},
        {"device file port keeps its low 16 bits",
         {"/I10.1.1.1", "/Rx"},
         deviceFile({{"AgentPort", "65697"}}),
         {"Port=161", "AgentPortText=161"}},
        {"device file values fill texts only when not empty",
         {"/I10.1.1.1", "/v3", "/cctx", "/Aauth", "/Rx"},
         deviceFile({{"Version", "3"}, {"ContextName", ""}, {"AuthPassword", ""}}),
         {"ContextName=ctx", "ContextNameText=ctx", "AuthPassword=auth", "AuthPasswordText=auth"}},
        {"/I is not a reason to read the device file",
         {"/I10.1.1.1"},
         deviceFile(),
         {"DeviceFileFound=0", "Port=161", "Version=0"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Clears the previous row's device file, so a row with none really has none.
        QFile::remove(dir.file(QStringLiteral("mbf/10.1.1.1.cfg")));
        if (!row.deviceFile.isEmpty())
            writeDeviceFile(QStringLiteral("10.1.1.1.cfg"), row.deviceFile);
        StartupParameters p = parameters();
        // Every row here is expected to succeed; the failing inputs are in their own test below.
        ASSERT_TRUE(p.Process(row.args));
        const QMap<QString, QString> actual = describe(p);
        for (const char *expected : row.expected) {
            const QString e = QString::fromLatin1(expected);
            // The key is the text before the first '=' and the value all that follows, so an
            // expected empty value is written as "Key=".
            const QString key = e.section(QLatin1Char('='), 0, 0);
            // A misspelt key in a row fails here instead of comparing against an empty value.
            ASSERT_TRUE(actual.contains(key)) << expected;
            EXPECT_EQ(actual[key], e.section(QLatin1Char('='), 1)) << expected;
        }
    }
}

// Before any /I the address is empty, so /Rabc reads mbf/.cfg and takes port 2161. There is no
// 10.1.1.1.cfg here, and /I does not read a device file, so that port stays.
TEST_F(StartupTest, ParametersBeforeTheAddressLookForDotCfg)
{
    writeDeviceFile(QStringLiteral(".cfg"), deviceFile({{"AgentPort", "2161"}}));
    StartupParameters p = parameters();
    p.Process({QStringLiteral("/Rabc"), QStringLiteral("/I10.1.1.1")});
    EXPECT_TRUE(p.Flags().DeviceFileFound);
    EXPECT_EQ(p.Session().Device.Port, 2161);
    EXPECT_EQ(p.Session().Device.Address, "10.1.1.1");
}

// Each row makes Process throw a DiDARUException whose message holds the given part. /l99999999999
// is too large for an int, a missing AgentPort key fails like a bad value, Timeout 0 lies outside
// 1 to 6000, and a device file of (16 << 20) + 1 = 16777217 blanks gives a read failure instead of
// a parse error.
TEST_F(StartupTest, ValuesThatAreNotIntegersEndStartUp)
{
    struct Row {
        QStringList args;
        QByteArray deviceFile;
        const char *messagePart;
    };
    const Row rows[] = {
        {{"/I10.1.1.1", "/vthree"}, {}, "\"three\" is not a valid integer value (switch /v)"},
        {{"/I10.1.1.1", "/v3", "/t"}, {}, "\"\" is not a valid integer value (switch /t)"},
        {{"/I10.1.1.1", "/v3", "/l99999999999"}, {}, "(switch /l)"},
        {{"/I10.1.1.1", "/Rx"}, deviceFile({{"AgentPort", nullptr}}), "key \"AgentPort\" of the device file"},
        {{"/I10.1.1.1", "/Rx"}, deviceFile({{"Version", "v1"}}), "\"v1\" is not a valid integer value (key \"Version\""},
        {{"/I10.1.1.1", "/Rx"}, deviceFile({{"SecurityLevel", ""}}), "key \"SecurityLevel\""},
        {{"/I10.1.1.1", "/Rx"}, deviceFile({{"PrivProtocol", "des"}}), "key \"PrivProtocol\""},
        {{"/I10.1.1.1", "/Rx"}, QByteArray((16 << 20) + 1, ' '), "Fail to read data from file("},
        {{"/I10.1.1.1", "/Rx"}, deviceFile({{"BulkWalk", "on"}}), "\"on\" is not a valid integer value (key \"BulkWalk\""},
        {{"/I10.1.1.1", "/Rx"}, deviceFile({{"Timeout", "0"}}), "\"0\" is out of the range 1 to 6000 (key \"Timeout\""},
        {{"/I10.1.1.1", "/Rx"}, deviceFile({{"Retries", "many"}}), "\"many\" is not a valid integer value (key \"Retries\""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.messagePart);
        QFile::remove(dir.file(QStringLiteral("mbf/10.1.1.1.cfg")));
        if (!row.deviceFile.isEmpty())
            writeDeviceFile(QStringLiteral("10.1.1.1.cfg"), row.deviceFile);
        StartupParameters p = parameters();
        try {
            p.Process(row.args);
            // Reached only when Process did not throw.
            ADD_FAILURE() << "no error";
        } catch (const DiDARUException &e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(row.messagePart))) << e.Message().toStdString();
        }
    }
}

// The console's options (walk, time-out, retries) come from the settings
// store for every switch and from a switch's device file over them.
TEST_F(StartupTest, OptionsComeFromTheSettingsAndTheDeviceFile)
{
    struct Row {
        const char *what;
        const char *settings;   // lines of the options' section; none when null
        Keys deviceFile;        // no device file when empty
        bool bulk;
        int timeout, retries;
    };
    // Defaults are no bulk walk, time-out 100 and 1 retry. Device-file keys replace only the
    // settings they name: in the fourth row BulkWalk 0 and Retries 0 override the settings' 1 and
    // 4, and Timeout 50 replaces the default 100. BulkWalk 2 counts as on.
    const Row rows[] = {
        {"the defaults", nullptr, {}, false, 100, 1},
        {"the settings", "BulkWalk=1\nTimeout=300\nRetries=4\n", {}, true, 300, 4},
        {"the settings, a device file without the keys", "BulkWalk=1\nTimeout=300\n", {{"AgentPort", "161"}}, true, 300, 1},
        {"the device file over the settings", "BulkWalk=1\nRetries=4\n",
         {{"BulkWalk", "0"}, {"Timeout", "50"}, {"Retries", "0"}}, false, 50, 0},
        {"the device file alone", nullptr, {{"BulkWalk", "2"}, {"Timeout", "6000"}, {"Retries", "10"}}, true, 6000, 10},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Rewritten each row, keeping the MibFile path so the device file is still found under
        // mbf/.
        QByteArray settings = "[SOFTWARE\\Talvara\\Orbanet5.1\\MibFile]\nPath=mbf\\\n";
        if (row.settings)
            settings += QByteArray("[SOFTWARE\\Talvara\\Modules\\QSR7110F]\n") + row.settings;
        dir.write(QStringLiteral("registry.ini"), settings);
        QFile::remove(dir.file(QStringLiteral("mbf/10.1.1.1.cfg")));
        if (!row.deviceFile.empty())
            writeDeviceFile(QStringLiteral("10.1.1.1.cfg"), deviceFile(row.deviceFile));
        StartupParameters p = parameters();
        ASSERT_TRUE(p.Process({QStringLiteral("/I10.1.1.1"), QStringLiteral("/Rx")}));
        EXPECT_EQ(p.Session().BulkWalk, row.bulk);
        EXPECT_EQ(p.Session().Timeout, row.timeout);
        EXPECT_EQ(p.Session().Retries, row.retries);
    }
    // Bad settings values throw when the parameters are built, before Process runs; with the table
    // above this puts Timeout at 1 to 6000 and Retries at 0 to 10, and BulkWalk must be an
    // integer.
    for (const char *bad : {"BulkWalk=yes", "Timeout=0", "Timeout=6001", "Retries=-1", "Retries=11"}) {
        dir.write(QStringLiteral("registry.ini"), QByteArray("[SOFTWARE\\Talvara\\Modules\\QSR7110F]\n") + bad + "\n");
        EXPECT_THROW(parameters(), DiDARUException) << bad;
    }
}

// A settings store or device file that is not a regular file stops the start
// with -15 and its path, at once: a FIFO would block a plain open.
TEST_F(StartupTest, InputsThatAreNotRegularFilesEndStartUp)
{
    const QString deviceFilePath = dir.file(QStringLiteral("mbf/10.1.1.1.cfg"));
    const QString settingsPath = dir.file(QStringLiteral("other.ini"));
    // Each kind of node that is not a regular file is tried at both paths in turn.
    for (const test::NotAFile &kind : test::NotAFile::All()) {
        SCOPED_TRACE(kind.name);
        for (const QString &path : {deviceFilePath, settingsPath}) {
            ASSERT_TRUE(kind.make(path));
            try {
                // The settings file is read by the SettingsStore constructor, the device file only
                // once Process meets /Rx.
                if (path == settingsPath)
                    SettingsStore store(path);
                else
                    parameters().Process({QStringLiteral("/I10.1.1.1"), QStringLiteral("/Rx")});
                ADD_FAILURE() << "taken: " << path.toStdString();
            } catch (const DiDARUException &e) {
                EXPECT_EQ(e.Code(), -15);
                EXPECT_EQ(e.Message(), QStringLiteral("Fail to read data from file(%1)!").arg(path));
            }
            // The failed read leaves the node in place; Remove clears it before the next path.
            EXPECT_TRUE(test::NotAFile::stillThere(path));
            test::NotAFile::Remove(path);
        }
    }
}

// Without settings every path lies in the working directory. The HelpPath value loses its last 12
// characters, the length of QSR7110F.EXE, so /opt/qsr/QSR7110F.EXE gives /opt/qsr/ and a value of
// exactly 12 characters gives an empty module directory. ExePath adds ../Conf/MBF/ to its path, an
// ExePath section with no Path uses ../Conf/MBF/ alone, and MibFile takes the ExePath directory's
// place with its backslashes turned to slashes.
TEST(StartupDirectories, ComeFromTheSettings)
{
    struct Row {
        const char *what;
        QByteArray settings;
        const char *moduleDirectory;
        const char *catalogPath; // relative to the root when not absolute
        const char *deviceFilePath;
    };
    const Row rows[] = {
        {"no settings: everything in the working directory", "", "", "errmsg/common.err", "10.0.0.1.cfg"},
        {"program path loses its 12-character file name",
         "[SOFTWARE\\Talvara\\Modules\\HelpPath]\n" QSR_VENDOR_ROOT ".10.63.1.1=/opt/qsr/QSR7110F.EXE\n"
         "[SOFTWARE\\Talvara\\Orbanet5.1\\ExePath]\nPath=/opt/orbanet/bin/\n",
         "/opt/qsr/", "/opt/qsr/errmsg/common.err", "/opt/orbanet/bin/../Conf/MBF/10.0.0.1.cfg"},
        {"a value of exactly 12 characters leaves relative catalog paths",
         "[SOFTWARE\\Talvara\\Modules\\HelpPath]\n" QSR_VENDOR_ROOT ".10.63.1.1=QSR7110F.EXE\n", "",
         "errmsg/common.err", "10.0.0.1.cfg"},
        {"MibFile replaces the ExePath directory as it is",
         "[SOFTWARE\\Talvara\\Orbanet5.1\\ExePath]\nPath=/opt/orbanet/bin/\n"
         "[SOFTWARE\\Talvara\\Orbanet5.1\\MibFile]\nPath=C:\\Orbanet\\MBF\\\n",
         "", "errmsg/common.err", "C:/Orbanet/MBF/10.0.0.1.cfg"},
        {"an ExePath key without a value", "[SOFTWARE\\Talvara\\Orbanet5.1\\ExePath]\n", "", "errmsg/common.err",
         "../Conf/MBF/10.0.0.1.cfg"},
    };
    test::TempDir dir;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // dir.write returns the path it wrote, so each row's settings replace the last row's file.
        StartupParameters p(SettingsStore(dir.write(QStringLiteral("registry.ini"), row.settings)), dir.path(),
                            sessionDefaults());
        // Only /I is given, so the device file path is built from 10.0.0.1.
        p.Process({QStringLiteral("/I10.0.0.1")});
        // Expected relative paths are taken as under the temporary root, the working directory the
        // parameters were given.
        auto local = [&](const char *path) {
            return QDir::isRelativePath(QLatin1String(path)) ? dir.file(QLatin1String(path)) : QString(path);
        };
        EXPECT_EQ(p.ModuleDirectory(), row.moduleDirectory);
        EXPECT_EQ(p.CatalogPath(CommonMessages), local(row.catalogPath));
        EXPECT_EQ(p.DeviceFilePath(), local(row.deviceFilePath));
    }
}

using test::RecordingPrompts;

// RunConsoleStartup loads message catalogs into shared tables; TearDown empties every table so one
// test's catalog does not show in the next.
class ConsoleStartupTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (MessageTable *table : AllMessageTables())
            table->Reset();
    }
    test::TempDir dir;
    RecordingPrompts prompts;
};

TEST_F(ConsoleStartupTest, PublishesTheSessionAndLoadsCatalogsFromTheModuleDirectory)
{
    // The HelpPath value qsr\QSR7110F.EXE less its 12-character file name leaves qsr\, so the
    // catalog didaru.err is looked for under qsr/errmsg/ of the root.
    QDir(dir.path()).mkpath(QStringLiteral("qsr/errmsg"));
    dir.write(QStringLiteral("qsr/errmsg/didaru.err"), "Fine\n");
    const SettingsStore settings(dir.write(QStringLiteral("registry.ini"),
                                           "[\\SOFTWARE\\Talvara\\Modules\\HelpPath]\n" QSR_VENDOR_ROOT
                                           ".10.63.1.1=qsr\\QSR7110F.EXE\n"));
    const StartupParameters p = RunConsoleStartup({QStringLiteral("/I10.9.9.9"), QStringLiteral("/Rpub")}, settings,
                                                  dir.path(), prompts);
    EXPECT_TRUE(p.ParametersGiven());
    EXPECT_TRUE(prompts.shown.isEmpty());
    // The session is published to SessionDevice and SessionSecurity; the write community, not
    // given, keeps wrcommx.
    EXPECT_EQ(SessionDevice.Address, "10.9.9.9");
    EXPECT_EQ(SessionSecurity.ReadCommunity, "pub");
    EXPECT_EQ(SessionSecurity.WriteCommunity, "wrcommx");
    // The catalog's first line becomes entry 0 of LayerMessages.
    EXPECT_EQ(LayerMessages.At(0), "Fine");
    // Startup leaves a boot counter file in the working directory.
    EXPECT_TRUE(QFile::exists(dir.file(QLatin1String(BootCounterFileName))));
}

// An empty command line shows one prompt and leaves the default address and an empty address text.
TEST_F(ConsoleStartupTest, WithoutParametersSaysSoAndKeepsTheDefaults)
{
    const StartupParameters p = RunConsoleStartup({}, SettingsStore(dir.file(QStringLiteral("none.ini"))), dir.path(),
                                                  prompts);
    EXPECT_FALSE(p.ParametersGiven());
    EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("No parameter input")});
    EXPECT_EQ(SessionDevice.Address, "127.0.0.1");
    EXPECT_EQ(p.Texts().AgentAddressText, "");
}

// ConfirmExit returns what the prompt answers, false and then true.
TEST_F(ConsoleStartupTest, ExitAsksFirst)
{
    prompts.answer = false;
    EXPECT_FALSE(ConfirmExit(prompts));
    prompts.answer = true;
    EXPECT_TRUE(ConfirmExit(prompts));
    EXPECT_EQ(prompts.shown.front(), "Exit|Are you sure to exit?");
}

} // namespace
