// Mail settings and the test mail against the simulator, checked with
// net-snmp's tools.
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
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

class SmtpControlWindowTest : public test::DedicatedWindowSuite<TSMTPControlForm> {
protected:
    static QString setting(int var)
    {
        return get(QLatin1String(tables::SmtpControlVars.definitions[var].oid) + ".0");
    }
    static QString testState() { return get(QLatin1String(tables::SMTPInformation1Vars.definitions[0].oid) + ".0"); }

    // Answers the confirmation with a button, and gives a progress window
    // that opens then ticks of 10 ms; what the progress window showed.
    void confirm(QMessageBox::StandardButton answer, QString *progressCaption = nullptr)
    {
        test::WhenModal([=](QWidget *question) {
            if (answer == QMessageBox::Ok)
                test::WhenModal([=](QWidget *window) {
                    auto *progress = qobject_cast<TProgressForm *>(window);
                    if (!progress)
                        return;
                    if (progressCaption)
                        *progressCaption = progress->windowTitle() + " / " + progress->LB_Prompt->text();
                    progress->ProgressTimer->setInterval(10);
                });
            static_cast<QMessageBox *>(question)->button(answer)->click();
        });
    }
};

TEST_F(SmtpControlWindowTest, TestMailIsSentUnderTheProgressWindow)
{
    form->CB_Status->setCurrentText("enabled");
    form->CB_SendTest->setCurrentText("send");
    form->ED_Subject->setText("Mail test");
    QString progress;
    confirm(QMessageBox::Ok, &progress);
    form->Btn_Set->click();
    EXPECT_EQ(progress, "Send the mail Progress / Send the mail is doing...");
    waitIdle();
    // all settings written with the send request; the switch is sending
    EXPECT_EQ(setting(TSMTPControlForm::SubjectVar), "\"Mail test\"");
    EXPECT_EQ(setting(TSMTPControlForm::StatusVar), "3");
    EXPECT_EQ(testState(), "3"); // in-processing
    EXPECT_TRUE(test::WaitFor([] { return testState() == "1"; }, 10000)); // success
    EXPECT_EQ(setting(TSMTPControlForm::SendTestVar), "2");                  // back to noAction
    form->Btn_Refresh->click();
    waitIdle();
    EXPECT_EQ(form->CB_SendTest->currentText(), "noAction");
}

TEST_F(SmtpControlWindowTest, RefusalsWriteNothing)
{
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
    EXPECT_TRUE(status.startsWith("Get: Ok")) << status.toStdString();
}

} // namespace
