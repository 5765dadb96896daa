// The engine's whole receive path: the input is a datagram sent from the
// agent's address in answer to a table walk's get-next in flight. Where the
// input has the form of an SNMPv1/v2c message its request ID is made the
// request's, so that it reaches what a forged or hostile answer meets:
// net-snmp's parser behind the engine's, the acceptance of the answer
// (address, version, community), reports, the error status and the
// varbinds' count, and then OnAnswer and TakeRow. An answer that is not taken
// is followed by a genErr answer, which ends the exchange.
#include "fuzz/FuzzInput.h"
#include "snmp/DiDARURequest.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "testbed/Ber.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace qsr;

namespace {

#define T "1.3.6.1.4.1.32473.999.1.1"
const VariableDefinition Table[] = {
    {T ".1", "Index", integer, notaccess},
    {T ".2", "Name", displaystr, readonly},
    {T ".3", "Counter", counter64, readonly},
    {},
};

namespace ber = test::ber;

// The message with the request ID of its PDU replaced, when it has the form
// of an SNMPv1/v2c message; else the message as it is.
QByteArray withRequestId(const QByteArray &input, const ber::Bytes &requestId)
{
    const ber::Bytes message = input.toStdString();
    const ber::Message m = ber::Parse(message);
    if (!m.requestId.valid)
        return input;
    const ber::Bytes pdu = ber::Tlv(m.pdu.tag, requestId + message.substr(m.requestId.end(), m.pdu.end() - m.requestId.end()));
    const ber::Bytes body = message.substr(m.message.content, m.pdu.start - m.message.content) + pdu;
    return QByteArray::fromStdString(ber::Tlv(m.message.tag, body) + message.substr(m.message.end()));
}

// The request ID element of one of the engine's own requests.
ber::Bytes requestIdOf(const QByteArray &request)
{
    const ber::Bytes message = request.toStdString();
    const ber::Message m = ber::Parse(message);
    return message.substr(m.requestId.start, m.requestId.end() - m.requestId.start);
}

// The request answered with genErr: the response tag and error status 5.
QByteArray genErrFor(QByteArray request)
{
    const ber::Message m = ber::Parse(request.toStdString());
    request[qsizetype(m.pdu.start)] = char(0xa2);
    request[qsizetype(m.errorStatus.content)] = 5; // the engine's "02 01 00"
    return request;
}

struct Agent {
    int socket = -1;
    uint16_t port = 0;

    Agent()
    {
        socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        bind(socket, reinterpret_cast<sockaddr *>(&a), sizeof a);
        getsockname(socket, reinterpret_cast<sockaddr *>(&a), &length);
        port = ntohs(a.sin_port);
    }

    bool receive(QByteArray &datagram, sockaddr_in &from) const
    {
        pollfd p{socket, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0)
            return false;
        char buffer[65536];
        socklen_t length = sizeof from;
        const ssize_t n = recvfrom(socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &length);
        datagram = QByteArray(buffer, int(qMax<ssize_t>(n, 0)));
        return n > 0;
    }

    void send(const QByteArray &datagram, const sockaddr_in &to) const
    {
        sendto(socket, datagram.constData(), size_t(datagram.size()), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
    }
};

const Agent &agent()
{
    static const Agent a = [] {
        OpenSnmpSession(fuzz::scratch().path());
        return Agent();
    }();
    return a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Agent &a = agent();
    DiDARURequest request;
    request.Address = QStringLiteral("127.0.0.1");
    request.Port = a.port;
    request.Version = 1;
    request.ReadCommunity = QStringLiteral("public");
    request.Timeout = 100;
    request.Retries = 0;
    request.Variables = DiDARUVarList(Table, MVT_FMV, 1);
    bool done = false;
    request.ReadAsync([&](void *, const DiDARUError &, DiDARUVarList &) { done = true; }, nullptr, true);
    QByteArray sent;
    sockaddr_in engine{};
    if (!a.receive(sent, engine))
        return 0;
    a.send(withRequestId(fuzz::bytesOf(data, size), requestIdOf(sent)), engine);
    for (int step = 0; step < 3 && !done; ++step)
        SnmpEngine::Instance()->ProcessPendingEvents();
    if (!done)
        a.send(genErrFor(sent), engine);
    for (int step = 0; step < 100 && !done; ++step)
        SnmpEngine::Instance()->ProcessPendingEvents();
    return 0;
}
