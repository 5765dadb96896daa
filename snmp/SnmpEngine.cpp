#include "snmp/SnmpEngine.h"

#include "snmp/GetBatch.h"
#include "snmp/ValueText.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <QAbstractEventDispatcher>
#include <QHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <QElapsedTimer>
#include <netdb.h>
#include <poll.h>
#include <span>
#include <netinet/in.h>
#include <sys/select.h>

namespace qsr {

QString SnmpTarget::AddressText() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ipv4 >> 24)
        .arg(ipv4 >> 16 & 0xff)
        .arg(ipv4 >> 8 & 0xff)
        .arg(ipv4 & 0xff);
}

namespace {

// Report counters of the USM and message-processing MIBs and their statuses.
struct ReportStatus {
    const oid *counter;
    size_t length;
    int status;
};
const oid UsmStatsUnsupportedSecLevels[] = {1, 3, 6, 1, 6, 3, 15, 1, 1, 1, 0};
const oid UsmStatsNotInTimeWindows[] = {1, 3, 6, 1, 6, 3, 15, 1, 1, 2, 0};
const oid UsmStatsUnknownUserNames[] = {1, 3, 6, 1, 6, 3, 15, 1, 1, 3, 0};
const oid UsmStatsUnknownEngineIDs[] = {1, 3, 6, 1, 6, 3, 15, 1, 1, 4, 0};
const oid UsmStatsWrongDigests[] = {1, 3, 6, 1, 6, 3, 15, 1, 1, 5, 0};
const oid UsmStatsDecryptionErrors[] = {1, 3, 6, 1, 6, 3, 15, 1, 1, 6, 0};
const oid SnmpUnknownSecurityModels[] = {1, 3, 6, 1, 6, 3, 11, 2, 1, 1, 0};
const oid SnmpInvalidMsgs[] = {1, 3, 6, 1, 6, 3, 11, 2, 1, 2, 0};
const oid SnmpUnknownPDUHandlers[] = {1, 3, 6, 1, 6, 3, 11, 2, 1, 3, 0};
const oid SnmpUnavailableContexts[] = {1, 3, 6, 1, 6, 3, 12, 1, 4, 0};
const oid SnmpUnknownContexts[] = {1, 3, 6, 1, 6, 3, 12, 1, 5, 0};
#define REPORT(counter, status) {counter, OID_LENGTH(counter), status}
const ReportStatus ReportStatuses[] = {
    REPORT(UsmStatsUnsupportedSecLevels, EngineStatus::UsmUnsupportedSecurityLevel),
    REPORT(UsmStatsNotInTimeWindows, EngineStatus::UsmNotInTimeWindow),
    REPORT(UsmStatsUnknownUserNames, EngineStatus::UsmUnknownSecurityName),
    REPORT(UsmStatsUnknownEngineIDs, EngineStatus::UsmUnknownEngineId),
    REPORT(UsmStatsWrongDigests, EngineStatus::UsmAuthenticationFailure),
    REPORT(UsmStatsDecryptionErrors, EngineStatus::UsmDecryptionError),
    REPORT(SnmpUnknownSecurityModels, EngineStatus::MpUnsupportedSecurityModel),
    REPORT(SnmpInvalidMsgs, EngineStatus::MpInvalidMessage),
    REPORT(SnmpUnknownPDUHandlers, EngineStatus::MpUnknownPduHandlers),
    REPORT(SnmpUnavailableContexts, EngineStatus::MpUnavailableContext),
    REPORT(SnmpUnknownContexts, EngineStatus::MpUnknownContext),
};
#undef REPORT

int reportStatus(const netsnmp_pdu *report)
{
    if (report && report->variables) {
        const netsnmp_variable_list *vb = report->variables;
        for (const ReportStatus &r : ReportStatuses)
            if (snmp_oidtree_compare(vb->name, vb->name_length, r.counter, r.length - 1) == 0)
                return r.status;
    }
    return EngineStatus::UsmError;
}

// The agent's error status as an engine status. Only the standard values keep
// their meaning; any other value, or a success that does not answer each
// varbind asked (a get-bulk without non-repeaters: up to maxRepetitions for
// each), is an invalid PDU, and can never pass for one of the engine's own
// statuses, such as -8 or -5.
int responseStatus(const netsnmp_pdu &pdu, size_t asked, int maxRepetitions)
{
    if (pdu.errstat < SNMP_ERR_NOERROR || pdu.errstat > SNMP_ERR_INCONSISTENTNAME)
        return EngineStatus::InvalidPdu;
    size_t answered = 0;
    for (const netsnmp_variable_list *v = pdu.variables; v; v = v->next_variable)
        ++answered;
    const bool fits = maxRepetitions > 0 ? answered <= asked * size_t(maxRepetitions) : answered == asked;
    if (pdu.errstat == SNMP_ERR_NOERROR && !fits)
        return EngineStatus::InvalidPdu;
    return int(pdu.errstat);
}

// The error index when it names one of the answer's varbinds, else 0.
int errorIndex(const netsnmp_pdu &pdu, size_t count)
{
    return pdu.errindex > 0 && size_t(pdu.errindex) <= count ? int(pdu.errindex) : 0;
}

QByteArray securityEngineId(const netsnmp_pdu &pdu)
{
    return QByteArray(reinterpret_cast<const char *>(pdu.securityEngineID), int(pdu.securityEngineIDLen));
}

// net-snmp's own error numbers as engine statuses.
int statusOfSnmpErrno(int snmpErrno)
{
    switch (snmpErrno) {
    case SNMPERR_TIMEOUT: return EngineStatus::Timeout;
    case SNMPERR_UNKNOWN_USER_NAME:
    case SNMPERR_USM_UNKNOWNSECURITYNAME: return EngineStatus::UsmUnknownSecurityName;
    case SNMPERR_UNSUPPORTED_SEC_LEVEL:
    case SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL: return EngineStatus::UsmUnsupportedSecurityLevel;
    case SNMPERR_AUTHENTICATION_FAILURE:
    case SNMPERR_USM_AUTHENTICATIONFAILURE: return EngineStatus::UsmAuthenticationFailure;
    case SNMPERR_NOT_IN_TIME_WINDOW:
    case SNMPERR_USM_NOTINTIMEWINDOW: return EngineStatus::UsmNotInTimeWindow;
    case SNMPERR_DECRYPTION_ERR:
    case SNMPERR_USM_DECRYPTIONERROR: return EngineStatus::UsmDecryptionError;
    case SNMPERR_USM_ENCRYPTIONERROR: return EngineStatus::UsmEncryptionError;
    case SNMPERR_UNKNOWN_ENG_ID:
    case SNMPERR_USM_UNKNOWNENGINEID: return EngineStatus::UsmUnknownEngineId;
    case SNMPERR_USM_PARSEERROR: return EngineStatus::UsmParseError;
    case SNMPERR_USM_GENERICERROR: return EngineStatus::UsmError;
    case SNMPERR_UNKNOWN_SEC_MODEL: return EngineStatus::MpUnsupportedSecurityModel;
    case SNMPERR_BAD_ADDRESS: return EngineStatus::InvalidAddress;
    case SNMPERR_TOO_LONG:
    case SNMPERR_BAD_ASN1_BUILD:
    case SNMPERR_V2_IN_V1:
    case SNMPERR_V1_IN_V2:
    case SNMPERR_BAD_VERSION: return EngineStatus::InvalidPdu;
    case SNMPERR_BAD_SENDTO: return EngineStatus::TransportFailed;
    case SNMPERR_MALLOC: return EngineStatus::ResourceUnavailable;
    default: return EngineStatus::OperationFailed;
    }
}

bool parseOid(const QString &text, oid *out, size_t &length)
{
    thread_local std::vector<uint32_t> ids;
    if (!ValueText::ParseOid(text, ids) || ids.size() < 2 || ids.size() > MAX_OID_LEN)
        return false;
    std::copy(ids.begin(), ids.end(), out);
    length = ids.size();
    return true;
}

QString oidText(const oid *name, size_t length)
{
    return ValueText::OidToText(name, std::min<size_t>(length, MAX_OID_LEN));
}

Varbind toVarbind(const netsnmp_variable_list *v)
{
    Varbind vb;
    vb.name = oidText(v->name, v->name_length);
    switch (v->type) {
    case ASN_INTEGER:
        vb.type = VbType::Integer;
        vb.integer = int32_t(*v->val.integer);
        break;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER:
        vb.type = VbType(v->type);
        vb.integer = int64_t(uint32_t(*v->val.integer));
        break;
    case ASN_COUNTER64:
        vb.type = VbType::Counter64;
        vb.counter64 = uint64_t(v->val.counter64->high) << 32 | v->val.counter64->low;
        break;
    case ASN_OCTET_STR:
    case ASN_IPADDRESS:
    case ASN_OPAQUE:
        vb.type = VbType(v->type);
        vb.octets = QByteArray(reinterpret_cast<const char *>(v->val.string), int(v->val_len));
        break;
    case ASN_OBJECT_ID:
        vb.type = VbType::ObjectId;
        vb.objectId = oidText(v->val.objid, v->val_len / sizeof(oid));
        break;
    case SNMP_NOSUCHOBJECT:
    case SNMP_NOSUCHINSTANCE:
    case SNMP_ENDOFMIBVIEW:
        vb.type = VbType(v->type);
        break;
    default:
        vb.type = VbType::Null;
        break;
    }
    return vb;
}

// The answer's varbinds and its error index.
void takeVarbinds(SnmpAnswer &answer, const netsnmp_pdu &pdu)
{
    for (const netsnmp_variable_list *v = pdu.variables; v; v = v->next_variable)
        answer.varbinds.push_back(toVarbind(v));
    answer.errorIndex = errorIndex(pdu, answer.varbinds.size());
}

// Appends a varbind to a PDU; false for an unusable name or value.
bool addVarbind(netsnmp_pdu *pdu, const Varbind &vb, bool withValue)
{
    oid name[MAX_OID_LEN];
    size_t length = 0;
    if (!parseOid(vb.name, name, length))
        return false;
    if (!withValue)
        return snmp_add_null_var(pdu, name, length) != nullptr;
    long number = long(vb.integer);
    switch (vb.type) {
    case VbType::Integer:
    case VbType::Counter32:
    case VbType::Gauge32:
    case VbType::TimeTicks:
    case VbType::UInteger32:
        return snmp_pdu_add_variable(pdu, name, length, u_char(vb.type), &number, sizeof number) != nullptr;
    case VbType::Counter64: {
        counter64 c{u_long(vb.counter64 >> 32), u_long(vb.counter64 & 0xffffffffu)};
        return snmp_pdu_add_variable(pdu, name, length, ASN_COUNTER64, &c, sizeof c) != nullptr;
    }
    case VbType::OctetString:
    case VbType::IpAddress:
    case VbType::Opaque:
        if (vb.type == VbType::IpAddress && vb.octets.size() != 4)
            return false;
        return snmp_pdu_add_variable(pdu, name, length, u_char(vb.type), vb.octets.constData(),
                                     size_t(vb.octets.size())) != nullptr;
    case VbType::ObjectId: {
        oid value[MAX_OID_LEN];
        size_t valueLength = 0;
        if (!parseOid(vb.objectId, value, valueLength))
            return false;
        return snmp_pdu_add_variable(pdu, name, length, ASN_OBJECT_ID, value, valueLength * sizeof(oid)) != nullptr;
    }
    default:
        return snmp_pdu_add_variable(pdu, name, length, ASN_NULL, nullptr, 0) != nullptr;
    }
}

struct Credentials {
    int authProtocol = 1;
    int privProtocol = 1;
    QByteArray authPassword;
    QByteArray privPassword;
    bool operator==(const Credentials &) const = default;
};

// A protocol's OID with its length (the AES variants' OIDs are longer).
struct ProtocolOid {
    const oid *id = nullptr;
    size_t length = 0;
};

// A protocol code of the session records with its name and OID.
struct ProtocolRow {
    int code;
    const char *name;
    ProtocolOid oid;
};
#define PROTOCOL(name) ProtocolOid{name, OID_LENGTH(name)}

const ProtocolRow AuthProtocolRows[] = {
    {1, "none", PROTOCOL(usmNoAuthProtocol)},
    {2, "HMAC-MD5", PROTOCOL(usmHMACMD5AuthProtocol)},
    {3, "HMAC-SHA", PROTOCOL(usmHMACSHA1AuthProtocol)},
    {4, "HMAC-SHA-224", PROTOCOL(usmHMAC128SHA224AuthProtocol)},
    {5, "HMAC-SHA-256", PROTOCOL(usmHMAC192SHA256AuthProtocol)},
    {6, "HMAC-SHA-384", PROTOCOL(usmHMAC256SHA384AuthProtocol)},
    {7, "HMAC-SHA-512", PROTOCOL(usmHMAC384SHA512AuthProtocol)},
};

// AES-192 and AES-256 come in both ways of extending a short localized key:
// by hashing it again (4, 5) and by localizing it again as a pass phrase (6, 7).
const ProtocolRow PrivProtocolRows[] = {
    {1, "none", PROTOCOL(usmNoPrivProtocol)},
    {2, "DES", PROTOCOL(usmDESPrivProtocol)},
    {3, "AES-128", PROTOCOL(usmAESPrivProtocol)},
    {4, "AES-192", PROTOCOL(usmAES192PrivProtocol)},
    {5, "AES-256", PROTOCOL(usmAES256PrivProtocol)},
    {6, "AES-192, key re-localized", PROTOCOL(usmAES192CiscoPrivProtocol)},
    {7, "AES-256, key re-localized", PROTOCOL(usmAES256CiscoPrivProtocol)},
};
#undef PROTOCOL

// The OID of a code in a protocol table; none for an unknown code.
ProtocolOid protocolOid(std::span<const ProtocolRow> rows, int code)
{
    for (const ProtocolRow &row : rows)
        if (row.code == code)
            return row.oid;
    return {};
}

ProtocolOid authProtocolOid(int code)
{
    return protocolOid(AuthProtocolRows, code);
}

ProtocolOid privProtocolOid(int code)
{
    return protocolOid(PrivProtocolRows, code);
}

std::vector<SnmpEngine::ProtocolName> namesOf(std::span<const ProtocolRow> rows)
{
    std::vector<SnmpEngine::ProtocolName> names;
    for (const ProtocolRow &row : rows)
        names.push_back({row.code, row.name});
    return names;
}

} // namespace

