/*
 * A top-level help window owned by the given widget, holding a QTextBrowser that Open fills. It
 * deletes itself when closed and carries the contents as its own help topic. When an owner is
 * given, the window is centred on that owner and then fitted to the owner's screen. The window
 * title follows the loaded document's title.
 */
#include "app/HelpViewer.h"

#include "catalog/tables/FeatureCatalog.h"
#include "placement/ScreenFit.h"
#include "placement/WindowTopic.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qsr {

namespace {
constexpr QSize ViewerSize{760, 560};
}

HelpViewer::HelpViewer(QWidget *owner, const QUrl &page) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    // Closing frees the window, so anyone holding it must use a guarded pointer, as ConsoleHelp
    // does.
    setAttribute(Qt::WA_DeleteOnClose);
    WindowTopic::Set(this, QLatin1String(ContentsTopic));
    m_browser = new QTextBrowser(this);
    // Links outside the help go to the desktop, while relative links load inside the browser.
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(ViewerSize);
    if (owner) {
        // Over the owner's middle, but whole on its screen.
        QRect placed = rect();
        placed.moveCenter(owner->geometry().center());
        // The fit may shrink the rectangle as well as move it, hence both the resize and the move.
        placed = ScreenFit::Into(placed, ScreenFit::AvailableFor(owner, owner->frameGeometry()));
        resize(placed.size());
        move(placed.topLeft());
    }

    // The window is named after the page it shows.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(m_browser->documentTitle()); });
    // Open runs after the connection is made, so the first page also sets the title.
    Open(page);
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    // Only plain Escape closes; any other key goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void HelpViewer::Open(const QUrl &page)
{
    // A URL that is not a local file gives an empty path, which does not exist and takes the
    // missing branch.
    if (QFileInfo::exists(page.toLocalFile())) {
        m_browser->setSource(page);
    } else {
        m_browser->setPlainText(QStringLiteral("The help file %1 is missing.").arg(page.toLocalFile()));
        // Plain text gives no document title through sourceChanged, so the title is set here.
        setWindowTitle(QStringLiteral("Help"));
    }
}

} // namespace qsr
