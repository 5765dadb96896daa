#pragma once

#include "sim/MibStore.h"
#include "sim/SimData.h"

#include <QStringList>
#include <span>

namespace qsr::sim {

// Carries out the triggers of the simulator's data: after a finished write of
// a trigger's value to its scalar, sets the scalars the trigger lists.
class TriggerActions {
public:
    // Listens to the triggers' scalars of the store; what does not fit the
    // store is skipped with a warning.
    TriggerActions(MibStore &store, std::span<const Trigger> triggers);

    const QStringList &warnings() const { return m_warnings; }

private:
    struct Set {
        Oid instance;
        SimValue value;
    };
    struct Action {
        ScalarNode *node = nullptr;
        SimValue value;
        std::vector<Set> sets;
    };

    // The scalar and the value of a text for it, or nothing (with a warning).
    std::optional<Set> scalarValue(const char *oid, const char *text);
    void run(const Action &action);

    MibStore &m_store;
    QStringList m_warnings;
};

} // namespace qsr::sim