// One exchange in flight. An SNMPv3 exchange with an agent whose engine ID is
// not known yet first sends a discovery probe.
struct Transaction {
    enum Phase { Probe, Request };
    Transaction(PduKind k, const SnmpTarget &t, const std::vector<Varbind> &v, SnmpEngine::Completion c, int r)
        : kind(k), target(t), varbinds(v), done(std::move(c)), maxRepetitions(r)
    {
    }
    PduKind kind;
    SnmpTarget target;
    std::vector<Varbind> varbinds;
    SnmpEngine::Completion done; // empty for a blocking exchange
    int maxRepetitions = 0;      // GetBulk
    // The SNMPv3 user's credentials as registered when the exchange started:
    // each exchange keeps its own, whatever is registered under that name later.
    std::optional<Credentials> credentials;
    Phase phase = Request;
    bool rediscovered = false; // the engine ID was looked up again once
    bool resynchronized = false; // the agent's boots and time were forgotten once
    std::optional<uint32_t> boots; // the agent's boots before they were forgotten
    QByteArray previousEngineId;
    bool reportTaken = false;  // this send's report was handled
    bool advance = false;      // send the next phase
    bool completed = false;
    long requestId = 0;        // of the PDU last sent
    QByteArray engineId;
    SnmpAnswer answer;
};

