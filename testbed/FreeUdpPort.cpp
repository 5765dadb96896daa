/*
 * Binds a UDP socket to port 0 on the given address so the kernel picks an unused port. It then
 * reads that port back with getsockname and closes the socket. Any failing step yields 0.
 */
#include "testbed/FreeUdpPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qsr::test {

quint16 FreeUdpPort(const QString &loopback)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, loopback.toLatin1().constData(), &address.sin_addr);
    socklen_t length = sizeof(address);
    quint16 port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        close(fd);
    return port;
}

} // namespace qsr::test
