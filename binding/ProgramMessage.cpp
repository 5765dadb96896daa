/*
 * Shows two kinds of modal box: a plain-text one captioned with the running program's file name
 * and owned by the owner's top-level window, and a standard warning.
 */
#include "binding/ProgramMessage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace qsr {

void ShowProgramMessage(QWidget *owner, const QString &text)
{
    const QString caption = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner ? owner->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowWarning(QWidget *owner, const QString &text)
{
    QMessageBox::warning(owner, QStringLiteral("Warning"), text, QMessageBox::Ok);
}

} // namespace qsr
