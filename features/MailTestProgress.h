#pragma once

#include <QString>

namespace qsr {

// Follows the switch's test mail once "send" was written: the test state
// goes to "in-processing" and ends in "success" or "failed" as the send
// object returns to "noAction". The result of an earlier test does not count
// until the switch has begun this one (or put the send object back); without
// a result within TimeLimitSeconds the test has timed out.
class MailTestProgress {
public:
    enum class Outcome { Running, Success, Failed, TimedOut };
    static constexpr int TimeLimitSeconds = 21;

    // One read of the test state and the send object (their option labels),
    // seconds after the send was answered.
    Outcome Take(const QString &state, const QString &send, double seconds);
    // What the progress window says of an outcome.
    static QString Text(Outcome outcome);

private:
    bool m_begun = false;
};

} // namespace qsr
