#include "app/HelpViewer.h"

#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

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
    if (owner) {
        // Over the owner's middle, but whole on its screen.
        QRect placed = rect();
        placed.moveCenter(owner->geometry().center());
        if (const QScreen *screen = owner->screen()) {
            const QRect room = screen->availableGeometry();
            placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())));
            placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
        }
        move(placed.topLeft());
    }

    // The window is named after the page it shows.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(m_browser->documentTitle()); });
    if (QFileInfo::exists(contents.toLocalFile()))
        m_browser->setSource(contents);
    else
        m_browser->setPlainText(QStringLiteral("The help file %1 is missing.").arg(contents.toLocalFile()));
}

} // namespace qsr
