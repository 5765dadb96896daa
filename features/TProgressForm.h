#pragma once

#include "features/MailTestProgress.h"
#include "features/TDedicatedForm.h"

#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace qsr {

// "Progress": follows the test mail the switch sends. Once the write of
// "send" is answered, it reads the test state every second; the bar shows the
// time against MailTestProgress's limit, and the window ends with the result
// (sent, not sent, timed out, or the write's failure) and a Close button.
class TProgressForm : public TDedicatedForm {
    Q_OBJECT
public:
    static constexpr int TickMs = 1000;

    // A child window of owner; sendVar: the send request's entry among the
    // mail settings (SmtpControlVars).
    TProgressForm(QWidget *owner, int sendVar);

    QLabel *LB_Prompt;
    QProgressBar *ProgressBar;
    QTimer *ProgressTimer;
    QPushButton *CloseButton; // shown with the result

    // The answer to the write of "send": the test runs from now on, or ends
    // with the write's failure.
    void SendAnswered(const DiDARUError &outcome);
    // Running until the result is in.
    MailTestProgress::Outcome Result() const { return m_result; }

    void ProgressTimerTimer();

private:
    void TestStateRead();
    void Finish(MailTestProgress::Outcome result, const QString &text);

    int m_sendVar; // in the progress binding's list
    MailTestProgress m_progress;
    MailTestProgress::Outcome m_result = MailTestProgress::Outcome::Running;
    QElapsedTimer m_sinceSent; // invalid until the send is answered
};

} // namespace qsr