struct SnmpEngine::Private {
    void *session = nullptr; // net-snmp single session
    QHash<QByteArray, Credentials> users;                           // by user name
    std::map<std::pair<QByteArray, QByteArray>, Credentials> localized; // (engine ID, name) registered in USM
    std::map<std::pair<uint32_t, uint16_t>, QByteArray> engineIds;  // agent address -> engine ID
    // Agents whose last authenticated message was outside the time window.
    std::set<std::pair<uint32_t, uint16_t>> outOfWindow;
    std::vector<Transaction *> inFlight; // sent and not answered (a blocking exchange's too)
    std::vector<Transaction *> waiting;  // asynchronous, until fewer of their agent's are in flight
    std::vector<Transaction *> ready;    // answered, to be handed out
    std::vector<std::unique_ptr<Transaction>> owned; // asynchronous exchanges until handed out
    // GETs of this turn of the event loop, one batch per target and credentials.
    struct PendingGets {
        SnmpTarget target;
        std::optional<Credentials> credentials;
        std::vector<GetBatch::Request> requests;
    };
    std::vector<PendingGets> pendingGets;
    QObject flushContext; // its connection sends the batches when the event loop is about to wait
    QPointer<QAbstractEventDispatcher> hookedDispatcher;
    bool inProcess = false;
    int blockingWaits = 0; // waits of blocking exchanges so far
    int sentMessages = 0;
    static constexpr long MaxIdleWaitUs = 100000;

    std::unique_ptr<Transaction> release(Transaction *t);

    static int callback(int operation, netsnmp_session *, int, netsnmp_pdu *pdu, void *magic);
    static int parse(netsnmp_session *session, netsnmp_pdu *pdu, u_char *data, size_t length);
    static bool answers(const Transaction &t, const netsnmp_pdu &pdu);
    void takeReport(Transaction *t, const netsnmp_pdu &report);
    bool resynchronize(Transaction *t, bool timedOut);
    QString recoveryNote(const Transaction &t, int status) const;
    long nextRequestId();
    // Takes an asynchronous exchange: sends it, or keeps it waiting while its
    // agent has MaxInFlightPerAgent on their way. Returns the status of a send
    // that failed at once, leaving the exchange with the caller.
    int take(std::unique_ptr<Transaction> &t);
    int start(Transaction *t);
    // The credentials registered now under the target's SNMPv3 user name.
    std::optional<Credentials> registeredFor(const SnmpTarget &target) const;
    int inFlightTo(const SnmpTarget &target) const;
    // Sends the waiting exchanges whose agents have room.
    void sendWaiting();
    // Queues a GET for the batch of its target; false without an event loop to send it.
    bool queueGet(const SnmpTarget &target, const std::vector<Varbind> &names, Completion done);
    // Sends every queued batch.
    void sendBatches();
    int sendPhase(Transaction *t);
    int ensureUser(const QByteArray &engineId, const QByteArray &name, const std::optional<Credentials> &wanted);
    void finish(Transaction *t, int status, const netsnmp_pdu *pdu);
    void advancePhases();
    // Waits for one datagram or the next time-out, reads it, then handles
    // time-outs and retries; false when the wait itself failed.
    bool pollOnce();
    // True when the socket becomes readable within ms milliseconds.
    bool waitReadable(int ms);
    // Reads one datagram from a readable socket.
    void readOne();
};

namespace {
SnmpEngine *theEngine = nullptr;
}

SnmpEngine::SnmpEngine() : d(std::make_unique<Private>()) {}

bool SnmpEngine::ResolveIpv4(const QString &address, uint32_t &ipv4)
{
    const QByteArray host = address.trimmed().toLatin1();
    if (host.isEmpty())
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.constData(), nullptr, &hints, &found) != 0 || !found)
        return false;
    ipv4 = ntohl(reinterpret_cast<const sockaddr_in *>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return true;
}

