/*
 * Turns successive reads of a switch's test-mail state into an outcome and the text shown for it.
 * Take has to be called on one object for each poll of the same test, because m_begun carries over
 * from one call to the next. Text maps each outcome to its message.
 */
#include "features/MailTestProgress.h"

namespace qsr {

MailTestProgress::Outcome MailTestProgress::Take(const QString &state, const QString &send, double seconds)
{
    // "in-processing" only marks the start; it then falls through to the time check and yields
    // Running, or TimedOut at or past the limit.
    if (state == QLatin1String("in-processing"))
        m_begun = true;
    else if (m_begun || send == QLatin1String("noAction")) {
        if (state == QLatin1String("success"))
            return Outcome::Success;
        if (state == QLatin1String("failed"))
            return Outcome::Failed;
    }
    return seconds >= TimeLimitSeconds ? Outcome::TimedOut : Outcome::Running;
}

QString MailTestProgress::Text(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Running:
        return QStringLiteral("Send the mail is doing...");
    case Outcome::Success:
        return QStringLiteral("The switch sent the test mail.");
    case Outcome::Failed:
        return QStringLiteral("The switch could not send the test mail.");
    case Outcome::TimedOut:
        // TimedOut falls out of the switch to the message that cites the limit, 21 s.
        break;
    }
    return QStringLiteral("The switch gave no result of the test mail within %1 s.").arg(TimeLimitSeconds);
}

} // namespace qsr
