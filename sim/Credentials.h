#pragma once

// The switch simulator's SNMP credentials. The console's defaults are the two
// communities; the users cover every security level the console offers.
namespace qsr::sim {

struct Community {
    const char *name;
    bool write;
};

inline constexpr Community ReadCommunity{"rdcomm", false};
inline constexpr Community WriteCommunity{"wrcommx", true};
inline constexpr Community Communities[] = {ReadCommunity, WriteCommunity};

enum class AuthProtocol { None, MD5, SHA };
enum class PrivProtocol { None, DES, AES };

struct UsmUser {
    const char *name;
    AuthProtocol auth;
    const char *authPassphrase;
    PrivProtocol priv;
    const char *privPassphrase;
};

inline constexpr UsmUser Users[] = {
    {"noauthuser", AuthProtocol::None, "", PrivProtocol::None, ""},
    {"md5desuser", AuthProtocol::MD5, "md5authpass", PrivProtocol::DES, "desprivpass"},
    {"shadesuser", AuthProtocol::SHA, "shaauthpass", PrivProtocol::DES, "desprivpass"},
    {"shaaesuser", AuthProtocol::SHA, "shaauthpass", PrivProtocol::AES, "aesprivpass"},
};

inline const char *protocolName(AuthProtocol p)
{
    return p == AuthProtocol::MD5 ? "MD5" : p == AuthProtocol::SHA ? "SHA" : "";
}

inline const char *protocolName(PrivProtocol p)
{
    return p == PrivProtocol::DES ? "DES" : p == PrivProtocol::AES ? "AES" : "";
}

} // namespace qsr::sim