SnmpEngine::~SnmpEngine()
{
    if (d->session)
        snmp_sess_close(d->session);
}

SnmpEngine *SnmpEngine::Instance()
{
    return theEngine;
}

bool SnmpEngine::DecodeAnswer(const QByteArray &pduBer, size_t asked, SnmpAnswer &answer)
{
    std::unique_ptr<netsnmp_pdu, void (*)(netsnmp_pdu *)> pdu(snmp_pdu_create(SNMP_MSG_RESPONSE), snmp_free_pdu);
    pdu->version = SNMP_VERSION_2c;
    QByteArray data = pduBer;
    size_t length = size_t(data.size());
    if (snmp_pdu_parse(pdu.get(), reinterpret_cast<u_char *>(data.data()), &length) != SNMPERR_SUCCESS)
        return false;
    answer = SnmpAnswer{};
    answer.status = responseStatus(*pdu, asked, 0);
    takeVarbinds(answer, *pdu);
    return true;
}

int SnmpEngine::Create()
{
    if (theEngine)
        return EngineStatus::Success;
    // The library reads no configuration, loads no MIB files and stores nothing.
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_QUICK_PRINT, 1);
    const QByteArray mibs = qgetenv("MIBS");
    const bool hadMibs = qEnvironmentVariableIsSet("MIBS");
    qputenv("MIBS", "");
    netsnmp_set_mib_directory("");
    init_snmp("qsrconsole");
    if (hadMibs)
        qputenv("MIBS", mibs);
    else
        qunsetenv("MIBS");

    netsnmp_session config;
    snmp_sess_init(&config);
    config.version = SNMP_DEFAULT_VERSION; // every PDU carries its own version
    char peer[] = "udp:127.0.0.1:161";     // default destination, never used: every PDU names its target
    config.peername = peer;
    config.flags |= SNMP_FLAGS_DONT_PROBE;  // engine IDs are discovered per agent here
    config.callback = nullptr;
    // Opened with net-snmp's parser behind Private::parse.
    netsnmp_transport *opened = netsnmp_transport_open_client("qsrconsole", peer);
    void *session = opened ? snmp_sess_add_ex(&config, opened, nullptr, &Private::parse, nullptr, nullptr, nullptr,
                                              nullptr, nullptr)
                           : nullptr;
    if (!session)
        return EngineStatus::OperationFailed;
    // The socket takes a local port chosen by the system.
    netsnmp_transport *transport = snmp_sess_transport(session);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    bool bound = transport && getsockname(transport->sock, reinterpret_cast<sockaddr *>(&local), &length) == 0 &&
                 local.sin_port != 0;
    if (transport && !bound) {
        local = sockaddr_in{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        bound = bind(transport->sock, reinterpret_cast<sockaddr *>(&local), sizeof local) == 0;
    }
    if (!bound) {
        snmp_sess_close(session);
        return EngineStatus::TransportFailed;
    }
    theEngine = new SnmpEngine;
    theEngine->d->session = session;
    return EngineStatus::Success;
}

void SnmpEngine::Shutdown()
{
    if (!theEngine)
        return;
    SnmpEngine *engine = theEngine;
    theEngine = nullptr;
    const std::vector<std::unique_ptr<Transaction>> pending = std::move(engine->d->owned);
    const std::vector<Private::PendingGets> batches = std::move(engine->d->pendingGets);
    engine->d->owned.clear();
    engine->d->pendingGets.clear();
    engine->d->ready.clear();
    engine->d->inFlight.clear();
    engine->d->waiting.clear();
    SnmpAnswer closed;
    closed.status = EngineStatus::SessionClosed;
    for (const std::unique_ptr<Transaction> &t : pending)
        t->done(closed);
    for (const Private::PendingGets &batch : batches)
        for (const GetBatch::Request &r : batch.requests)
            r.done(closed);
    delete engine;
}

void SnmpEngine::MpInit(const QByteArray &engineId, uint32_t boots)
{
    set_exact_engineID(reinterpret_cast<const u_char *>(engineId.constData()), size_t(engineId.size()));
    // The library's configuration hook stores the count it is given plus one.
    QByteArray previous = QByteArray::number(boots > 0 ? boots - 1 : 0);
    engineBoots_conf("engineBoots", previous.data());
}

std::vector<SnmpEngine::ProtocolName> SnmpEngine::AuthProtocols()
{
    return namesOf(AuthProtocolRows);
}

std::vector<SnmpEngine::ProtocolName> SnmpEngine::PrivProtocols()
{
    return namesOf(PrivProtocolRows);
}

int SnmpEngine::MinimumPassPhraseLength()
{
    return USM_LENGTH_P_MIN;
}

int SnmpEngine::UsmAddUserName(const QByteArray &name, int authProtocol, int privProtocol,
                               const QByteArray &authPassword, const QByteArray &privPassword)
{
    if (!authProtocolOid(authProtocol).id)
        return EngineStatus::UsmUnsupportedAuthProtocol;
    if (!privProtocolOid(privProtocol).id)
        return EngineStatus::UsmUnsupportedPrivProtocol;
    d->users.insert(name, Credentials{authProtocol, privProtocol, authPassword, privPassword});
    return EngineStatus::Success;
}

