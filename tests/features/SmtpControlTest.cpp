// Mail settings and the test mail against the simulator, checked with
// net-snmp's tools.
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/MailTestProgress.h"
#include "features/TProgressForm.h"
#include "features/TSMTPControlForm.h"
#include "tests/features/DedicatedWindowSuite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// The suite supplies the form, the simulator access through get, and waitIdle.
class SmtpControlWindowTest : public test::DedicatedWindowSuite<TSMTPControlForm> {
protected:
    static QString setting(int var)
    {
        return get(QLatin1String(tables::SmtpControlVars.definitions[var].oid) + ".0");
    }
    // The test state is the first variable of SMTPInformation1Vars.
    static QString testState() { return get(QLatin1String(tables::SMTPInformation1Vars.definitions[0].oid) + ".0"); }

    // Answers the confirmation with a button; a progress window that opens
    // then is followed to its end, when its texts are taken and it is closed.
    struct Progress {
        QString caption, running, result;
    };
    // Must be called before the click that opens the question, because the handlers wait for modal
    // windows that open later.
    void confirm(QMessageBox::StandardButton answer, Progress *progress = nullptr)
    {
        // The progress handler is registered inside the question's handler before the question is
        // answered, so it is already waiting when the progress window opens.
        test::WhenModal([=](QWidget *question) {
            if (progress)
                test::WhenModal([=](QWidget *window) {
                    // An ASSERT inside the lambda ends only the lambda, not the test.
                    auto *shown = qobject_cast<TProgressForm *>(window);
                    ASSERT_NE(shown, nullptr);
                    progress->caption = shown->windowTitle();
                    progress->running = shown->LB_Prompt->text();
                    // Waits up to 30000 ms for the outcome to leave Running, then reads the final
                    // prompt.
                    ASSERT_TRUE(test::WaitFor(
                        [&] { return shown->Result() != MailTestProgress::Outcome::Running; }, 30000));
                    progress->result = shown->LB_Prompt->text();
                    shown->CloseButton->click();
                });
            static_cast<QMessageBox *>(question)->button(answer)->click();
        });
    }
};

// The progress follows the switch's test state to its result.
TEST_F(SmtpControlWindowTest, TestMailProgressEndsWithTheSwitchsResult)
{
    form->CB_Status->setCurrentText("enabled");
    form->CB_SendTest->setCurrentText("send");
    form->ED_Subject->setText("Mail test");
    Progress progress;
    confirm(QMessageBox::Ok, &progress);
    form->Btn_Set->click();
    // These values are checked right after the click, so both modal windows must have been handled
    // within it.
    EXPECT_EQ(progress.caption, "Send the mail Progress");
    EXPECT_EQ(progress.running, "Send the mail is doing...");
    EXPECT_EQ(progress.result, "The switch sent the test mail.");
    waitIdle();
    // all settings written with the send request; read again after the progress
    EXPECT_EQ(setting(TSMTPControlForm::SubjectVar), "\"Mail test\"");
    EXPECT_EQ(setting(TSMTPControlForm::StatusVar), "3");
    EXPECT_EQ(testState(), "1"); // success
    // The read after the progress shows the send combo back at "noAction".
    EXPECT_EQ(form->CB_SendTest->currentText(), "noAction");
}

TEST(MailTestProgress, ResultsOfThisTestOnly)
{
    using Outcome = MailTestProgress::Outcome;
    // Each Read is one reading of the switch's test state and send request, taken at the given
    // seconds since the start.
    struct Read {
        const char *state;
        const char *send;
        double seconds;
        Outcome outcome;
    };
    const std::vector<std::vector<Read>> cases = {
        // an earlier test's result, then this one's
        {{"success", "send", 0.5, Outcome::Running},
         {"in-processing", "send", 1.5, Outcome::Running},
         {"failed", "noAction", 3.5, Outcome::Failed}},
        // a switch done before the first read
        {{"success", "noAction", 0.5, Outcome::Success}},
        // nothing read yet, then no end in time
        {{"", "", 1, Outcome::Running}, {"in-processing", "send", 21, Outcome::TimedOut}},
    };
    for (const std::vector<Read> &reads : cases) {
        // A fresh progress object is used for each sequence, because Take carries state from one
        // reading to the next.
        MailTestProgress progress;
        for (const Read &r : reads) {
            SCOPED_TRACE(std::string(r.state) + " " + r.send + " " + std::to_string(r.seconds));
            EXPECT_EQ(progress.Take(r.state, r.send, r.seconds), r.outcome);
        }
    }
}

TEST_F(SmtpControlWindowTest, RefusalsWriteNothing)
{
    // The first case is refused with a message box, and the second, with its empty port, with a
    // status-bar message.
    const struct {
        const char *status;
        const char *sendTest;
        const char *port;
        const char *box;       // message box, or null
        const char *statusBar; // the status bar's message, or null
    } cases[] = {
        {"disabled", "send", "25", "Enable SMTP first if you want send a mail", nullptr},
        {"enabled", "noAction", "", nullptr, "Please Input Value!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + c.sendTest + " port " + c.port);
        // The subject is read before each case so the test can show that no refusal changed it.
        const QString subject = setting(TSMTPControlForm::SubjectVar);
        form->CB_Status->setCurrentText(c.status);
        form->CB_SendTest->setCurrentText(c.sendTest);
        form->Ed_SourcePort->setText(c.port);
        form->ED_Subject->setText("Not written");
        test::MessageBoxCatcher catcher;
        form->Btn_Set->click();
        waitIdle();
        ASSERT_EQ(catcher.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(catcher.boxes[0].text, c.box);
        }
        if (c.statusBar) {
            EXPECT_EQ(form->StatusBar1->currentMessage(), c.statusBar);
        }
        EXPECT_EQ(setting(TSMTPControlForm::SubjectVar), subject);
    }
}

TEST_F(SmtpControlWindowTest, CancelledMailWritesNothingAndShowsTheSwitchAgain)
{
    const QString subject = setting(TSMTPControlForm::SubjectVar);
    form->CB_Status->setCurrentText("enabled");
    form->CB_SendTest->setCurrentText("send");
    form->ED_Subject->setText("Not written");
    confirm(QMessageBox::Cancel);
    form->Btn_Set->click();
    waitIdle();
    EXPECT_EQ(setting(TSMTPControlForm::SubjectVar), subject);
    // The form shows the subject without quotes, so quotes are added to compare it with snmpget's
    // output.
    EXPECT_EQ('"' + form->ED_Subject->text() + '"', subject);
}

TEST_F(SmtpControlWindowTest, SettingsAreWrittenWithoutTheSendRequestAndShownAfterwards)
{
    form->CB_SendTest->setCurrentText("noAction");
    form->Ed_SourcePort->setText("2525");
    form->ED_Subject->setText("Weekly report");
    form->Btn_Set->click();
    waitIdle();
    EXPECT_EQ(setting(TSMTPControlForm::PortVar), "2525");
    EXPECT_EQ(setting(TSMTPControlForm::SubjectVar), "\"Weekly report\"");
    EXPECT_EQ(form->ED_Subject->text(), "Weekly report");
    const QString status = form->StatusBar1->currentMessage();
    // The status starting with "Get: Ok" shows that a read followed the write.
    EXPECT_TRUE(status.startsWith("Get: Ok")) << status.toStdString();
}

} // namespace
