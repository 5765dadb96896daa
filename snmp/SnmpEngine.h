#pragma once

#include "snmp/Varbind.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace qsr {

// Where and how one exchange goes: a community target (SNMPv1/v2c) or a
// user-based target (SNMPv3).
struct SnmpTarget {
    uint32_t ipv4 = 0; // host order
    uint16_t port = 0;
    int version = 0; // 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3
    int timeout = 100; // hundredths of a second per try
    int retries = 1;
    QByteArray readCommunity;
    QByteArray writeCommunity;
    int securityModel = 3;
    int securityLevel = 1;
    QByteArray securityName;
    QByteArray contextName;
    QByteArray contextEngineId; // empty: the agent's engine ID

    QString AddressText() const;
    bool operator==(const SnmpTarget &) const = default;
};

// GetBulk asks for the next names of every varbind (no non-repeaters), as
// many times as the exchange's max-repetitions says.
enum class PduKind { Get, GetNext, Set, GetBulk };

// Engine status numbers reported by the engine (translated by TranslateStatus).
namespace EngineStatus {
enum : int {
    Success = 0,
    TooBig = 1, // the first of the PDU error statuses 1..18
    OperationFailed = -1,
    ResourceUnavailable = -2,
    InternalError = -3,
    Timeout = -5,
    SessionClosed = -8,
    InvalidPdu = -11,
    InvalidAddress = -18,
    TransportFailed = -22,
    UsmError = 1401,
    UsmUnsupportedSecurityLevel = 1403,
    UsmUnknownSecurityName = 1404,
    UsmEncryptionError = 1405,
    UsmDecryptionError = 1406,
    UsmAuthenticationFailure = 1408,
    UsmParseError = 1409,
    UsmUnknownEngineId = 1410,
    UsmNotInTimeWindow = 1411,
    UsmUnsupportedAuthProtocol = 1412,
    UsmUnsupportedPrivProtocol = 1413,
    MpUnsupportedSecurityModel = -1402,
    MpInvalidMessage = -1405,
    MpUnknownPduHandlers = -1415,
    MpUnavailableContext = -1416,
    MpUnknownContext = -1417,
};
}

// The process-wide protocol engine session over net-snmp: one UDP socket on a
// local port chosen by the system, requests to any target through it.
// Answers of asynchronous exchanges are handed out only by
// ProcessPendingEvents, never from inside a blocking exchange.
//
// Asynchronous GETs to one target sent in one turn of the event loop go out
// together as one GET when the loop is about to wait (GetBatch), and a GET
// the agent answers tooBig is asked again in halves. At most
// MaxInFlightPerAgent asynchronous exchanges are on their way to one agent;
// the next wait until one of them is answered.
class SnmpEngine {
public:
    using Completion = std::function<void(const SnmpAnswer &)>;
    static constexpr int MaxInFlightPerAgent = 4;

    // IPv4 address of a dotted address or a host name; false when neither.
    static bool ResolveIpv4(const QString &address, uint32_t &ipv4);

    // An answer PDU (BER) as net-snmp's parser reads it and the engine takes
    // it: the status of an exchange that asked for that many varbinds, the
    // error index and the varbinds. False when it does not parse.
    static bool DecodeAnswer(const QByteArray &pduBer, size_t asked, SnmpAnswer &answer);

    // Creates the session; returns 0 or an engine status.
    static int Create();
    // The session, or null before create().
    static SnmpEngine *Instance();

    // Sets the local engine ID and boots for SNMPv3 message processing.
    void MpInit(const QByteArray &engineId, uint32_t boots);
    // Registers (or replaces) the credentials of a USM user for every agent.
    // An exchange uses those registered under its user name when it is sent.
    int UsmAddUserName(const QByteArray &name, int authProtocol, int privProtocol, const QByteArray &authPassword,
                       const QByteArray &privPassword);

    // A protocol code of the session records (DiDARUSecurity) with its name,
    // such as 3 "HMAC-SHA" or 3 "AES-128".
    struct ProtocolName {
        int code;
        const char *name;
    };
    // The authentication and privacy protocols the engine takes, in code order.
    static std::vector<ProtocolName> AuthProtocols();
    static std::vector<ProtocolName> PrivProtocols();

    // The fewest characters of a pass phrase that the engine turns into a key.
    static int MinimumPassPhraseLength();

    // Blocking exchange; fills answer and returns its status. maxRepetitions
    // is for GetBulk only.
    int Exchange(PduKind kind, const SnmpTarget &target, const std::vector<Varbind> &varbinds,
                 SnmpAnswer &answer, int maxRepetitions = 0);
    // Sends without waiting (a GET once the turn of the event loop ends).
    // Returns 0 when sent: done then runs exactly once from
    // ProcessPendingEvents (or with status -8 at shutdown). Otherwise returns
    // the failure status and done never runs.
    int Send(PduKind kind, const SnmpTarget &target, const std::vector<Varbind> &varbinds, Completion done,
             int maxRepetitions = 0);

    // Reads what has arrived, handles time-outs and retries, and hands out
    // completed answers. Returns at once when called from inside itself.
    void ProcessPendingEvents();
    // True while ProcessPendingEvents hands out answers.
    bool Delivering() const;
    // Socket to watch for readability; -1 when closed.
    int Socket() const;
    // Answers still expected, of exchanges sent, waiting to be sent or queued for a batch.
    int Outstanding() const;
    // Asynchronous exchanges on their way to that agent and not yet answered.
    int InFlight(uint32_t ipv4, uint16_t port) const;
    // How often blocking exchanges have waited for the socket or a time-out so far.
    int BlockingWaits() const;
    // Request messages sent so far: first sends, resends after a time-out and
    // SNMPv3 discovery probes, each one round trip on the wire.
    int SentMessages() const;

    // Closes the session; outstanding exchanges complete with status -8.
    static void Shutdown();

    ~SnmpEngine();

private:
    SnmpEngine();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace qsr