int SnmpEngine::Private::ensureUser(const QByteArray &engineId, const QByteArray &name,
                                    const std::optional<Credentials> &wanted)
{
    if (!wanted)
        return EngineStatus::UsmUnknownSecurityName;
    const auto key = std::make_pair(engineId, name);
    const auto known = localized.find(key);
    if (known != localized.end() && known->second == *wanted)
        return EngineStatus::Success;

    const auto *id = reinterpret_cast<const u_char *>(engineId.constData());
    if (struct usmUser *old = usm_get_user(id, size_t(engineId.size()), name.constData())) {
        usm_remove_user(old);
        usm_free_user(old);
    }
    localized.erase(key);

    netsnmp_session s;
    snmp_sess_init(&s);
    s.version = SNMP_VERSION_3;
    s.securityModel = SNMP_SEC_MODEL_USM;
    QByteArray userName = name;
    s.securityName = userName.data();
    s.securityNameLen = size_t(userName.size());
    QByteArray engine = engineId;
    s.securityEngineID = reinterpret_cast<u_char *>(engine.data());
    s.securityEngineIDLen = size_t(engine.size());
    const ProtocolOid auth = authProtocolOid(wanted->authProtocol);
    const ProtocolOid priv = privProtocolOid(wanted->privProtocol);
    s.securityAuthProto = const_cast<oid *>(auth.id);
    s.securityAuthProtoLen = auth.length;
    s.securityPrivProto = const_cast<oid *>(priv.id);
    s.securityPrivProtoLen = priv.length;
    s.securityAuthKeyLen = 0;
    s.securityPrivKeyLen = 0;
    const ProtocolOid keyHash = wanted->authProtocol == 1 ? authProtocolOid(2) : auth;
    if (wanted->authProtocol != 1) {
        s.securityAuthKeyLen = USM_AUTH_KU_LEN;
        QByteArray pass = wanted->authPassword;
        if (generate_Ku(keyHash.id, u_int(keyHash.length), reinterpret_cast<u_char *>(pass.data()),
                        size_t(pass.size()), s.securityAuthKey, &s.securityAuthKeyLen) != SNMPERR_SUCCESS)
            return EngineStatus::UsmError;
    }
    if (wanted->privProtocol != 1) {
        s.securityPrivKeyLen = USM_PRIV_KU_LEN;
        QByteArray pass = wanted->privPassword;
        if (generate_Ku(keyHash.id, u_int(keyHash.length), reinterpret_cast<u_char *>(pass.data()),
                        size_t(pass.size()), s.securityPrivKey, &s.securityPrivKeyLen) != SNMPERR_SUCCESS)
            return EngineStatus::UsmError;
    }
    if (usm_create_user_from_session(&s) != SNMPERR_SUCCESS)
        return EngineStatus::UsmError;
    localized[key] = *wanted;
    return EngineStatus::Success;
}

int SnmpEngine::Private::callback(int operation, netsnmp_session *, int, netsnmp_pdu *pdu, void *magic)
{
    auto *t = static_cast<Transaction *>(magic);
    SnmpEngine::Private *d = theEngine ? theEngine->d.get() : nullptr;
    if (!d || t->completed)
        return 1;
    switch (operation) {
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        // A forged or stray answer is not this exchange's: it waits on for its own.
        if (!answers(*t, *pdu))
            return 0;
        if (pdu->command == SNMP_MSG_REPORT || t->phase == Transaction::Probe) {
            d->takeReport(t, *pdu);
        } else {
            const int repetitions = t->kind == PduKind::GetBulk ? t->maxRepetitions : 0;
            d->finish(t, responseStatus(*pdu, t->varbinds.size(), repetitions), pdu);
        }
        return 1;
    case NETSNMP_CALLBACK_OP_TIMED_OUT:
        if (!d->resynchronize(t, true))
            d->finish(t, EngineStatus::Timeout, nullptr);
        return 1;
    case NETSNMP_CALLBACK_OP_SEC_ERROR:
        // net-snmp announces a report this way before it hands it over.
        if (pdu && pdu->command == SNMP_MSG_REPORT) {
            if (answers(*t, *pdu))
                d->takeReport(t, *pdu);
        } else {
            // An answer that net-snmp found outside the time window: the
            // agent's boots went back, or latched.
            const int status = statusOfSnmpErrno(snmp_sess_session(d->session)->s_snmp_errno);
            if (!(status == EngineStatus::UsmNotInTimeWindow && d->resynchronize(t, false)))
                d->finish(t, status, nullptr);
        }
        return 1;
    case NETSNMP_CALLBACK_OP_DISCONNECT:
        d->finish(t, EngineStatus::SessionClosed, nullptr);
        return 1;
    case NETSNMP_CALLBACK_OP_RESEND:
        ++d->sentMessages;
        return 1; // a retry went out; the exchange goes on
    case NETSNMP_CALLBACK_OP_CONNECT:
        return 1;
    default:
        d->finish(t, EngineStatus::OperationFailed, nullptr);
        return 1;
    }
}

// An answer comes from the address and port asked, in the version asked, and
// with the community asked; for SNMPv3 net-snmp has matched the user, the
// security level and the engine IDs of the request.
bool SnmpEngine::Private::answers(const Transaction &t, const netsnmp_pdu &pdu)
{
    const SnmpTarget &target = t.target;
    const auto *from = static_cast<const netsnmp_indexed_addr_pair *>(pdu.transport_data);
    if (pdu.version != target.version || !from || pdu.transport_data_length < int(sizeof *from) ||
        from->remote_addr.sin.sin_family != AF_INET || ntohl(from->remote_addr.sin.sin_addr.s_addr) != target.ipv4 ||
        ntohs(from->remote_addr.sin.sin_port) != target.port)
        return false;
    if (target.version == SNMP_VERSION_3)
        return true;
    const QByteArray &community = t.kind == PduKind::Set ? target.writeCommunity : target.readCommunity;
    return QByteArray::fromRawData(reinterpret_cast<const char *>(pdu.community), int(pdu.community_len)) == community;
}

// The one way of an SNMPv3 report: the answer to a discovery probe names the
// agent's engine; an unknown engine ID (the agent restarted with a new one)
// sends one more probe; any other report, or a second unknown engine ID,
// ends the exchange with the report's status. A report that is not in the
// time window has already been resent once by net-snmp, with the agent's
// boots and time it carries.
void SnmpEngine::Private::takeReport(Transaction *t, const netsnmp_pdu &report)
{
    if (t->reportTaken)
        return; // announced first, then handed over: one report
    t->reportTaken = true;
    if (t->phase == Transaction::Probe) {
        const QByteArray engineId = securityEngineId(report);
        if (engineId.isEmpty()) {
            finish(t, EngineStatus::UsmUnknownEngineId, nullptr);
            return;
        }
        t->engineId = engineId;
        engineIds[{t->target.ipv4, t->target.port}] = engineId;
        t->phase = Transaction::Request;
        t->advance = true;
        return;
    }
    const int status = reportStatus(&report);
    if (status == EngineStatus::UsmUnknownEngineId && !t->rediscovered) {
        engineIds.erase({t->target.ipv4, t->target.port});
        t->rediscovered = true;
        t->phase = Transaction::Probe;
        t->advance = true;
        return;
    }
    if (status == EngineStatus::UsmNotInTimeWindow && resynchronize(t, false))
        return;
    finish(t, status, nullptr);
}

