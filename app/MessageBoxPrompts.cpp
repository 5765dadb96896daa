/*
 * Implements UserPrompts with one modal QMessageBox per call, built on the stack and parented to
 * the application's active window. Messages and errors take the application name as their caption.
 * Each method waits in the box's own event loop and reduces the button pressed to its result.
 */
#include "app/MessageBoxPrompts.h"

#include <QApplication>
#include <QMessageBox>

namespace qsr {

namespace {

// exec blocks in a local event loop until a button ends the box.
QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    // With NoButton, QMessageBox picks the default button itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // For standard buttons, exec returns the StandardButton value of the one pressed.
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void MessageBoxPrompts::ShowMessage(const QString &text)
{
    ask(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
}

bool MessageBoxPrompts::AskYesNo(const QString &caption, const QString &question)
{
    // Any result other than Yes gives false.
    return ask(QMessageBox::Question, caption, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MessageBoxPrompts::AskOkCancel(const QString &caption, const QString &question, DefaultButton defaultButton)
{
    // Choosing Cancel as the default means Enter alone answers no.
    return ask(QMessageBox::Question, caption, question, QMessageBox::Ok | QMessageBox::Cancel,
               defaultButton == DefaultButton::Cancel ? QMessageBox::Cancel : QMessageBox::Ok) == QMessageBox::Ok;
}

void MessageBoxPrompts::ShowError(const QString &text)
{
    ask(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
}

} // namespace qsr
