/*
 * Builds a fixed-size progress dialog whose bar advances one step per second from a timer started
 * in the constructor. The tick handler closes the window once the bar has reached LastPosition,
 * and done stops the timer however the dialog ends.
 */
#include "features/TProgressForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace qsr {

TProgressForm::TProgressForm(QWidget *owner) : TDedicatedForm(owner, "ProgressForm", {358, 66})
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(358, 66);
    setWindowTitle(QStringLiteral("Progress"));
    LB_Prompt = new QLabel(this);
    QFont bold = LB_Prompt->font();
    bold.setBold(true);
    LB_Prompt->setFont(bold);
    LB_Prompt->setGeometry(16, 7, 329, 20);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setGeometry(16, 32, 329, 16);
    ProgressBar->setRange(0, 76);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressTimer = new QTimer(this);
    ProgressTimer->setInterval(1000);
    connect(ProgressTimer, &QTimer::timeout, this, &TProgressForm::ProgressTimerTimer);
    ProgressTimer->start();
}

void TProgressForm::ProgressTimerTimer()
{
    // Starting at 0, ticks 1 to 20 raise the bar to 20 and tick 21 closes the window, well short
    // of the bar's maximum of 76.
    if (ProgressBar->value() >= LastPosition) {
        close();
        return;
    }
    ProgressBar->setValue(ProgressBar->value() + 1);
    if (ProgressBar->value() == ProgressBar->maximum())
        ProgressBar->setValue(ProgressBar->minimum());
}

void TProgressForm::done(int result)
{
    // The timer is stopped before the base class finishes the dialog, so no further tick reaches a
    // closed window.
    ProgressTimer->stop();
    TDedicatedForm::done(result);
}

} // namespace qsr