// An SNMPv3 request to a known engine that times out or stays outside the
// time window, once per exchange: the agent's boots and time and its engine
// ID are forgotten, and the request goes again after a new discovery. An
// agent whose boots went back under the same engine ID (a switch reset to
// its factory state, its engine ID made from its MAC address) answers then;
// net-snmp would otherwise drop its answers as replays for as long as the
// console runs. A set that timed out is not sent again: the agent may have
// carried it out (a report, by contrast, says it did not).
bool SnmpEngine::Private::resynchronize(Transaction *t, bool timedOut)
{
    if (t->target.version != SNMP_VERSION_3 || t->phase != Transaction::Request || t->resynchronized ||
        t->engineId.isEmpty() || (timedOut && t->kind == PduKind::Set))
        return false;
    t->resynchronized = true;
    const auto *id = reinterpret_cast<const u_char *>(t->engineId.constData());
    u_int boots = 0, time = 0;
    if (get_enginetime(id, u_int(t->engineId.size()), &boots, &time, FALSE) == SNMPERR_SUCCESS)
        t->boots = boots;
    t->previousEngineId = t->engineId;
    // Boots and time 0, as known from an authenticated message: any the agent
    // sends next is newer and is taken.
    set_enginetime(id, u_int(t->engineId.size()), 0, 0, TRUE);
    engineIds.erase({t->target.ipv4, t->target.port});
    outOfWindow.erase({t->target.ipv4, t->target.port});
    t->phase = Transaction::Probe;
    t->advance = true;
    return true;
}

// Why an exchange that had to find its agent again ended as it did.
QString SnmpEngine::Private::recoveryNote(const Transaction &t, int status) const
{
    if (!t.resynchronized)
        return {};
    u_int boots = 0, time = 0;
    const bool known = !t.engineId.isEmpty() &&
                       get_enginetime(reinterpret_cast<const u_char *>(t.engineId.constData()),
                                      u_int(t.engineId.size()), &boots, &time, FALSE) == SNMPERR_SUCCESS;
    if ((t.boots == uint32_t(ENGINEBOOT_MAX) || outOfWindow.count({t.target.ipv4, t.target.port})) &&
        status != EngineStatus::Success)
        return QStringLiteral("the switch's boot counter is latched at %1; the switch must be given a new engine "
                              "ID or reset its counter")
            .arg(ENGINEBOOT_MAX);
    if (status == EngineStatus::Success && known && t.boots && t.engineId == t.previousEngineId && boots < *t.boots)
        return QStringLiteral("the switch's boot counter went backwards, from %1 to %2; its engine was found again")
            .arg(*t.boots)
            .arg(boots);
    return {};
}

// An agent that restarted with a new engine ID reports the unknown engine ID
// under the user name of the request, which USM knows only for the old
// engine: net-snmp would drop the report as one of an unknown user, and the
// exchange would end in a time-out. Such unauthenticated reports go on to
// the exchange they answer.
int SnmpEngine::Private::parse(netsnmp_session *session, netsnmp_pdu *pdu, u_char *data, size_t length)
{
    auto *list = static_cast<struct session_list *>(theEngine ? theEngine->d->session : nullptr);
    const int status = snmp_parse(list, session, pdu, data, length);
    if (status == SNMPERR_USM_NOTINTIMEWINDOW && theEngine) {
        const auto *from = static_cast<const netsnmp_indexed_addr_pair *>(pdu->transport_data);
        if (from && pdu->transport_data_length >= int(sizeof *from) && from->remote_addr.sin.sin_family == AF_INET)
            theEngine->d->outOfWindow.insert(
                {ntohl(from->remote_addr.sin.sin_addr.s_addr), ntohs(from->remote_addr.sin.sin_port)});
    }
    const bool unknownUser = status == SNMPERR_USM_UNKNOWNSECURITYNAME || status == SNMPERR_USM_UNKNOWNENGINEID;
    if (unknownUser && pdu->version == SNMP_VERSION_3 && pdu->command == SNMP_MSG_REPORT &&
        pdu->securityLevel == SNMP_SEC_LEVEL_NOAUTH && pdu->variables)
        return SNMPERR_SUCCESS;
    return status;
}

// A request ID drawn at random for every PDU, so that no answer can be forged
// from one seen before, and unique among the exchanges in flight.
long SnmpEngine::Private::nextRequestId()
{
    for (;;) {
        const long id = long(QRandomGenerator::system()->bounded(1u, 0x7fffffffu));
        if (std::none_of(inFlight.begin(), inFlight.end(), [id](const Transaction *t) { return t->requestId == id; }))
            return id;
    }
}

void SnmpEngine::Private::finish(Transaction *t, int status, const netsnmp_pdu *pdu)
{
    t->completed = true;
    t->answer.status = status;
    t->answer.agentAddress = t->target.AddressText();
    t->answer.agentPort = t->target.port;
    t->answer.note = recoveryNote(*t, status);
    if (status == EngineStatus::Timeout && !t->answer.note.isEmpty())
        t->answer.status = EngineStatus::UsmNotInTimeWindow; // latched: the real reason
    if (pdu)
        takeVarbinds(t->answer, *pdu);
    std::erase(inFlight, t);
    if (t->done)
        ready.push_back(t);
}

int SnmpEngine::Private::take(std::unique_ptr<Transaction> &t)
{
    const SnmpTarget &to = t->target;
    const bool agentBusy = inFlightTo(to) >= MaxInFlightPerAgent ||
                           std::any_of(waiting.begin(), waiting.end(), [&to](const Transaction *w) {
                               return w->target.ipv4 == to.ipv4 && w->target.port == to.port;
                           });
    if (agentBusy) {
        waiting.push_back(t.get());
    } else if (const int status = start(t.get()); status != EngineStatus::Success) {
        return status;
    }
    owned.push_back(std::move(t));
    return EngineStatus::Success;
}

int SnmpEngine::Private::inFlightTo(const SnmpTarget &target) const
{
    return int(std::count_if(inFlight.begin(), inFlight.end(), [&target](const Transaction *t) {
        return t->done && t->target.ipv4 == target.ipv4 && t->target.port == target.port;
    }));
}

void SnmpEngine::Private::sendWaiting()
{
    for (size_t i = 0; i < waiting.size();) {
        Transaction *t = waiting[i];
        if (inFlightTo(t->target) >= MaxInFlightPerAgent) {
            ++i;
            continue;
        }
        waiting.erase(waiting.begin() + long(i));
        const int status = start(t);
        if (status != EngineStatus::Success)
            finish(t, status, nullptr);
    }
}

bool SnmpEngine::Private::queueGet(const SnmpTarget &target, const std::vector<Varbind> &names, Completion done)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return false;
    if (hookedDispatcher != dispatcher) {
        hookedDispatcher = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &flushContext,
                         [this] { sendBatches(); });
    }
    const std::optional<Credentials> credentials = registeredFor(target);
    const auto batch = std::find_if(pendingGets.begin(), pendingGets.end(), [&](const PendingGets &p) {
        return p.target == target && p.credentials == credentials;
    });
    GetBatch::Request request{names, std::move(done)};
    if (batch == pendingGets.end())
        pendingGets.push_back({target, credentials, {std::move(request)}});
    else
        batch->requests.push_back(std::move(request));
    return true;
}

