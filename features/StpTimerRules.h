#pragma once

#include <QString>

namespace qsr {

// The rules the spanning-tree bridge settings must meet before they are
// written: no empty timer or priority, 2 x (Forward Delay - 100) >= Max Age,
// Max Age >= 2 x (Hello Time + 100), and a priority below 65536. Times are in
// hundredths of a second.
class StpTimerRules {
public:
    // The message refusing the four texts, or an empty text when they may be
    // written. A text that is not a whole number raises a DiDARUException.
    static QString Refusal(const QString &priority, const QString &maxAge, const QString &helloTime,
                           const QString &forwardDelay);
};

} // namespace qsr
