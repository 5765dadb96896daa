#pragma once

#include "features/TDedicatedForm.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace qsr {

// "Progress": a bar moving once a second while the switch sends a test mail;
// the window closes itself on the 21st tick. Nothing reports the mail's
// outcome.
class TProgressForm : public TDedicatedForm {
    Q_OBJECT
public:
    static constexpr int LastPosition = 20; // the window closes on the tick after it

    // A child window of owner; the bar starts moving at once.
    explicit TProgressForm(QWidget *owner);

    QLabel *LB_Prompt;
    QProgressBar *ProgressBar;
    QTimer *ProgressTimer;

    void ProgressTimerTimer();
    void done(int result) override;
};

} // namespace qsr
