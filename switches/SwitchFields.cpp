/*
 * Checks the values of a switch's fields before they reach the console. Each text field has a
 * TextRule telling where its value goes (to the agent, into the device file, onto the command
 * line), and so which limits apply. Problem dispatches per field, NameProblem adds the taken-names
 * check, and Problems checks a whole switch: the codes first, then every text field of the
 * credentials as Used() leaves them, with Needed deciding whether an empty field is a problem. An
 * empty string means no problem.
 */
#include "switches/SwitchFields.h"

#include "startup/DeviceFile.h"
#include "startup/StartupParameters.h"
#include "snmp/DiDARURequest.h"
#include "snmp/SnmpEngine.h"
#include "snmp/ValueText.h"

#include <QRegularExpression>
#include <algorithm>
#include <arpa/inet.h>

namespace qsr {

namespace {

using Field = SwitchFields::Field;

// How a text field reaches the switch.
struct TextRule {
    Field field;
    const char *caption;  // "The <caption> ..."
    bool inDeviceFile;    // kept in the device file
    const char *cliSwitch; // on the console's command line after this switch
    bool sent;            // sent to the agent as octets
    int minLength;        // when not empty; -1: net-snmp's pass-phrase minimum
    int maxLength;        // 0: no limit of its own
};

// Stands in TextRule::minLength for the SNMP engine's own pass-phrase minimum, read when a value
// is checked.
constexpr int PassPhraseMinimum = -1;
constexpr int AdminStringMax = 32; // SnmpAdminString of user and context names
constexpr int NameMax = 200;

// One rule per plain text field; Address has its own check instead, and ContextEngineId builds its
// own rule after an octet count.
const TextRule TextRules[] = {
    {Field::Name, "name", false, nullptr, false, 0, NameMax},
    {Field::ReadCommunity, "read community", false, "/R", true, 0, 0},
    {Field::WriteCommunity, "write community", false, "/W", true, 0, 0},
    {Field::SecurityName, "user name", true, nullptr, true, 0, AdminStringMax},
    {Field::AuthPassword, "authentication pass phrase", true, nullptr, true, PassPhraseMinimum, 0},
    {Field::PrivPassword, "privacy pass phrase", true, nullptr, true, PassPhraseMinimum, 0},
    {Field::ContextName, "context name", true, nullptr, true, 0, AdminStringMax},
};

const TextRule *ruleOf(Field field)
{
    const auto rule = std::find_if(std::begin(TextRules), std::end(TextRules),
                                   [field](const TextRule &r) { return r.field == field; });
    // nullptr for a field without a rule, which Problem then accepts after its own checks.
    return rule == std::end(TextRules) ? nullptr : rule;
}

QString textProblem(const TextRule &rule, const QString &value)
{
    const QString the = QStringLiteral("The ") + QLatin1String(rule.caption);
    const int minLength = rule.minLength == PassPhraseMinimum ? SnmpEngine::MinimumPassPhraseLength() : rule.minLength;
    // Lengths count UTF-16 units. Empty values never get here, because Problem returns for them
    // first.
    if (value.size() < minLength)
        return QStringLiteral("%1 needs at least %2 characters (net-snmp makes no key of a shorter one).")
            .arg(the)
            .arg(minLength);
    if (rule.maxLength > 0 && value.size() > rule.maxLength)
        return QStringLiteral("%1 has more than %2 characters.").arg(the).arg(rule.maxLength);
    // Control characters are refused in every field, before the checks of where the value goes.
    for (QChar c : value)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("%1 holds a control character.").arg(the);
    if (rule.sent && !DiDARURequest::IsSendableText(value)) {
        // The message names the first character beyond Latin-1.
        const auto wide = std::find_if(value.begin(), value.end(), [](QChar c) { return c.unicode() > 0xff; });
        return QStringLiteral("%1 holds \"%2\", which the console cannot send: it sends Latin-1 characters only.")
            .arg(the, QString(*wide));
    }
    if (rule.inDeviceFile) {
        if (const QString why = DeviceFile::ValueProblem(value); !why.isEmpty())
            return QStringLiteral("%1 %2, which the device file cannot keep.").arg(the, why);
    }
    // The value is prefixed with its own switch and matched as the command line would match it;
    // any other switch found means the console would read the value as a different switch.
    if (rule.cliSwitch) {
        const QString parameter = QLatin1String(rule.cliSwitch) + value;
        const QString taken = StartupParameters::MatchingSwitch(parameter);
        if (taken != QLatin1String(rule.cliSwitch))
            return QStringLiteral("%1 holds \"%2\", which the console's command line would take as a switch of its own.")
                .arg(the, taken);
    }
    return {};
}

QString addressProblem(const QString &address)
{
    const QByteArray latin = address.toLatin1();
    in6_addr v6{};
    // Only a text with a colon is tried as IPv6, so a valid IPv6 address gets its own message
    // instead of the host-name one.
    if (address.contains(QLatin1Char(':')) && inet_pton(AF_INET6, latin.constData(), &v6) == 1)
        return QStringLiteral("The console reaches switches over IPv4 only: give an IPv4 address or a host name.");
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    if (numeric.match(address).hasMatch()) {
        in_addr v4{};
        if (inet_pton(AF_INET, latin.constData(), &v4) != 1)
            return QStringLiteral("The address is not an IPv4 address: four numbers from 0 to 255 with dots between.");
        return {};
    }
    // Host names: letters, digits, "-" and "_" in labels of 1 to 63 characters.
    static const QRegularExpression hostName(
        QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9_]([A-Za-z0-9_-]{0,61}[A-Za-z0-9_])?)"
                       "(\\.[A-Za-z0-9_]([A-Za-z0-9_-]{0,61}[A-Za-z0-9_])?)*$"));
    if (!hostName.match(address).hasMatch())
        return QStringLiteral("The address is neither an IPv4 address nor a host name (letters, digits and hyphens "
                              "in parts separated by dots).");
    return {};
}

