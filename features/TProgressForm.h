#pragma once

#include "features/TDedicatedForm.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace qsr {

class TSMTPControlForm;

// "Progress": writes the mail window's settings, which sends its test mail,
// then shows a bar moving once a second and closes itself on the 21st tick.
// Nothing reports the mail's outcome.
class TProgressForm : public TDedicatedForm {
    Q_OBJECT
public:
    static constexpr int LastPosition = 20; // the window closes on the tick after it

    // A child window of the mail window.
    explicit TProgressForm(TSMTPControlForm *mailWindow);

    QLabel *LB_Prompt;
    QProgressBar *ProgressBar;
    QTimer *ProgressTimer;

    void ProgressTimerTimer();
    void done(int result) override;
};

} // namespace qsr
