/*
 * A line edit with a label under it that shows what its check finds wrong. Every text change
 * reruns the check, but for an empty field the label stays hidden until the field has once lost
 * focus or Reveal was called; either sets m_revealed for good. A masked field gets a checkable
 * button that switches the echo mode between password and normal.
 */
#include "switches/CheckedField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace qsr {

CheckedField::CheckedField(Check check, bool masked, QWidget *parent)
    : QWidget(parent), m_check(std::move(check)), m_edit(new QLineEdit(this)), m_problem(new QLabel(this))
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_edit);
    if (masked) {
        m_edit->setEchoMode(QLineEdit::Password);
        m_show = new QToolButton(this);
        m_show->setText(tr("Show"));
        m_show->setCheckable(true);
        m_show->setToolTip(tr("Show the text"));
        connect(m_show, &QToolButton::toggled, this,
                [this](bool shown) { m_edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
        row->addWidget(m_show);
    }
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00020"));
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_problem->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addLayout(row);
    column->addWidget(m_problem);
    // Focus given to the widget goes on to the line edit, so a form label whose buddy is this
    // widget puts the cursor in the edit.
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        Recheck();
        emit Changed();
    });
}

QString CheckedField::Text() const
{
    return m_edit->text();
}

void CheckedField::SetText(const QString &text)
{
    m_edit->setText(text);
    Recheck();
}

QString CheckedField::Problem() const
{
    // A disabled field has no problem, so fields that the chosen settings leave unused never hold
    // a form back.
    return isEnabled() ? m_check(Text()) : QString();
}

bool CheckedField::Reveal()
{
    m_revealed = true;
    Recheck();
    return Problem().isEmpty();
}

void CheckedField::Recheck()
{
    const QString problem = Problem();
    // A problem shows when the field holds text, and for an empty field only once it is revealed;
    // the accessible description carries the same text so screen readers announce it.
    const bool shown = !problem.isEmpty() && (m_revealed || !Text().isEmpty());
    m_problem->setText(problem);
    m_problem->setVisible(shown);
    m_edit->setAccessibleDescription(shown ? problem : QString());
}

bool CheckedField::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first focus loss changes anything; later ones find m_revealed already set.
    if (watched == m_edit && event->type() == QEvent::FocusOut && !m_revealed) {
        m_revealed = true;
        Recheck();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qsr
