#pragma once

// The switch simulator's SNMP credentials. The console's defaults are the two
// communities; the users cover every security level and every protocol the
// console offers.
namespace qsr::sim {

struct Community {
    const char *name;
    bool write;
};

inline constexpr Community ReadCommunity{"rdcomm", false};
inline constexpr Community WriteCommunity{"wrcommx", true};
inline constexpr Community Communities[] = {ReadCommunity, WriteCommunity};

// Numbered as the console's protocol codes of the command line.
enum class AuthProtocol { None = 1, MD5, SHA, SHA224, SHA256, SHA384, SHA512 };
// AES192 and AES256 extend a short localized key by hashing it again, the
// "Cisco" variants by localizing it again.
enum class PrivProtocol { None = 1, DES, AES, AES192, AES256, AES192Cisco, AES256Cisco };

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
    {"sha224aesuser", AuthProtocol::SHA224, "sha224authpass", PrivProtocol::AES, "aesprivpass"},
    {"sha256aesuser", AuthProtocol::SHA256, "sha256authpass", PrivProtocol::AES, "aesprivpass"},
    {"sha384aesuser", AuthProtocol::SHA384, "sha384authpass", PrivProtocol::AES, "aesprivpass"},
    {"sha512aesuser", AuthProtocol::SHA512, "sha512authpass", PrivProtocol::AES, "aesprivpass"},
    {"shaaes192user", AuthProtocol::SHA, "shaauthpass", PrivProtocol::AES192, "aes192privpass"},
    {"shaaes256user", AuthProtocol::SHA, "shaauthpass", PrivProtocol::AES256, "aes256privpass"},
    {"shaaes192cuser", AuthProtocol::SHA, "shaauthpass", PrivProtocol::AES192Cisco, "aes192cprivpass"},
    {"shaaes256cuser", AuthProtocol::SHA, "shaauthpass", PrivProtocol::AES256Cisco, "aes256cprivpass"},
};

// The protocols' names in net-snmp's user configuration and tools (-a, -x);
// empty for none.
inline const char *protocolName(AuthProtocol p)
{
    constexpr const char *names[] = {"", "MD5", "SHA", "SHA-224", "SHA-256", "SHA-384", "SHA-512"};
    return names[int(p) - 1];
}

inline const char *protocolName(PrivProtocol p)
{
    constexpr const char *names[] = {"", "DES", "AES", "AES-192", "AES-256", "AES-192-C", "AES-256-C"};
    return names[int(p) - 1];
}

} // namespace qsr::sim
