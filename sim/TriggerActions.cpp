/*
 * Connects triggers to the store: each trigger names a scalar and a value, plus scalars to set,
 * all parsed once against the scalars' syntaxes. A change listener on the trigger's scalar runs
 * the action, which reads the scalar's current value again and sets the listed instances only when
 * it equals the trigger value.
 */
#include "sim/TriggerActions.h"

namespace qsr::sim {

TriggerActions::TriggerActions(MibStore &store, std::span<const Trigger> triggers) : m_store(store)
{
    for (const Trigger &trigger : triggers) {
        const std::optional<Set> on = scalarValue(trigger.oid, trigger.value);
        if (!on)
            continue;
        Action action{dynamic_cast<ScalarNode *>(m_store.nodeFor(on->instance)), on->value, {}};
        bool complete = true;
        // The loop goes on after a bad set so each one gets its own warning, but one bad set drops
        // the whole trigger.
        for (const InitialValue &set : trigger.sets) {
            const std::optional<Set> s = scalarValue(set.oid, set.value);
            complete = complete && s;
            if (s)
                action.sets.push_back(*s);
        }
        if (!complete)
            continue;
        // The listener holds this, so this object must outlive the store's listeners.
        action.node->addChangeListener([this, action] { run(action); });
    }
}

std::optional<TriggerActions::Set> TriggerActions::scalarValue(const char *oid, const char *text)
{
    const std::optional<Oid> root = parseOid(oid);
    auto *scalar = root ? dynamic_cast<ScalarNode *>(m_store.nodeFor(*root)) : nullptr;
    const std::optional<SimValue> value =
        scalar ? scalar->info().syntax.parse(QString::fromUtf8(text)) : std::nullopt;
    if (!value) {
        m_warnings << QStringLiteral("trigger value \"%1\" does not fit %2").arg(QString::fromUtf8(text), QLatin1String(oid));
        return std::nullopt;
    }
    return Set{concat(scalar->root(), {0}), *value};
}

void TriggerActions::run(const Action &action)
{
    if (m_store.value(concat(action.node->root(), {0})) != action.value)
        return;
    for (const Set &set : action.sets)
        m_store.setValue(set.instance, set.value);
}

} // namespace qsr::sim
