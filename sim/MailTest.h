#pragma once

#include "sim/MibStore.h"
#include "sim/SimData.h"

namespace qsr::sim {

// Sends test mails as the model says: a write of "send" to the trigger makes
// the state busy, and the outcome follows after the model's seconds. A send
// written while one is under way is part of it.
class MailTest {
public:
    MailTest(MibStore &store, const TestMailModel &model);
    ~MailTest();
    MailTest(const MailTest &) = delete;
    MailTest &operator=(const MailTest &) = delete;

    // Listens to the trigger; false when the model's objects are not served.
    bool start();

private:
    void onTriggerWritten();
    static void onAlarm(unsigned int alarm, void *self);
    int number(const Oid &name) const;
    void set(const Oid &name, int value);

    MibStore &m_store;
    const TestMailModel &m_model;
    Oid m_trigger, m_state, m_service;
    unsigned int m_alarm = 0;
};

} // namespace qsr::sim
