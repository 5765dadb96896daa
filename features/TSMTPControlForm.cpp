/*
 * Edits the switch's SMTP settings through one scalar binding and can make the switch send a test
 * mail. Writes are counted in m_writes as they go out and counted down in the binding's OnSetDone
 * handler. A read asked for while writes are pending is held in m_readAfterWrites and sent when
 * the count falls to zero. Btn_SetClick checks the inputs, chooses which settings to write from
 * the send-test choice, then asks for that trailing read.
 */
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

// 500 hundredths is five seconds per request.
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
    Binding()->BindFormatted(PortVar, QStringLiteral("%i{n0x65535l5a}"), {Ed_SourcePort});
    Binding()->BindFormatted(SelfAddressVar, QStringLiteral("%s"), {Ed_SelfMailAddress});
    Binding()->BindFormatted(SubjectVar, QStringLiteral("%s"), {ED_Subject});
    Binding()->BindFormatted(ContentVar, QStringLiteral("%s"), {Ed_Content});
    Binding()->BindCombo(SendTestVar, CB_SendTest);
    // Runs for each answered write, whatever the error says. The answer that brings the count to
    // zero releases a deferred read, and clearing the flag means later writes read again only when
    // asked.
    Binding()->OnSetDone = [this](DiDARURequest2Controls &, const DiDARUError &) {
        if (--m_writes == 0 && m_readAfterWrites) {
            m_readAfterWrites = false;
            Guarded(*Binding(), [this] { Binding()->Read(); });
        }
    };

    Guarded(*Binding(), [this] { Binding()->Read(); });
}

void TSMTPControlForm::WriteSettings()
{
    // A write is counted only when Guarded let it through and the request is left active, because
    // only then will an answer come back through OnSetDone.
    if (Guarded(*Binding(), [this] { Binding()->Write(true, true); }) && Binding()->Request.Active)
        ++m_writes;
}

void TSMTPControlForm::ReadAfterWrites()
{
    // With writes pending, the read waits for OnSetDone, so it shows the values after those writes
    // rather than before them.
    if (m_writes > 0)
        m_readAfterWrites = true;
    else
        Guarded(*Binding(), [this] { Binding()->Read(); });
}

void TSMTPControlForm::Btn_RefreshClick()
{
    Guarded(*Binding(), [this] { Binding()->Read(); });
}

void TSMTPControlForm::Btn_SetClick()
{
    // The source address and the port must both have text; otherwise nothing is written or read.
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
                                  QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok) {
            // exec blocks here until the progress window closes itself on its 21st one-second
            // tick. The write's answer arrives through OnSetDone, either meanwhile or later.
            TProgressForm progress(this);
            WriteSettings(); // sends the mail
            progress.setWindowTitle(QStringLiteral("Send the mail Progress"));
            progress.LB_Prompt->setText(QStringLiteral("Send the mail is doing..."));
            progress.exec();
        }
    } else if (CB_SendTest->currentIndex() == 1) { // "noAction"
        // For "noAction" the send-test entry stays out of the request while leave lives, so the
        // write carries only the other six settings. The entry returns at the closing brace.
        const LeaveOut leave(Binding()->Request.Variables, {SendTestVar});
        WriteSettings();
    }
    // Reached after a confirmed send, a cancelled confirmation, "noAction" or any other send-test
    // choice, so the inputs are read again in every case that passed the checks.
    ReadAfterWrites();
}

} // namespace qsr
