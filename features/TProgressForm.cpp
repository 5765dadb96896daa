#include "features/TProgressForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace qsr {

namespace {

// The progress binding's list: the test state, then the mail settings.
constexpr int StateVar = 0;

} // namespace

TProgressForm::TProgressForm(QWidget *owner, int sendVar)
    : TDedicatedForm(owner, "ProgressForm", {358, 66}), m_sendVar(1 + sendVar)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Progress"));
    LB_Prompt = new QLabel(this);
    QFont bold = LB_Prompt->font();
    bold.setBold(true);
    LB_Prompt->setFont(bold);
    LB_Prompt->setGeometry(16, 7, 329, 20);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setGeometry(16, 32, 329, 16);
    ProgressBar->setRange(0, MailTestProgress::TimeLimitSeconds);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->move(358 - 16 - CloseButton->sizeHint().width(), 56);
    CloseButton->hide();
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(358, 66);
    ProgressTimer = new QTimer(this);
    ProgressTimer->setInterval(TickMs);
    connect(ProgressTimer, &QTimer::timeout, this, &TProgressForm::ProgressTimerTimer);

    DiDARURequest2Edits *state = AddBinding(tables::SMTPInformation1Vars, SVT_SV, nullptr);
    state->Request.Variables.AddDefinitions(SmtpControlVars);
    state->WatchValuesRead(this, [this](bool read) {
        if (read && m_sinceSent.isValid())
            TestStateRead();
    });
    ProgressTimer->start();
}

void TProgressForm::SendAnswered(const DiDARUError &outcome)
{
    if (outcome.Code != 0) {
        Finish(MailTestProgress::Outcome::Failed, outcome.Message);
        return;
    }
    m_sinceSent.start();
    Read(*Binding());
}

void TProgressForm::ProgressTimerTimer()
{
    if (!m_sinceSent.isValid()) {
        ProgressBar->setValue(std::min(ProgressBar->value() + 1, ProgressBar->maximum()));
        return;
    }
    const double seconds = double(m_sinceSent.elapsed()) / 1000;
    ProgressBar->setValue(std::min(int(seconds), ProgressBar->maximum()));
    if (seconds >= MailTestProgress::TimeLimitSeconds)
        Finish(MailTestProgress::Outcome::TimedOut, MailTestProgress::Text(MailTestProgress::Outcome::TimedOut));
    else if (!Binding()->Busy())
        Read(*Binding());
}

void TProgressForm::TestStateRead()
{
    const DiDARUVarList &list = Binding()->Request.Variables;
    const MailTestProgress::Outcome outcome = m_progress.Take(list.EntryAt(StateVar).value,
                                                              list.EntryAt(m_sendVar).value,
                                                              double(m_sinceSent.elapsed()) / 1000);
    if (outcome != MailTestProgress::Outcome::Running)
        Finish(outcome, MailTestProgress::Text(outcome));
}

void TProgressForm::Finish(MailTestProgress::Outcome result, const QString &text)
{
    if (m_result != MailTestProgress::Outcome::Running)
        return;
    m_result = result;
    ProgressTimer->stop();
    CancelReads();
    ProgressBar->setValue(ProgressBar->maximum());
    LB_Prompt->setText(text);
    LB_Prompt->setToolTip(text);
    setFixedSize(358, 56 + CloseButton->sizeHint().height() + 8);
    CloseButton->show();
    CloseButton->setFocus();
}

} // namespace qsr
