#include "features/TSMTPControlForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"
#include "features/FormBuilder.h"
#include "features/TProgressForm.h"
#include "snmp/LeaveOut.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TSMTPControlForm> registration("TSMTPControlForm");

constexpr int TimeoutCs = 500; // hundredths of a second: sending takes the switch a while

} // namespace

TSMTPControlForm::TSMTPControlForm(QWidget *owner) : TDedicatedForm(owner, "SMTPControlForm", {476, 369})
{
    setWindowTitle(QStringLiteral("SMTP Control Table : ") + AgentAddressText());
    const FormBuilder ui(this);
    QFormLayout *fields = ui.Fields();
    CB_Status = ui.Combo("CB_Status");
    Ed_SourceAddress = ui.Edit("Ed_SourceAddress");
    Ed_SourcePort = ui.Edit("Ed_SourcePort");
    Ed_SelfMailAddress = ui.Edit("Ed_SelfMailAddress");
    ED_Subject = ui.Edit("ED_Subject");
    Ed_Content = ui.Edit("Ed_Content");
    CB_SendTest = ui.Combo("CB_SendTest");
    fields->addRow(QStringLiteral("SMTP Status"), CB_Status);
    fields->addRow(QStringLiteral("Source Address"), Ed_SourceAddress);
    fields->addRow(QStringLiteral("Source Port"), Ed_SourcePort);
    fields->addRow(QStringLiteral("Self Mail Address "), Ed_SelfMailAddress);
    fields->addRow(QStringLiteral("Test Message Subject"), ED_Subject);
    fields->addRow(QStringLiteral("Test message Content"), Ed_Content);
    fields->addRow(QStringLiteral("SMTP Send Test Message"), CB_SendTest);
    auto *column = new QVBoxLayout;
    Btn_Refresh = ui.Button(column, "Btn_Refresh", QStringLiteral("Refresh"), [this] { Btn_RefreshClick(); });
    Btn_Set = ui.Button(column, "Btn_Set", QStringLiteral("Set"), [this] { Btn_SetClick(); });
    Button1 = ui.Button(column, "Button1", QStringLiteral("Close"), [this] { close(); });
    StatusBar1 = ui.StatusBar();
    ui.Arrange(fields->parentWidget(), column, StatusBar1);

    AddBinding(tables::SmtpControlVars, SVT_SV, StatusBar1);
    Binding()->Request.Timeout = TimeoutCs;
    Binding()->BindCombo(StatusVar, CB_Status);
    Binding()->BindFormatted(AddressVar, QStringLiteral("%s"), {Ed_SourceAddress});
    Binding()->BindFormatted(PortVar, NumberFormat(tables::SmtpControlVars, PortVar, true), {Ed_SourcePort});
    Binding()->BindFormatted(SelfAddressVar, QStringLiteral("%s"), {Ed_SelfMailAddress});
    Binding()->BindFormatted(SubjectVar, QStringLiteral("%s"), {ED_Subject});
    Binding()->BindFormatted(ContentVar, QStringLiteral("%s"), {Ed_Content});
    Binding()->BindCombo(SendTestVar, CB_SendTest);
    Binding()->EnableWhenRead(Btn_Set);
    ApplyOnEnter({Btn_Set});
}

void TSMTPControlForm::FirstRead()
{
    Btn_RefreshClick();
}

void TSMTPControlForm::Btn_RefreshClick()
{
    Read(*Binding());
}

void TSMTPControlForm::Btn_SetClick()
{
    if (Ed_SourceAddress->text().isEmpty() || Ed_SourcePort->text().isEmpty()) {
        StatusBar1->showMessage(QStringLiteral("Please Input Value!"));
        return;
    }
    if (CB_SendTest->currentIndex() == 0) { // "send"
        if (CB_Status->currentIndex() == 0) { // "disabled"
            ShowProgramMessage(this, QStringLiteral("Enable SMTP first if you want send a mail"));
            return;
        }
        if (QMessageBox::question(this, QStringLiteral("Confirm"),
                                  QStringLiteral("To Send the mail may take a long time. Do you want to go on?"),
                                  QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
            Btn_RefreshClick();
            return;
        }
        TProgressForm progress(this, SendTestVar);
        const QPointer<TProgressForm> following(&progress);
        // All seven settings, "send" among them: the switch sends the mail.
        if (!Write(*Binding(), [this] { Binding()->Write(true, true); }, [following](const DiDARUError &outcome) {
                if (following)
                    following->SendAnswered(outcome);
            }))
            return;
        progress.setWindowTitle(QStringLiteral("Send the mail Progress"));
        progress.LB_Prompt->setText(MailTestProgress::Text(MailTestProgress::Outcome::Running));
        progress.exec();
        Btn_RefreshClick();
        return;
    }
    const LeaveOut leave(Binding()->Request.Variables, {SendTestVar});
    Write(*Binding(), [this] { Binding()->Write(true, true); }, [this](const DiDARUError &outcome) {
        if (outcome.Code == 0)
            Btn_RefreshClick();
    });
}

} // namespace qsr
