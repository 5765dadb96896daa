#include "app/HelpViewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qsr {

namespace {
constexpr QSize ViewerSize{760, 560};
}

HelpViewer::HelpViewer(QWidget *owner, const QUrl &contents) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(ViewerSize);
    if (owner)
        move(owner->geometry().center() - rect().center());

    // The window is named after the page it shows.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(m_browser->documentTitle()); });
    if (QFileInfo::exists(contents.toLocalFile()))
        m_browser->setSource(contents);
    else
        m_browser->setPlainText(QStringLiteral("The help file %1 is missing.").arg(contents.toLocalFile()));
}

} // namespace qsr
