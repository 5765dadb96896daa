/*
 * Keeps the switch list as one indented JSON file, switches.json, holding a format number and an
 * array of switch objects, with a console directory per switch beside it. Each switch is encoded
 * and decoded through two tables, TextMembers for texts and NumberMembers for ranged whole
 * numbers, plus bulkWalk and an optional last-test time. Decoding refuses the whole file at the
 * first bad switch, naming its 1-based position and the reason; a switch passes only with a
 * canonical UUID id, fields SwitchFields accepts, and a name and id no earlier switch has. Load
 * reports failure as text in Loaded; SetAside renames an unreadable file so a new list can start.
 */
#include "switches/SwitchStore.h"

#include "startup/PrivateFiles.h"
#include "startup/SettingsStore.h"
#include "switches/SwitchFields.h"
#include "snmp/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

namespace qsr {

namespace {

constexpr int FormatVersion = 1;
// 16 << 20 is 16 MiB (16,777,216 bytes); the message prints it back as 16 through >> 20.
constexpr qint64 MaxStoreBytes = 16 << 20;
const QString FileName = QStringLiteral("switches.json");

// One member of a switch's JSON object: its key and where it goes.
struct TextMember {
    const char *key;
    QString SwitchEntry::*entryField;
    QString SwitchCredentials::*credentialField;
    QString TestRecord::*testField;
};
// In each row exactly one of the three member pointers is set; textOf follows the first one that
// is not null.
const TextMember TextMembers[] = {
    {"id", &SwitchEntry::id, nullptr, nullptr},
    {"name", &SwitchEntry::name, nullptr, nullptr},
    {"address", &SwitchEntry::address, nullptr, nullptr},
    {"readCommunity", nullptr, &SwitchCredentials::readCommunity, nullptr},
    {"writeCommunity", nullptr, &SwitchCredentials::writeCommunity, nullptr},
    {"securityName", nullptr, &SwitchCredentials::securityName, nullptr},
    {"authPassword", nullptr, &SwitchCredentials::authPassword, nullptr},
    {"privPassword", nullptr, &SwitchCredentials::privPassword, nullptr},
    {"contextName", nullptr, &SwitchCredentials::contextName, nullptr},
    {"contextEngineId", nullptr, &SwitchCredentials::contextEngineId, nullptr},
    {"testMessage", nullptr, nullptr, &TestRecord::message},
    {"sysName", nullptr, nullptr, &TestRecord::sysName},
    {"sysDescr", nullptr, nullptr, &TestRecord::sysDescr},
    {"sysObjectID", nullptr, nullptr, &TestRecord::sysObjectID},
};

QString &textOf(SwitchEntry &e, const TextMember &m)
{
    return m.entryField ? e.*m.entryField : m.credentialField ? e.credentials.*m.credentialField : e.lastTest.*m.testField;
}

// A number's key, its inclusive range and accessors; the setters cast to uint16_t for port and
// uint8_t for version.
struct NumberMember {
    const char *key;
    int low;
    int high;
    int (*get)(const SwitchEntry &);
    void (*set)(SwitchEntry &, int);
    bool mayBeAbsent = false; // absent in lists written before it was kept: the default
};
// Only timeout and retries may be absent; a decoded entry then keeps their defaults.
const NumberMember NumberMembers[] = {
    {"port", 1, 65535, [](const SwitchEntry &e) { return int(e.credentials.port); },
     [](SwitchEntry &e, int n) { e.credentials.port = uint16_t(n); }},
    {"version", 0, 3, [](const SwitchEntry &e) { return int(e.credentials.version); },
     [](SwitchEntry &e, int n) { e.credentials.version = uint8_t(n); }},
    {"securityLevel", 1, 3, [](const SwitchEntry &e) { return e.credentials.securityLevel; },
     [](SwitchEntry &e, int n) { e.credentials.securityLevel = n; }},
    {"authProtocol", 1, 7, [](const SwitchEntry &e) { return e.credentials.authProtocol; },
     [](SwitchEntry &e, int n) { e.credentials.authProtocol = n; }},
    {"privProtocol", 1, 7, [](const SwitchEntry &e) { return e.credentials.privProtocol; },
     [](SwitchEntry &e, int n) { e.credentials.privProtocol = n; }},
    {"timeout", TimeoutRange.low, TimeoutRange.high, [](const SwitchEntry &e) { return e.credentials.timeout; },
     [](SwitchEntry &e, int n) { e.credentials.timeout = n; }, true},
    {"retries", RetriesRange.low, RetriesRange.high, [](const SwitchEntry &e) { return e.credentials.retries; },
     [](SwitchEntry &e, int n) { e.credentials.retries = n; }, true},
};

QJsonObject encode(const SwitchEntry &entry)
{
    // Credentials pass through Used on writing as on reading, so the file keeps only what the
    // version and level use.
    SwitchEntry e = entry;
    e.credentials = entry.credentials.Used();
    QJsonObject o;
    for (const TextMember &m : TextMembers)
        o.insert(QLatin1String(m.key), textOf(e, m));
    for (const NumberMember &m : NumberMembers)
        o.insert(QLatin1String(m.key), m.get(e));
    o.insert(QStringLiteral("bulkWalk"), e.credentials.bulkWalk);
    // The test time and result are written only for a switch that has been tested, in UTC with
    // milliseconds.
    if (e.lastTest.time.isValid()) {
        o.insert(QStringLiteral("testTime"), e.lastTest.time.toUTC().toString(Qt::ISODateWithMs));
        o.insert(QStringLiteral("testOk"), e.lastTest.ok);
    }
    return o;
}

bool decode(const QJsonObject &o, SwitchEntry &e, QString *problem)
{
    for (const TextMember &m : TextMembers) {
        const QJsonValue v = o.value(QLatin1String(m.key));
        // An absent text reads as empty; a text with unpaired surrogates, which JSON escapes can
        // produce, is refused.
        if ((!v.isString() && !v.isUndefined()) || !v.toString().isValidUtf16()) {
            *problem = QStringLiteral("\"%1\" is not a text").arg(QLatin1String(m.key));
            return false;
        }
        textOf(e, m) = v.toString();
    }
    for (const NumberMember &m : NumberMembers) {
        const QJsonValue v = o.value(QLatin1String(m.key));
        // An absent optional number leaves the value SwitchEntry starts with.
        if (m.mayBeAbsent && v.isUndefined())
            continue;
        // A value that is no number fails isDouble; 3.5 for version fails n != int(n), and 70000
        // for port fails the range check before any int conversion.
        const double n = v.toDouble(-1);
        // In range first: a number beyond int has no int to compare with.
        if (!v.isDouble() || n < m.low || n > m.high || n != int(n)) {
            *problem = QStringLiteral("\"%1\" is not a whole number from %2 to %3").arg(QLatin1String(m.key)).arg(m.low).arg(m.high);
            return false;
        }
        m.set(e, int(n));
    }
    // A missing or non-boolean bulkWalk reads as false.
    e.credentials.bulkWalk = o.value(QStringLiteral("bulkWalk")).toBool();
    e.credentials = e.credentials.Used(); // what the version and level do not use is not kept
    e.lastTest.time = QDateTime::fromString(o.value(QStringLiteral("testTime")).toString(), Qt::ISODateWithMs);
    // A missing or unreadable test time gives an invalid time, and testOk is then false whatever
    // the file says.
    e.lastTest.ok = e.lastTest.time.isValid() && o.value(QStringLiteral("testOk")).toBool();
    // The id names a directory: nothing but a UUID.
    if (QUuid::fromString(e.id).isNull() || e.id != QUuid::fromString(e.id).toString(QUuid::WithoutBraces)) {
        *problem = QStringLiteral("\"%1\" is not an id").arg(e.id);
        // Also reached for an id in braces or upper case: QUuid reads those, but only the
        // lower-case form without braces equals its own text.
        return false;
    }
    // Only the first field problem becomes the reason.
    const std::vector<SwitchFields::FieldProblem> problems = SwitchFields::Problems(e.name, e.address, e.credentials);
    if (!problems.empty())
        *problem = problems.front().message;
    return problems.empty();
}

} // namespace

SwitchStore::SwitchStore(QString directory) : m_directory(std::move(directory)) {}

QString SwitchStore::DefaultDirectory()
{
    // The list lives in its own folder under the platform's generic configuration directory.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/qsr7110f-switch-list");
}

QString SwitchStore::FilePath() const
{
    return QDir(m_directory).filePath(FileName);
}

QString SwitchStore::ConsoleDirectory(const QString &id) const
{
    // Each switch gets a directory named by its id under consoles/.
    return QDir(m_directory).filePath(QStringLiteral("consoles/") + id);
}

QByteArray SwitchStore::Encode(const std::vector<SwitchEntry> &entries)
{
    QJsonArray list;
    for (const SwitchEntry &e : entries)
        list.append(encode(e));
    QJsonObject root;
    root.insert(QStringLiteral("format"), FormatVersion);
    root.insert(QStringLiteral("switches"), list);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool SwitchStore::Decode(const QByteArray &json, std::vector<SwitchEntry> &entries, QString *problem)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A null document means parsing failed; the offset counts bytes of the input.
    if (document.isNull()) {
        *problem = QStringLiteral("it is not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
        return false;
    }
    const QJsonObject root = document.object();
    // A root that is not an object reads as an empty object, whose format is 0, so an array or a
    // number at the top is refused here too.
    if (root.value(QStringLiteral("format")).toInt() != FormatVersion || !root.value(QStringLiteral("switches")).isArray()) {
        *problem = QStringLiteral("it is not a list of switches in format %1").arg(FormatVersion);
        return false;
    }
    std::vector<SwitchEntry> decoded;
    QStringList names;
    QSet<QString> ids;
    for (const QJsonValue &value : root.value(QStringLiteral("switches")).toArray()) {
        SwitchEntry e;
        QString why;
        // decode sets a reason on each failure, so why is empty only for a value that is not an
        // object; decoded.size() + 1 is the failing switch's 1-based position, since any earlier
        // failure returned.
        if (!value.isObject() || !decode(value.toObject(), e, &why)) {
            *problem = QStringLiteral("switch %1: %2").arg(decoded.size() + 1).arg(why.isEmpty() ? QStringLiteral("not an object") : why);
            return false;
        }
        // Each name is checked against the earlier ones without regard to case.
        if (const QString taken = SwitchFields::NameProblem(e.name, names); !taken.isEmpty()) {
            *problem = QStringLiteral("switch %1 (\"%2\"): %3").arg(decoded.size() + 1).arg(e.name, taken);
            return false;
        }
        if (ids.contains(e.id)) {
            *problem = QStringLiteral("switch %1 (\"%2\"): its id is another switch's").arg(decoded.size() + 1).arg(e.name);
            return false;
        }
        names << e.name;
        ids.insert(e.id);
        decoded.push_back(std::move(e));
    }
    // entries changes only on success; on failure the caller's vector stays as it was.
    entries = std::move(decoded);
    return true;
}

SwitchStore::Loaded SwitchStore::Load() const
{
    Loaded loaded;
    const QString path = FilePath();
    const QFileInfo info(path);
    // No file at all is an empty, valid list; a dangling symbolic link is not missing and fails
    // the regular-file check below.
    if (!info.exists() && !info.isSymLink()) {
        loaded.ok = true;
        return loaded;
    }
    if (!info.isFile()) {
        loaded.problem = QStringLiteral("it is not a regular file");
        return loaded;
    }
    // ReadBounded is given the 16 MiB limit; a file over it is refused as too large.
    const BoundedRead file = ReadBounded(path, MaxStoreBytes);
    if (file.status == BoundedRead::TooLarge)
        loaded.problem = QStringLiteral("it is larger than %1 MiB").arg(MaxStoreBytes >> 20);
    else if (file.status != BoundedRead::Ok)
        loaded.problem = QStringLiteral("it cannot be read");
    else
        loaded.ok = Decode(file.bytes, loaded.entries, &loaded.problem);
    return loaded;
}

bool SwitchStore::Save(const std::vector<SwitchEntry> &entries, QString *error) const
{
    // && skips the write when the directory cannot be made.
    return PrivateFiles::MakeDirectory(m_directory, error) && PrivateFiles::Write(FilePath(), Encode(entries), error);
}

QString SwitchStore::SetAside(QString *error) const
{
    // The suffix is local time to the second; QFile::rename does not replace an existing file, so
    // a second set-aside within the same second fails with an error.
    const QString aside = FilePath() + QStringLiteral(".unreadable-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!QFile::rename(FilePath(), aside)) {
        *error = QStringLiteral("cannot rename %1 to %2").arg(FilePath(), aside);
        return {};
    }
    return aside;
}

} // namespace qsr
