#include "binding/ProgramMessage.h"

#include "snmp/SessionParameters.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace qsr {

namespace {

QString programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

bool ConfirmDelete(QWidget *owner, const QString &what)
{
    QMessageBox box(QMessageBox::Question, programName(), QLatin1String(DeleteQuestion),
                    QMessageBox::Ok | QMessageBox::Cancel, owner ? owner->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("%1 on the switch %2").arg(what, SessionDevice.Address));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void ShowProgramMessage(QWidget *owner, const QString &text)
{
    const QString caption = programName();
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner ? owner->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowWarning(QWidget *owner, const QString &text)
{
    QMessageBox::warning(owner, QStringLiteral("Warning"), text, QMessageBox::Ok);
}

} // namespace qsr
