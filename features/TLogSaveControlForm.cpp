#include "features/TLogSaveControlForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "catalog/tables/VariableTables.h"
#include "features/DedicatedWindows.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace qsr {

namespace {

const DedicatedWindowRegistration<TLogSaveControlForm> registration("TLogSaveControlForm");

constexpr int TimeInterval = 0; // the method whose period is set

} // namespace

TLogSaveControlForm::TLogSaveControlForm(QWidget *owner) : TDedicatedForm(owner, "LogSaveControlForm", {434, 136})
{
    setWindowTitle(QStringLiteral("Log Save Control"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *fields = new QFormLayout;
    cbxLogSaveMethod = new QComboBox(this);
    cbxLogSaveMethod->setObjectName(QStringLiteral("cbxLogSaveMethod"));
    EdLogSavetimeInterval = new QLineEdit(this);
    EdLogSavetimeInterval->setObjectName(QStringLiteral("EdLogSavetimeInterval"));
    fields->addRow(NewCaption(QStringLiteral("Log Save Method")), cbxLogSaveMethod);
    fields->addRow(NewCaption(QStringLiteral("Log SaveTime\nInterval")), EdLogSavetimeInterval);
    top->addLayout(fields, 1);
    auto *column = new QVBoxLayout;
    btnRefresh = AddButton(column, "btnRefresh", QStringLiteral("Refresh"));
    btnSet = AddButton(column, "btnSet", QStringLiteral("Set"));
    column->addStretch();
    top->addLayout(column);
    layout->addLayout(top, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel, 1);
    layout->addWidget(StatusBar1);

    m_binding = AddBinding(tables::LogSaveControlVars, SVT_SV, StatusPanel);
    m_binding->BindCombo(MethodVar, cbxLogSaveMethod);
    m_binding->BindFormatted(IntervalVar, QStringLiteral("%i{n1x65535l5a}"), {EdLogSavetimeInterval});
    m_binding->RequestMode = DiDARURequest2Controls::rmBlocking;

    connect(btnRefresh, &QPushButton::clicked, this, &TLogSaveControlForm::btnRefreshClick);
    connect(btnSet, &QPushButton::clicked, this, &TLogSaveControlForm::btnSetClick);
    connect(cbxLogSaveMethod, &QComboBox::currentIndexChanged, this, &TLogSaveControlForm::cbxLogSaveMethodChange);

    Guarded(*m_binding, [this] { m_binding->Read(); });
    cbxLogSaveMethodChange();
}

void TLogSaveControlForm::cbxLogSaveMethodChange()
{
    EdLogSavetimeInterval->setEnabled(cbxLogSaveMethod->currentIndex() == TimeInterval);
}

void TLogSaveControlForm::btnRefreshClick()
{
    if (m_binding->Busy())
        return;
    Guarded(*m_binding, [this] { m_binding->Read(); });
    cbxLogSaveMethodChange();
}

void TLogSaveControlForm::btnSetClick()
{
    if (m_binding->Busy())
        return;
    const auto refuse = [this](const QString &text, QWidget *control) {
        ShowProgramMessage(this, text);
        control->setFocus();
    };
    const int method = cbxLogSaveMethod->currentIndex();
    if (method < 0) {
        refuse(QStringLiteral("You should choose Log Save Method."), cbxLogSaveMethod);
        return;
    }
    if (method == TimeInterval && EdLogSavetimeInterval->text().isEmpty()) {
        refuse(QStringLiteral("You should fill in Log Savetime Interval."), EdLogSavetimeInterval);
        return;
    }
    const auto write = [this] { Guarded(*m_binding, [this] { m_binding->Write(true, true); }); };
    if (method == TimeInterval) {
        write();
    } else {
        const LeaveOut leave(m_binding->Request.Variables, {IntervalVar});
        write();
    }
}

} // namespace qsr