void SnmpEngine::Private::sendBatches()
{
    std::vector<PendingGets> batches;
    batches.swap(pendingGets);
    for (PendingGets &batch : batches) {
        GetBatch::Run(std::move(batch.requests), [this, target = batch.target, credentials = batch.credentials](
                                                     const std::vector<Varbind> &names, const Completion &done) {
            auto t = std::make_unique<Transaction>(PduKind::Get, target, names, done, 0);
            t->credentials = credentials;
            if (const int status = take(t); status != EngineStatus::Success) {
                // Handed out by the pump, as any other answer.
                Transaction *failed = t.get();
                owned.push_back(std::move(t));
                finish(failed, status, nullptr);
            }
            return int(EngineStatus::Success);
        });
    }
}

std::optional<Credentials> SnmpEngine::Private::registeredFor(const SnmpTarget &target) const
{
    if (target.version != SNMP_VERSION_3)
        return std::nullopt;
    const auto registered = users.constFind(target.securityName);
    return registered == users.cend() ? std::nullopt : std::optional<Credentials>(*registered);
}

int SnmpEngine::Private::start(Transaction *t)
{
    if (t->target.version == SNMP_VERSION_3) {
        const auto known = engineIds.find({t->target.ipv4, t->target.port});
        if (known == engineIds.end()) {
            t->phase = Transaction::Probe;
        } else {
            t->engineId = known->second;
            t->phase = Transaction::Request;
        }
    }
    const int status = sendPhase(t);
    if (status == EngineStatus::Success)
        inFlight.push_back(t);
    return status;
}

int SnmpEngine::Private::sendPhase(Transaction *t)
{
    const SnmpTarget &target = t->target;
    netsnmp_session *s = snmp_sess_session(session);
    s->timeout = long(target.timeout) * 10000L;
    s->retries = target.retries;

    const bool probe = t->phase == Transaction::Probe;
    int command = SNMP_MSG_GET;
    if (!probe) {
        switch (t->kind) {
        case PduKind::Get: command = SNMP_MSG_GET; break;
        case PduKind::GetNext: command = SNMP_MSG_GETNEXT; break;
        case PduKind::Set: command = SNMP_MSG_SET; break;
        case PduKind::GetBulk: command = SNMP_MSG_GETBULK; break;
        }
    }
    netsnmp_pdu *pdu = snmp_pdu_create(command);
    pdu->version = target.version;
    pdu->reqid = t->requestId = nextRequestId();
    t->reportTaken = false;
    if (command == SNMP_MSG_GETBULK) {
        pdu->non_repeaters = 0;
        pdu->max_repetitions = t->maxRepetitions;
    }

    // The destination of this PDU; the local address stays unset.
    auto *to = static_cast<netsnmp_indexed_addr_pair *>(calloc(1, sizeof(netsnmp_indexed_addr_pair)));
    to->remote_addr.sin.sin_family = AF_INET;
    to->remote_addr.sin.sin_addr.s_addr = htonl(target.ipv4);
    to->remote_addr.sin.sin_port = htons(target.port);
    pdu->transport_data = to;
    pdu->transport_data_length = sizeof(netsnmp_indexed_addr_pair);

    auto dupe = [](const QByteArray &b) {
        char *p = static_cast<char *>(malloc(size_t(b.size()) + 1));
        memcpy(p, b.constData(), size_t(b.size()));
        p[b.size()] = 0;
        return p;
    };
    if (target.version == SNMP_VERSION_3) {
        pdu->securityModel = probe ? SNMP_SEC_MODEL_USM : target.securityModel;
        pdu->securityLevel = probe ? SNMP_SEC_LEVEL_NOAUTH : target.securityLevel;
        const QByteArray name = probe ? QByteArray() : target.securityName;
        pdu->securityName = dupe(name);
        pdu->securityNameLen = size_t(name.size());
        pdu->contextName = dupe(probe ? QByteArray() : target.contextName);
        pdu->contextNameLen = probe ? 0 : size_t(target.contextName.size());
        if (probe) {
            // The probe goes out with empty engine IDs.
            SNMP_FREE(s->securityEngineID);
            s->securityEngineIDLen = 0;
            SNMP_FREE(s->contextEngineID);
            s->contextEngineIDLen = 0;
            if (!usm_get_user(nullptr, 0, "")) {
                struct usmUser *empty = usm_create_user();
                empty->name = strdup("");
                empty->secName = strdup("");
                empty->authProtocol = snmp_duplicate_objid(usmNoAuthProtocol, USM_AUTH_PROTO_NOAUTH_LEN);
                empty->authProtocolLen = USM_AUTH_PROTO_NOAUTH_LEN;
                empty->privProtocol = snmp_duplicate_objid(usmNoPrivProtocol, USM_PRIV_PROTO_NOPRIV_LEN);
                empty->privProtocolLen = USM_PRIV_PROTO_NOPRIV_LEN;
                usm_add_user(empty);
            }
        } else {
            if (target.securityModel == SNMP_SEC_MODEL_USM) {
                const int status = ensureUser(t->engineId, target.securityName, t->credentials);
                if (status != EngineStatus::Success) {
                    snmp_free_pdu(pdu);
                    return status;
                }
            }
            pdu->securityEngineID = reinterpret_cast<u_char *>(dupe(t->engineId));
            pdu->securityEngineIDLen = size_t(t->engineId.size());
            const QByteArray context = target.contextEngineId.isEmpty() ? t->engineId : target.contextEngineId;
            pdu->contextEngineID = reinterpret_cast<u_char *>(dupe(context));
            pdu->contextEngineIDLen = size_t(context.size());
        }
    } else {
        const QByteArray &community = t->kind == PduKind::Set ? target.writeCommunity : target.readCommunity;
        pdu->community = reinterpret_cast<u_char *>(dupe(community));
        pdu->community_len = size_t(community.size());
    }

    if (!probe) {
        for (const Varbind &vb : t->varbinds) {
            if (!addVarbind(pdu, vb, t->kind == PduKind::Set)) {
                snmp_free_pdu(pdu);
                return EngineStatus::InvalidPdu;
            }
        }
    }
    if (snmp_sess_async_send(session, pdu, &Private::callback, t) == 0) {
        const int status = statusOfSnmpErrno(s->s_snmp_errno);
        snmp_free_pdu(pdu);
        return status;
    }
    ++sentMessages;
    return EngineStatus::Success;
}

