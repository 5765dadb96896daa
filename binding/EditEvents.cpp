#include "binding/EditEvents.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace qsr {

EditEvents &EditEvents::Of(QLineEdit *edit)
{
    if (auto *events = edit->findChild<EditEvents *>(QString(), Qt::FindDirectChildrenOnly))
        return *events;
    return *new EditEvents(edit);
}

EditEvents::EditEvents(QLineEdit *edit) : QObject(edit), m_edit(edit)
{
    connect(edit, &QLineEdit::textChanged, this, [this] { Call(OnChange); });
    edit->installEventFilter(this);
}

void EditEvents::Call(const EditHandler &handler)
{
    // A copy: the handler may replace itself.
    if (const EditHandler h = handler)
        h(m_edit);
}

bool EditEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving the window or opening a menu is not leaving the control.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            // Runs once the focus change is complete, so the handler may move the focus back.
            QTimer::singleShot(0, this, [this] { Call(OnExit); });
    }
    return false;
}

int ControlTag(const QObject *control)
{
    return control->property("tag").toInt();
}

void SetControlTag(QObject *control, int tag)
{
    control->setProperty("tag", tag);
}

} // namespace qsr