// The console takes "0x" and hex digits as octets, any other text as its characters.
QString contextEngineIdProblem(const QString &text)
{
    constexpr int MinOctets = 5, MaxOctets = 32;
    // Plain text counts one octet per character; after "0x" the hex digits count, so "0x" followed
    // by 10 hex digits is 5 octets.
    qsizetype octets = text.size();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const std::optional<QByteArray> bytes = ValueText::HexToOctets(QStringView(text).mid(2));
        if (!bytes)
            return QStringLiteral("The context engine ID is not \"0x\" and hex digits.");
        octets = bytes->size();
    }
    if (octets < MinOctets || octets > MaxOctets)
        return QStringLiteral("The context engine ID has %1 to %2 octets, not %3.").arg(MinOctets).arg(MaxOctets).arg(octets);
    // The whole text, prefix included, then meets the same rules as any sent, device-file field.
    const TextRule rule{Field::ContextEngineId, "context engine ID", true, nullptr, true, 0, 0};
    return textProblem(rule, text);
}

bool knownCode(const std::vector<SnmpEngine::ProtocolName> &codes, int code)
{
    return std::any_of(codes.begin(), codes.end(), [code](const auto &c) { return c.code == code; });
}

QString codeProblem(const SwitchCredentials &c)
{
    // The version and port are checked for every switch; level and protocols only for SNMPv3,
    // since Used() sets them to 1 otherwise.
    if (c.version != 0 && c.version != 1 && c.version != 3)
        return QStringLiteral("The SNMP version code %1 is none of 0 (SNMPv1), 1 (SNMPv2c) and 3 (SNMPv3).").arg(c.version);
    if (c.port == 0)
        return QStringLiteral("The UDP port is 0.");
    if (!c.IsSnmpV3())
        return {};
    if (c.securityLevel < 1 || c.securityLevel > 3)
        return QStringLiteral("The security level code %1 is none of 1 to 3.").arg(c.securityLevel);
    // Both protocol codes must be in the engine's lists even when the level does not use them;
    // Problems passes the credentials through Used() first, which sets unused ones to 1.
    if (!knownCode(SnmpEngine::AuthProtocols(), c.authProtocol) || !knownCode(SnmpEngine::PrivProtocols(), c.privProtocol))
        return QStringLiteral("The protocol codes %1 and %2 are not both known.").arg(c.authProtocol).arg(c.privProtocol);
    if (c.NeedsAuthentication() && c.authProtocol == 1)
        return QStringLiteral("The security level needs an authentication protocol.");
    if (c.NeedsPrivacy() && c.privProtocol == 1)
        return QStringLiteral("The security level needs a privacy protocol.");
    return {};
}

} // namespace

QString SwitchFields::Problem(Field field, const QString &value, bool needed)
{
    // An empty value is judged only on whether the field is needed; no rule runs for it.
    if (value.isEmpty())
        return needed ? QStringLiteral("This field is needed.") : QString();
    switch (field) {
    case Field::Address: return addressProblem(value);
    case Field::ContextEngineId: return contextEngineIdProblem(value);
    case Field::Name:
        // A name of spaces only is refused here; a name with other characters goes on to its text
        // rule below.
        if (value.trimmed().isEmpty())
            return QStringLiteral("The name is blank.");
        break;
    default: break;
    }
    const TextRule *rule = ruleOf(field);
    return rule ? textProblem(*rule, value) : QString();
}

QString SwitchFields::NameProblem(const QString &name, const QStringList &taken)
{
    // Taken names are compared with the trimmed name, ignoring case: " Core1 " clashes with
    // "core1".
    if (taken.contains(name.trimmed(), Qt::CaseInsensitive))
        return QStringLiteral("Another switch has this name.");
    return Problem(Field::Name, name, true);
}

bool SwitchFields::Needed(Field field, const SwitchCredentials &c)
{
    switch (field) {
    case Field::Name:
    case Field::Address: return true;
    case Field::ReadCommunity: return !c.IsSnmpV3();
    case Field::SecurityName: return c.IsSnmpV3();
    case Field::AuthPassword: return c.NeedsAuthentication();
    case Field::PrivPassword: return c.NeedsPrivacy();
    default: return false;
    }
}

std::vector<SwitchFields::FieldProblem> SwitchFields::Problems(const QString &name, const QString &address,
                                                               const SwitchCredentials &credentials)
{
    // Fields are checked as Used() leaves them, so the communities of an SNMPv3 switch, or the
    // user and pass phrases of an SNMPv1 switch, are empty and not needed, and never reported.
    const SwitchCredentials c = credentials.Used();
    const std::pair<Field, const QString &> texts[] = {
        {Field::Name, name},
        {Field::Address, address},
        {Field::ReadCommunity, c.readCommunity},
        {Field::WriteCommunity, c.writeCommunity},
        {Field::SecurityName, c.securityName},
        {Field::AuthPassword, c.authPassword},
        {Field::PrivPassword, c.privPassword},
        {Field::ContextName, c.contextName},
        {Field::ContextEngineId, c.contextEngineId},
    };
    std::vector<FieldProblem> problems;
    // A code problem comes first, under Field::Version; the text fields are still checked after
    // it.
    if (const QString why = codeProblem(c); !why.isEmpty())
        problems.push_back({Field::Version, why});
    for (const auto &[field, value] : texts)
        if (const QString why = Problem(field, value, Needed(field, c)); !why.isEmpty())
            problems.push_back({field, why});
    return problems;
}

} // namespace qsr