void SnmpEngine::Private::advancePhases()
{
    const std::vector<Transaction *> current = inFlight;
    for (Transaction *t : current) {
        if (!t->advance)
            continue;
        t->advance = false;
        const int status = sendPhase(t);
        if (status != EngineStatus::Success)
            finish(t, status, nullptr);
    }
}

bool SnmpEngine::Private::pollOnce()
{
    fd_set fds;
    FD_ZERO(&fds);
    int nfds = 0;
    // On input, block = 1 leaves the time-out to the library: the time to the
    // next retry or time-out of an outstanding request.
    int block = 1;
    timeval timeout{};
    snmp_sess_select_info(session, &nfds, &fds, &timeout, &block);
    if (block) // nothing outstanding: look again soon rather than sleep for good
        timeout = {0, MaxIdleWaitUs};
    ++blockingWaits;
    const int n = select(nfds, &fds, nullptr, nullptr, &timeout);
    if (n > 0)
        snmp_sess_read(session, &fds);
    else if (n < 0 && errno != EINTR)
        return false;
    snmp_sess_timeout(session);
    advancePhases();
    sendWaiting();
    return true;
}

bool SnmpEngine::Private::waitReadable(int ms)
{
    netsnmp_transport *transport = snmp_sess_transport(session);
    if (!transport)
        return false;
    pollfd p{transport->sock, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

void SnmpEngine::Private::readOne()
{
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(snmp_sess_transport(session)->sock, &fds);
    snmp_sess_read(session, &fds);
}

int SnmpEngine::Exchange(PduKind kind, const SnmpTarget &target, const std::vector<Varbind> &varbinds,
                         SnmpAnswer &answer, int maxRepetitions)
{
    d->sendBatches(); // in the order they were asked
    Transaction t(kind, target, varbinds, {}, maxRepetitions);
    t.credentials = d->registeredFor(target);
    const int status = d->start(&t);
    if (status != EngineStatus::Success)
        return status;
    while (!t.completed) {
        if (!d->pollOnce() && !t.completed)
            d->finish(&t, EngineStatus::TransportFailed, nullptr);
    }
    answer = std::move(t.answer);
    if (kind != PduKind::Get || answer.status != EngineStatus::TooBig || varbinds.size() < 2)
        return answer.status;
    // Asked again in halves.
    const auto middle = varbinds.begin() + long(varbinds.size() / 2);
    SnmpAnswer first, second;
    if (Exchange(kind, target, {varbinds.begin(), middle}, first) == EngineStatus::Success)
        Exchange(kind, target, {middle, varbinds.end()}, second);
    answer = GetBatch::Joined(first, second, varbinds.size() / 2);
    return answer.status;
}

int SnmpEngine::Send(PduKind kind, const SnmpTarget &target, const std::vector<Varbind> &varbinds,
                     Completion done, int maxRepetitions)
{
    // Names that cannot be sent fail their own request, not a batch.
    oid name[MAX_OID_LEN];
    size_t length = 0;
    for (const Varbind &vb : varbinds)
        if (!parseOid(vb.name, name, length))
            return EngineStatus::InvalidPdu;
    if (kind == PduKind::Get && d->queueGet(target, varbinds, done))
        return EngineStatus::Success;
    d->sendBatches(); // in the order they were asked
    auto t = std::make_unique<Transaction>(kind, target, varbinds, std::move(done), maxRepetitions);
    t->credentials = d->registeredFor(target);
    return d->take(t);
}

std::unique_ptr<Transaction> SnmpEngine::Private::release(Transaction *t)
{
    const auto at = std::find_if(owned.begin(), owned.end(), [t](const auto &o) { return o.get() == t; });
    std::unique_ptr<Transaction> taken = std::move(*at);
    owned.erase(at);
    return taken;
}

void SnmpEngine::ProcessPendingEvents()
{
    if (d->inProcess)
        return;
    d->inProcess = true;
    const auto stepDone = qScopeGuard([this] { d->inProcess = false; });
    // A step reads what has arrived and hands it out. While exchanges are
    // outstanding after an answer (a walk), it waits for the next answer
    // within the step, for up to MaxStepMs in all, instead of going back to
    // the event loop for each one.
    constexpr int MaxStepMs = 10;
    QElapsedTimer clock;
    clock.start();
    int waitMs = 0;
    for (;;) {
        const bool readable = d->waitReadable(waitMs);
        if (readable)
            d->readOne();
        snmp_sess_timeout(d->session);
        d->advancePhases();
        d->sendBatches();
        d->sendWaiting();
        std::vector<Transaction *> ready;
        ready.swap(d->ready);
        const bool delivered = !ready.empty();
        size_t handed = 0;
        // Answers behind a handler that threw stay queued for the next step.
        const auto requeue = qScopeGuard(
            [&] { d->ready.insert(d->ready.begin(), ready.begin() + long(handed), ready.end()); });
        while (handed < ready.size()) {
            const std::unique_ptr<Transaction> t = d->release(ready[handed++]);
            // A handler's failure must not stop the pump or lose the others.
            try {
                t->done(t->answer);
            } catch (const std::exception &e) {
                qWarning("SNMP answer handler failed: %s", e.what());
            }
        }
        if ((!readable && !delivered) || d->inFlight.empty() || clock.elapsed() >= MaxStepMs)
            break;
        // After an answer, the rest of the step's time for the next one.
        waitMs = delivered ? int(MaxStepMs - clock.elapsed()) : 0;
    }
}

bool SnmpEngine::Delivering() const
{
    return d->inProcess;
}

int SnmpEngine::Socket() const
{
    netsnmp_transport *transport = d->session ? snmp_sess_transport(d->session) : nullptr;
    return transport ? transport->sock : -1;
}

int SnmpEngine::BlockingWaits() const
{
    return d->blockingWaits;
}

int SnmpEngine::SentMessages() const
{
    return d->sentMessages;
}

int SnmpEngine::Outstanding() const
{
    size_t queued = 0;
    for (const Private::PendingGets &batch : d->pendingGets)
        queued += batch.requests.size();
    return int(d->inFlight.size() + d->waiting.size() + d->ready.size() + queued);
}

int SnmpEngine::InFlight(uint32_t ipv4, uint16_t port) const
{
    SnmpTarget agent;
    agent.ipv4 = ipv4;
    agent.port = port;
    return d->inFlightTo(agent);
}

} // namespace qsr
