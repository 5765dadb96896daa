/*
 * Relays UDP datagrams between one client and a loopback agent through two sockets: the front one,
 * which the client sends to, and the back one, which talks to the agent. The constructor binds
 * both and starts run on its own thread. The destructor sets m_stop and joins before closing the
 * sockets, so run never uses a closed descriptor. run receives from either side, applies the drop
 * rules, queues each kept datagram with its due time and forwards those that are due. Answers go
 * to the last client address seen.
 */
#include "tests/support/LossyLink.h"

#include "testbed/Ber.h"

#include <arpa/inet.h>
#include <chrono>
#include <deque>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace qsr::test {

namespace {

int boundSocket(uint16_t *port)
{
    // Binding port 0 on loopback lets the system choose; getsockname then reads the chosen port.
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr *>(&a), &length) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return fd;
}

// The PDU tag of an SNMPv1/v2c message; 0 for anything else.
uint8_t pduTag(const QByteArray &message)
{
    const ber::Message m = ber::Parse(message.toStdString());
    return m.pdu.valid ? m.pdu.tag : 0;
}

struct Datagram {
    std::chrono::steady_clock::time_point due;
    bool toAgent;
    QByteArray bytes;
};

} // namespace

LossyLink::LossyLink(uint16_t agentPort, const Faults &faults)
{
    uint16_t backPort = 0;
    m_front = boundSocket(&m_port);
    m_back = boundSocket(&backPort);
    // When either socket fails, no thread starts and port() reports 0; a socket that did open is
    // closed by the destructor.
    if (m_front < 0 || m_back < 0) {
        m_port = 0;
        return;
    }
    m_thread = std::thread(&LossyLink::run, this, agentPort, faults);
}

LossyLink::~LossyLink()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : {m_front, m_back})
        if (fd >= 0)
            close(fd);
}

std::vector<uint8_t> LossyLink::requestTypes() const
{
    std::lock_guard lock(m_mutex);
    return m_requestTypes;
}

void LossyLink::run(uint16_t agentPort, Faults faults)
{
    using Clock = std::chrono::steady_clock;
    std::mt19937_64 random(faults.seed);
    // A share of 0 draws no number; e.g. drop 0 with dup 0.5 draws once per datagram, so one seed
    // gives one pattern for the same traffic.
    auto chance = [&](double share) { return share > 0 && std::uniform_real_distribution<double>(0, 1)(random) < share; };
    sockaddr_in agent{};
    agent.sin_family = AF_INET;
    agent.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    agent.sin_port = htons(agentPort);
    sockaddr_in client{};
    bool clientKnown = false;
    int requests = 0;
    int answers = 0;
    std::deque<Datagram> queue;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(MaxLifeMs);

    while (!m_stop && Clock::now() < end) {
        pollfd fds[2] = {{m_front, POLLIN, 0}, {m_back, POLLIN, 0}};
        // A 5 ms poll lets queued datagrams leave close to their due time even with no traffic.
        poll(fds, 2, 5);
        for (int side = 0; side < 2; ++side) {
            if (!(fds[side].revents & POLLIN))
                continue;
            char buffer[65536];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t n = recvfrom(fds[side].fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &length);
            if (n <= 0)
                continue;
            const bool toAgent = side == 0;
            if (toAgent) {
                // Each request updates the client address, so answers go to whoever sent last.
                client = from;
                clientKnown = true;
                std::lock_guard lock(m_mutex);
                // Recorded before any drop, so the types include requests the agent never got.
                m_requestTypes.push_back(pduTag(QByteArray::fromRawData(buffer, int(n))));
            }
            // The counters count every datagram received, including ones later dropped by chance;
            // e.g. droppedRequests {2} drops the second request.
            if (toAgent ? faults.droppedRequests.count(++requests) : faults.droppedAnswers.count(++answers))
                continue;
            if (chance(faults.drop))
                continue;
            const Datagram d{Clock::now() + std::chrono::milliseconds(faults.delayMs), toAgent, QByteArray(buffer, int(n))};
            queue.push_back(d);
            // The copy has the same due time and is sent right after the first.
            if (chance(faults.dup))
                queue.push_back(d);
        }
        // The queue stays in due order because every datagram waits the same delayMs.
        while (!queue.empty() && queue.front().due <= Clock::now()) {
            const Datagram d = queue.front();
            queue.pop_front();
            // Answers that arrive before any request has named a client are discarded.
            if (!d.toAgent && !clientKnown)
                continue;
            const sockaddr_in &to = d.toAgent ? agent : client;
            sendto(d.toAgent ? m_back : m_front, d.bytes.constData(), size_t(d.bytes.size()), 0,
                   reinterpret_cast<const sockaddr *>(&to), sizeof to);
        }
    }
}

} // namespace qsr::test
