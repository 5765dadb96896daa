#pragma once

#include "switches/SwitchEntry.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qsr {

// The checks of what the user types for a switch. A value is refused, never
// changed, when the console could not use it as it is: the device file must
// read it back unchanged, the console's command line must take a community as
// that community, the engine sends texts as Latin-1 octets, and it makes keys
// only from pass phrases of net-snmp's minimum length.
class SwitchFields {
public:
    enum class Field {
        Name,
        Address,
        ReadCommunity,
        WriteCommunity,
        SecurityName,
        AuthPassword,
        PrivPassword,
        ContextName,
        ContextEngineId,
        Version, // the codes: version, security level, protocols, port
    };
    struct FieldProblem {
        Field field;
        QString message;
    };

    // What is wrong with the value of a text field, as a sentence; empty when
    // nothing is. A needed field must not be empty.
    static QString Problem(Field field, const QString &value, bool needed);
    // The name's problem, also when another switch has it already (taken,
    // compared without regard to case).
    static QString NameProblem(const QString &name, const QStringList &taken);
    // Every problem of a switch's fields that its version and level use.
    static std::vector<FieldProblem> Problems(const QString &name, const QString &address,
                                              const SwitchCredentials &credentials);
    // Whether the value of a field may be empty for these credentials.
    static bool Needed(Field field, const SwitchCredentials &credentials);
};

} // namespace qsr
