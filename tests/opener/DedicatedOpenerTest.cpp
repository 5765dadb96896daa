// The opener path of dedicated windows: the registry of window classes and
// the catalog row's owner, caption and modal showing.
#include "features/DedicatedWindows.h"
#include "opener/FeatureWindow.h"
#include "tests/support/GuiHelpers.h"

#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// A minimal dialog whose own title tells an Own caption apart from a Prefix caption built by the
// opener.
class TOpenerTestForm : public QDialog {
public:
    explicit TOpenerTestForm(QWidget *owner) : QDialog(owner) { setWindowTitle(QStringLiteral("Own Caption")); }
};

// Registered during static initialisation, so the class is known before any test runs.
const DedicatedWindowRegistration<TOpenerTestForm> registration("TOpenerTestForm");

// The four rows cover an owner of MainWindow with a prefix caption, an owner of Application with
// the window's own caption, a class never registered, and a modeless row.
constexpr CatalogEntry OwnedByMainWindow{.component = "Test1", .kind = EntryKind::Dedicated,
                                         .captionKind = CaptionKind::Prefix, .caption = "Test Window: ",
                                         .windowClass = "TOpenerTestForm", .owner = WindowOwner::MainWindow};
constexpr CatalogEntry OwnedByApplication{.component = "Test2", .kind = EntryKind::Dedicated,
                                          .captionKind = CaptionKind::Own, .windowClass = "TOpenerTestForm",
                                          .owner = WindowOwner::Application};
constexpr CatalogEntry Unregistered{.component = "Test3", .kind = EntryKind::Dedicated,
                                    .captionKind = CaptionKind::Own, .windowClass = "TNoSuchForm",
                                    .owner = WindowOwner::Application};
constexpr CatalogEntry Modeless{.component = "Test4", .kind = EntryKind::Dedicated, .captionKind = CaptionKind::Own,
                                .windowClass = "TOpenerTestForm", .owner = WindowOwner::Application,
                                .modeless = true};

TEST(DedicatedOpener, RegistryKnowsEachClassOnce)
{
    EXPECT_TRUE(DedicatedWindows::Has("TOpenerTestForm"));
    // A second registration under a name already taken is refused.
    EXPECT_FALSE(DedicatedWindows::Register("TOpenerTestForm", [](QWidget *) -> QDialog * { return nullptr; }));
    EXPECT_EQ(DedicatedWindows::Create("TNoSuchForm", nullptr), nullptr);
    const std::unique_ptr<QDialog> window(DedicatedWindows::Create("TOpenerTestForm", nullptr));
    EXPECT_NE(dynamic_cast<TOpenerTestForm *>(window.get()), nullptr);
}

// Dedicated rows open windows but are not built as catalog windows; Create gives the parent and
// caption the row asks for, and leaves the window hidden.
TEST(DedicatedOpener, RowsGiveOwnerAndCaption)
{
    QWidget mainWindow;
    const FeatureWindow opener(&mainWindow, QStringLiteral("10.90.90.90"));
    struct Case {
        const CatalogEntry &entry;
        QWidget *parent;
        const char *caption;
    };
    const Case cases[] = {
        {OwnedByMainWindow, &mainWindow, "Test Window: 10.90.90.90"},
        {OwnedByApplication, nullptr, "Own Caption"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry.component);
        EXPECT_TRUE(FeatureWindow::Opens(c.entry));
        EXPECT_FALSE(FeatureWindow::Builds(c.entry));
        const std::unique_ptr<QDialog> window(opener.Create(c.entry));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parentWidget(), c.parent);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_FALSE(window->isVisible());
    }
    // Neither an unknown class nor a modeless row is opened by this path: Opens is false and
    // Create gives null.
    for (const CatalogEntry *entry : {&Unregistered, &Modeless}) {
        EXPECT_FALSE(FeatureWindow::Opens(*entry)) << entry->component;
        EXPECT_EQ(opener.Create(*entry), nullptr) << entry->component;
    }
}

TEST(DedicatedOpener, OpenShowsModallyAndFreesOnClose)
{
    QWidget mainWindow;
    QPointer<QWidget> shown;
    bool modal = false;
    // The callback closes the window from inside its modal loop, so Open returns.
    test::WhenModal([&](QWidget *window) {
        shown = window;
        modal = window->isModal();
        window->close();
    });
    FeatureWindow(&mainWindow, QStringLiteral("10.90.90.90")).Open(OwnedByMainWindow);
    EXPECT_TRUE(modal);
    // The QPointer becoming null shows the window was deleted once closed, and no dialog is left
    // under the main window.
    EXPECT_TRUE(shown.isNull()); // freed once closed
    EXPECT_TRUE(mainWindow.findChildren<QDialog *>().isEmpty());
}

} // namespace
