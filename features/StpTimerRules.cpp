/*
 * Checks the four spanning-tree texts in a fixed order. Emptiness comes first, then whole-number
 * parsing, which throws, then the timer rules, then the priority.
 */
#include "features/StpTimerRules.h"

#include "snmp/ErrorCatalog.h"

namespace qsr {

namespace {

// Any text toInt rejects (letters, out of the int range) throws instead of returning, so Refusal
// never reaches its rules with a bad number.
int wholeNumber(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        throw DiDARUException(QStringLiteral("\"%1\" is not a valid integer value.").arg(text));
    return n;
}

} // namespace

QString StpTimerRules::Refusal(const QString &priority, const QString &maxAge, const QString &helloTime,
                               const QString &forwardDelay)
{
    if (priority.isEmpty() || maxAge.isEmpty() || helloTime.isEmpty() || forwardDelay.isEmpty())
        return QStringLiteral("Don't Leave Empty Fileds !");
    const int p = wholeNumber(priority);
    const int m = wholeNumber(maxAge);
    const int h = wholeNumber(helloTime);
    const int f = wholeNumber(forwardDelay);
    // In 64 bits, so that no text within the 32-bit range overflows a rule.
    if (2 * qint64(f) - 200 < m || m < 2 * qint64(h) + 200)
        return QStringLiteral("Data Error !");
    // Checked only after the timers, so bad timers give "Data Error !" even when the priority is
    // also too large.
    if (p >= 65536)
        return QStringLiteral("Priority value is wrong!");
    return {};
}

} // namespace qsr
