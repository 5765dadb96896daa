/*
 * Shows the state of a switch test in one row: a text label, an endless bar and a Cancel button.
 * ShowBusy shows the bar and the button, ShowOutcome and ShowText hide them again, and a click on
 * the button is passed on as CancelRequested. Busy is read from whether the bar is shown.
 */
#include "switches/ProbeStatus.h"

#include "switches/SwitchProbe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace qsr {

ProbeStatus::ProbeStatus(QWidget *parent)
    : QWidget(parent), m_text(new QLabel(this)), m_busy(new QProgressBar(this)),
      m_cancel(new QPushButton(tr("Cancel test"), this))
{
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_busy->setRange(0, 0); // moves without an end
    m_busy->setMaximumWidth(120);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_text, 1);
    row->addWidget(m_busy);
    row->addWidget(m_cancel);
    // Hidden until ShowBusy; Busy() reads the bar's visibility.
    m_busy->hide();
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &ProbeStatus::CancelRequested);
}

void ProbeStatus::ShowBusy(const QString &what)
{
    m_text->setText(what);
    m_busy->show();
    m_cancel->show();
}

void ProbeStatus::ShowOutcome(const ProbeOutcome &outcome)
{
    // A failed test shows only the console's error text; a good answer shows the identity, with a
    // second line when FamilyWarning is not empty.
    if (!outcome.Answered()) {
        ShowText(tr("Test failed: %1").arg(outcome.message));
        return;
    }
    const SwitchIdentity &id = outcome.identity;
    QString text = tr("Answer: %1 (%2), sysObjectID %3, up %4.").arg(id.sysName, id.sysDescr, id.sysObjectID, id.sysUpTime);
    if (const QString warning = outcome.FamilyWarning(); !warning.isEmpty())
        text += QLatin1Char('\n') + tr("Warning: %1").arg(warning);
    ShowText(text);
}

void ProbeStatus::ShowText(const QString &text)
{
    // Focus is read before the button is hidden, so that a focused Cancel passes the focus on to
    // the next child rather than leaving it on a button that disappears.
    const bool hadFocus = m_cancel->hasFocus();
    m_text->setText(text);
    m_busy->hide();
    m_cancel->hide();
    if (hadFocus)
        focusNextChild();
}

bool ProbeStatus::Busy() const
{
    // isHidden rather than isVisible, so the answer is right even while the widget itself is not
    // on screen.
    return !m_busy->isHidden();
}

} // namespace qsr
