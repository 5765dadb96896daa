/*
 * Holds a plain text memo filling the frame edge to edge, at least Height pixels tall, and starts
 * at that height.
 */
#include "configwin/TMsgPanel.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qsr {

TMsgPanel::TMsgPanel(QWidget *owner) : QFrame(owner)
{
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);
    setMinimumHeight(Height);
    resize(width(), Height);
}

} // namespace qsr
