#pragma once

#include <QString>

namespace qsr {

// The rules a trusted host's address passes before it is written: not empty,
// no broadcast, zero, loopback, multicast or reserved address, and four
// dotted numbers of 0 to 255.
class TrustHostAddress {
public:
    static constexpr const char *Empty = "IP Address can't be empty";
    static constexpr const char *NotThisAddress = "you can't input this ip address";
    static constexpr const char *Loopback = "you can't input ip address like 127.*.*.*";
    static constexpr const char *Invalid = "Please input a valid ip";
    static constexpr const char *DotNotFollowed = "Please input a valid IP";

    // The message of the first rule the text breaks, or an empty text when it
    // passes them all.
    static QString Refusal(const QString &text);

private:
    static QString ReservedRefusal(const QString &text);
    static QString SyntaxRefusal(const QString &text);
};

} // namespace qsr
