#include "snmp/WriteEffect.h"

#include <QLatin1String>
#include <algorithm>
#include <initializer_list>

namespace qsr::WriteEffect {

namespace {

// A row command and the states a row is read in once it was carried out;
// none: the row is gone.
struct Command {
    const char *written;
    std::initializer_list<const char *> states;
};

const Command Commands[] = {
    {"createAndGo", {"active"}},
    {"createAndWait", {"notInService", "notReady"}},
    {"destroy", {}},
    {"createRequest", {"underCreation", "valid"}},
    {"invalid", {}},
};

} // namespace

bool Shows(const QString &written, const QString &read, bool readHasValue)
{
    if (readHasValue && read == written)
        return true;
    for (const Command &c : Commands) {
        if (written != QLatin1String(c.written))
            continue;
        if (c.states.size() == 0)
            return !readHasValue;
        return readHasValue &&
               std::any_of(c.states.begin(), c.states.end(), [&](const char *s) { return read == QLatin1String(s); });
    }
    return false;
}

} // namespace qsr::WriteEffect
