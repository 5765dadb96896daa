/*
 * Gathers the console's session parameters from three sources in turn. The settings store comes
 * first, at construction, then the command-line switches through Process. The device file of the
 * agent address is reread before each parameter other than /I, and its values overwrite earlier
 * ones. Each switch is a table entry whose lambda writes the session record and its text copy.
 * TakeOptions range-checks BulkWalk, Timeout and Retries for both the store and the device file,
 * and Publish copies the result into the process-wide records.
 */
#include "startup/StartupParameters.h"

#include "startup/DeviceFile.h"
#include "startup/SettingsStore.h"
#include "catalog/tables/Model.h"
#include "snmp/ErrorCatalog.h"

#include <QDir>
#include <QFileInfo>
#include <cstdint>

namespace qsr {

namespace {

// ModuleProgramPath asserts that this equals the length of the model key plus ".EXE", so cutting
// it from the help-path value leaves the module directory.
constexpr qsizetype ProgramNameLength = 12; // cut from the help-path value

// The platform's string-to-integer conversion into a signed 32-bit integer.
int32_t toInteger(const QString &text, const QString &source)
{
    bool ok = false;
    // Empty text, trailing non-digits and numbers outside the int range all leave ok false and
    // throw with the source named.
    const int32_t n = text.toInt(&ok, 10);
    if (!ok)
        throw DiDARUException(QStringLiteral("\"%1\" is not a valid integer value (%2).").arg(text, source));
    return n;
}

// A code that was given: the field takes it, and unless it is 0 its text and flag too.
void giveCode(int32_t n, int32_t &field, QString &text, bool &given)
{
    field = n;
    // A code of 0 still lands in the field but leaves the text and the flag as they were, so it is
    // not passed on as given.
    if (n != 0) {
        text = QString::number(n);
        given = true;
    }
}

// A non-empty text counts as given.
void giveText(const QString &value, QString &text, bool &given)
{
    // An empty value changes neither text nor flag; callers set the session field themselves
    // before calling.
    if (!value.isEmpty()) {
        text = value;
        given = true;
    }
}

} // namespace

SessionRecords SessionRecords::Current()
{
    // Reads the process-wide records in the same order that Publish writes them.
    return {SessionDevice, SessionScope, SessionSecurity, SessionBulkWalk, DefaultRequestTimeout, DefaultRequestRetries};
}

void SessionRecords::Publish() const
{
    SessionDevice = Device;
    SessionScope = Scope;
    SessionSecurity = Security;
    SessionBulkWalk = BulkWalk;
    DefaultRequestTimeout = Timeout;
    DefaultRequestRetries = Retries;
}

StartupParameters::StartupParameters(const SettingsStore &settings, QString fileRoot, SessionRecords defaults)
    : m_fileRoot(std::move(fileRoot)), m_session(std::move(defaults))
{
    // The help-path key is opened for creating: it always opens, and a missing
    // value reads as empty.
    const QString programPath = settings.Value(QLatin1String(HelpPathKey), QLatin1String(HelpPathValueName));
    // A value of 12 characters or fewer leaves the module directory empty; a 20-character value
    // yields its first 8.
    if (programPath.size() > ProgramNameLength)
        m_moduleDirectory = programPath.chopped(ProgramNameLength);

    // The two keys are tried in this order, so a MibFile Path, when that section exists, replaces
    // the directory derived from ExePath.
    if (settings.KeyExists(QLatin1String(ExePathKey)))
        m_deviceFileDirectory = settings.Value(QLatin1String(ExePathKey), QLatin1String(PathValue))
                                + QStringLiteral("..\\Conf\\MBF\\");
    if (settings.KeyExists(QLatin1String(MibFileKey)))
        m_deviceFileDirectory = settings.Value(QLatin1String(MibFileKey), QLatin1String(PathValue));

    // These store values come first; ReadDeviceFile calls TakeOptions again later, so a device
    // file's values replace them.
    TakeOptions([&](const char *name) { return settings.Value(QLatin1String(ConsoleOptionsKey), QLatin1String(name)); },
                [](const char *name) {
                    return QStringLiteral("settings value %1\\%2").arg(QLatin1String(ConsoleOptionsKey), QLatin1String(name));
                });
}

void StartupParameters::TakeOptions(const std::function<QString(const char *name)> &read,
                                    const std::function<QString(const char *name)> &source)
{
    struct Option {
        const char *name;
        int32_t low, high;
        void (*take)(SessionRecords &, int32_t);
    };
    // BulkWalk's range is all of int32, so its check never refuses, and any nonzero number turns
    // GETBULK walks on.
    static const Option options[] = {
        {BulkWalkValue, INT32_MIN, INT32_MAX, [](SessionRecords &s, int32_t n) { s.BulkWalk = n != 0; }},
        {TimeoutValue, TimeoutRange.low, TimeoutRange.high, [](SessionRecords &s, int32_t n) { s.Timeout = n; }},
        {RetriesValue, RetriesRange.low, RetriesRange.high, [](SessionRecords &s, int32_t n) { s.Retries = n; }},
    };
    for (const Option &o : options) {
        const QString text = read(o.name);
        // An absent option leaves the value from the defaults, or from an earlier source,
        // unchanged.
        if (text.isEmpty())
            continue;
        const QString where = source(o.name);
        const int32_t n = toInteger(text, where);
        // Example: Timeout "7000" is above 6000 and throws, naming the source; "abc" has already
        // thrown in toInteger.
        if (n < o.low || n > o.high)
            throw DiDARUException(
                QStringLiteral("\"%1\" is out of the range %2 to %3 (%4).")
                    .arg(text, QString::number(o.low), QString::number(o.high), where));
        o.take(m_session, n);
    }
}

QString StartupParameters::ModuleProgramPath(const QString &moduleDirectory)
{
    const QString path = moduleDirectory + QLatin1String(ModelKey) + QStringLiteral(".EXE");
    // Ties the model key's length to the constant the constructor cuts off.
    Q_ASSERT(path.size() - moduleDirectory.size() == ProgramNameLength);
    return path;
}

QString StartupParameters::LocalPath(const QString &path) const
{
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty root or an absolute path only gets its separators converted; "Conf\x.cfg" with root
    // "/srv" becomes "/srv/Conf/x.cfg".
    if (m_fileRoot.isEmpty() || !QDir::isRelativePath(local))
        return local;
    return QDir(m_fileRoot).filePath(local);
}

QString StartupParameters::CatalogPath(const MessageTable &table) const
{
    return LocalPath(m_moduleDirectory + table.FileName());
}

QString StartupParameters::DeviceFilePath() const
{
    // The file name follows AgentAddressText, so this path changes once /I has been taken.
    return LocalPath(m_deviceFileDirectory + DeviceFile::FileName(m_texts.AgentAddressText));
}

void StartupParameters::LoadCatalogs() const
{
    for (MessageTable *table : AllMessageTables())
        LoadCatalog(*table, CatalogPath(*table));
}

void StartupParameters::LoadCatalogsFrom(const QString &moduleDirectory)
{
    // An empty store and empty root, so catalog paths are built from the given directory alone.
    StartupParameters parameters(SettingsStore(), QString(), {});
    parameters.m_moduleDirectory = moduleDirectory;
    parameters.LoadCatalogs();
}

bool StartupParameters::Process(const QStringList &arguments)
{
    // Only the flags that switches set are cleared; DeviceFileFound keeps its value until
    // CheckDeviceFile runs.
    m_flags.ContextNameGiven = false;
    m_flags.SecurityLevelGiven = false;
    m_flags.AuthProtocolGiven = false;
    m_flags.AuthPasswordGiven = false;
    m_flags.PrivProtocolGiven = false;
    m_flags.PrivPasswordGiven = false;
    // An empty list returns false without applying anything.
    m_parametersGiven = !arguments.isEmpty();
    for (const QString &parameter : arguments)
        ApplyParameter(parameter);
    return m_parametersGiven;
}

bool StartupParameters::IsSnmpV3() const
{
    // Either the device file's raw version text or the numeric version set by /v or the device
    // file makes this true.
    return m_texts.VersionText == QLatin1String("3") || m_session.Security.Version == 3;
}

struct StartupParameters::Switch {
    const char *name;
    bool snmpV3Only;
    bool passPhrase;
    void (*apply)(StartupParameters &, const QString &value);
};

const StartupParameters::Switch *StartupParameters::SwitchOf(const QString &parameter, qsizetype *at)
{
    // In the order they are tried; the first one found anywhere in the parameter decides.
    static const Switch switches[] = {
        {"/I", false, false,
         [](StartupParameters &p, const QString &v) {
             p.m_texts.AgentAddressText = v;
             p.m_session.Device.Address = v;
         }},
        {"/R", false, false,
         [](StartupParameters &p, const QString &v) {
             p.m_session.Security.ReadCommunity = v;
             p.m_texts.ReadCommunityText = v;
         }},
        {"/W", false, false,
         [](StartupParameters &p, const QString &v) {
             p.m_session.Security.WriteCommunity = v;
             p.m_texts.WriteCommunityText = v;
         }},
        {"/v", false, false,
         [](StartupParameters &p, const QString &v) {
             // /v is not SNMPv3-only, so it can enable the v3 switches that follow it.
             p.m_session.Security.Version = uint8_t(toInteger(v, QStringLiteral("switch /v")));
         }},
        {"/t", true, false,
         [](StartupParameters &p, const QString &v) {
             p.m_session.Device.Port = uint16_t(toInteger(v, QStringLiteral("switch /t")));
             // The text is built from the stored 16-bit port, not from the value as typed.
             p.m_texts.AgentPortText = QString::number(p.m_session.Device.Port);
         }},
        {"/c", true, false,
         [](StartupParameters &p, const QString &v) {
             p.m_session.Scope.ContextName = v;
             giveText(v, p.m_texts.ContextNameText, p.m_flags.ContextNameGiven);
         }},
        {"/d", true, false,
         [](StartupParameters &p, const QString &v) {
             p.m_session.Scope.ContextEngineID = v;
             p.m_texts.ContextEngineIdText = v;
         }},
        {"/m", true, false,
         [](StartupParameters &p, const QString &v) {
             p.m_session.Security.SecurityModel = toInteger(v, QStringLiteral("switch /m"));
             // The text is rebuilt from the parsed number, so "07" is recorded as "7".
             p.m_texts.SecurityModelText = QString::number(p.m_session.Security.SecurityModel);
         }},
        {"/l", true, false,
         [](StartupParameters &p, const QString &v) {
             giveCode(toInteger(v, QStringLiteral("switch /l")), p.m_session.Security.SecurityLevel,
                      p.m_texts.SecurityLevelText, p.m_flags.SecurityLevelGiven);
         }},
        {"/n", true, false,
         [](StartupParameters &p, const QString &v) {
             p.m_session.Security.SecurityName = v;
             p.m_texts.SecurityNameText = v;
         }},
        {"/A", true, true,
         [](StartupParameters &p, const QString &v) {
             p.m_session.Security.AuthPassword = v;
             giveText(v, p.m_texts.AuthPasswordText, p.m_flags.AuthPasswordGiven);
         }},
        {"/P", true, true,
         [](StartupParameters &p, const QString &v) {
             p.m_session.Security.PrivPassword = v;
             giveText(v, p.m_texts.PrivPasswordText, p.m_flags.PrivPasswordGiven);
         }},
        {"/a", true, false,
         [](StartupParameters &p, const QString &v) {
             giveCode(toInteger(v, QStringLiteral("switch /a")), p.m_session.Security.AuthProtocol,
                      p.m_texts.AuthProtocolText, p.m_flags.AuthProtocolGiven);
         }},
        {"/p", true, false,
         [](StartupParameters &p, const QString &v) {
             giveCode(toInteger(v, QStringLiteral("switch /p")), p.m_session.Security.PrivProtocol,
                      p.m_texts.PrivProtocolText, p.m_flags.PrivProtocolGiven);
         }},
    };
    for (const Switch &s : switches) {
        *at = parameter.indexOf(QLatin1String(s.name));
        if (*at >= 0)
            return &s;
    }
    return nullptr;
}

qsizetype StartupParameters::PassPhraseAt(const QString &parameter)
{
    qsizetype at = -1;
    const Switch *match = SwitchOf(parameter, &at);
    // Skips the switch's two characters: "/Asecret" gives 2.
    return match && match->passPhrase ? at + 2 : -1;
}

QString StartupParameters::MatchingSwitch(const QString &parameter)
{
    qsizetype at = -1;
    const Switch *match = SwitchOf(parameter, &at);
    return match ? QLatin1String(match->name) : QString();
}

void StartupParameters::ApplyParameter(const QString &parameter)
{
    qsizetype at = -1;
    const Switch *match = SwitchOf(parameter, &at);
    // The value is everything after the two switch characters: "/t161" gives "161".
    const QString value = match ? parameter.mid(at + 2) : QString();
    // /I only sets the address and reads no device file; the next parameter reads the file for the
    // new address.
    if (match && QLatin1String(match->name) == QLatin1String("/I")) {
        match->apply(*this, value);
        return;
    }
    // Every other parameter first takes the device file again.
    CheckDeviceFile();
    // SNMPv3-only switches are ignored unless the version is already 3, so /v or a device file
    // saying 3 must come first.
    if (!match || (match->snmpV3Only && !IsSnmpV3()))
        return;
    match->apply(*this, value);
}

void StartupParameters::CheckDeviceFile()
{
    const QString path = DeviceFilePath();
    // Anything there counts: what is not a regular file is refused with -15.
    m_flags.DeviceFileFound = QFileInfo::exists(path);
    if (m_flags.DeviceFileFound)
        ReadDeviceFile(path);
}

void StartupParameters::ReadDeviceFile(const QString &path)
{
    // One parse for all its keys, and again only for another file.
    if (!m_deviceFile || m_deviceFile->FileName != path)
        m_deviceFile.emplace(path);
    const KxIni &ini = *m_deviceFile;
    auto read = [&](const char *key) {
        return ini.ReadString(QLatin1String(DeviceFile::Section), QLatin1String(key), QString());
    };
    auto number = [&](const char *key, const QString &text) {
        return toInteger(text, QStringLiteral("key \"%1\" of the device file %2").arg(QLatin1String(key), path));
    };
    // Codes of the device file count from 0 where the session's count from 1;
    // "0" leaves the session's code as it is.
    auto shiftedCode = [&](const char *key, int32_t &field, QString &text, bool &given) {
        const QString t = read(key);
        // Only "0" is skipped; an empty value reaches number and throws, since empty text is no
        // integer.
        if (t == QLatin1String("0"))
            return;
        // SessionCode converts the file's 0-based code into the session's.
        field = DeviceFile::SessionCode(number(key, t));
        text = QString::number(field);
        given = true;
    };
    auto givenText = [&](const char *key, QString &field, QString &text, bool &given) {
        const QString t = read(key);
        // An empty key keeps the switch's or the default value and leaves the flag as it was.
        if (!t.isEmpty())
            field = t;
        giveText(t, text, given);
    };
    DiDARUSecurity &security = m_session.Security;

    using F = DeviceFile;
    // Port, version and security model have no default, so an empty or missing key throws here.
    m_session.Device.Port = uint16_t(number(F::AgentPortKey, read(F::AgentPortKey)));
    m_texts.AgentPortText = QString::number(m_session.Device.Port);
    // The raw text is kept because IsSnmpV3 compares it with "3".
    m_texts.VersionText = read(F::VersionKey);
    security.Version = uint8_t(number(F::VersionKey, read(F::VersionKey)));
    givenText(F::ContextNameKey, m_session.Scope.ContextName, m_texts.ContextNameText, m_flags.ContextNameGiven);
    // The engine ID and security name are overwritten even when empty, unlike the context name and
    // pass phrases.
    m_session.Scope.ContextEngineID = m_texts.ContextEngineIdText = read(F::ContextEngineIdKey);
    security.SecurityModel = number(F::SecurityModelKey, read(F::SecurityModelKey));
    m_texts.SecurityModelText = QString::number(security.SecurityModel);
    shiftedCode(F::SecurityLevelKey, security.SecurityLevel, m_texts.SecurityLevelText, m_flags.SecurityLevelGiven);
    security.SecurityName = m_texts.SecurityNameText = read(F::SecurityNameKey);
    shiftedCode(F::AuthProtocolKey, security.AuthProtocol, m_texts.AuthProtocolText, m_flags.AuthProtocolGiven);
    shiftedCode(F::PrivProtocolKey, security.PrivProtocol, m_texts.PrivProtocolText, m_flags.PrivProtocolGiven);
    givenText(F::AuthPasswordKey, security.AuthPassword, m_texts.AuthPasswordText, m_flags.AuthPasswordGiven);
    givenText(F::PrivPasswordKey, security.PrivPassword, m_texts.PrivPasswordText, m_flags.PrivPasswordGiven);
    // The switch's own options, over the settings store's.
    TakeOptions(read, [&](const char *key) {
        // Refused option values name the key and the device file's path, where the store's name
        // the settings value.
        return QStringLiteral("key \"%1\" of the device file %2").arg(QLatin1String(key), path);
    });
}

} // namespace qsr
