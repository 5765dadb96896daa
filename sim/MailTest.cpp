/*
 * Simulates a test mail. Writing the send value to the trigger scalar marks the state busy. After
 * the model's seconds, the state is set to success or failure by whether the service is enabled,
 * and the trigger is reset. start must succeed first, since it installs the listener on the
 * trigger.
 */
#include "sim/MailTest.h"

namespace qsr::sim {

namespace {

Oid instance(const char *scalar)
{
    // The scalar's instance is its OID with .0 appended; an unparseable OID gives just 0.
    return concat(parseOid(scalar).value_or(Oid()), {0});
}

} // namespace

MailTest::MailTest(MibStore &store, const TestMailModel &model)
    : m_store(store), m_model(model), m_trigger(instance(model.triggerOid)), m_state(instance(model.stateOid)),
      m_service(instance(model.serviceOid))
{
}

MailTest::~MailTest()
{
    if (m_alarm)
        snmp_alarm_unregister(m_alarm);
}

bool MailTest::start()
{
    MibNode *trigger = m_store.nodeFor(m_trigger);
    if (!trigger || !m_store.value(m_state) || !m_store.value(m_service))
        return false;
    trigger->addChangeListener([this] { onTriggerWritten(); });
    return true;
}

int MailTest::number(const Oid &name) const
{
    const std::optional<SimValue> value = m_store.value(name);
    return value ? int(value->asNumber()) : 0;
}

void MailTest::set(const Oid &name, int value)
{
    m_store.setValue(name, SimValue::number(ASN_INTEGER, value));
}

void MailTest::onTriggerWritten()
{
    // Writes during a running test, or of any other value, are ignored.
    if (m_alarm || number(m_trigger) != m_model.sendValue)
        return;
    set(m_state, m_model.busyValue);
    m_alarm = snmp_alarm_register(m_model.seconds, 0, &MailTest::onAlarm, this);
}

void MailTest::onAlarm(unsigned int, void *self)
{
    auto *test = static_cast<MailTest *>(self);
    // Cleared first so the next trigger write can start a test; the service is read now, at the
    // end, not when triggered.
    test->m_alarm = 0;
    const bool enabled = test->number(test->m_service) == test->m_model.enabledValue;
    test->set(test->m_state, enabled ? test->m_model.successValue : test->m_model.failureValue);
    test->set(test->m_trigger, test->m_model.idleValue);
}

} // namespace qsr::sim
