/*
 * Drives SwitchListWindow over a real SwitchStore in a temporary directory. LoadStore returns
 * whether a list could be shown. When the file is unreadable, LoadStore first asks a question in a
 * modal box, which test::WhenModal answers from a callback, so the callback must be registered
 * before LoadStore runs. The status bar carries the empty-list hint, which follows the model's row
 * count as switches are added and removed.
 */
#include "switches/ConsoleLauncher.h"
#include "switches/SwitchListWindow.h"
#include "switches/SwitchStore.h"
#include "switches/SwitchTableModel.h"
#include "tests/support/GuiHelpers.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QMessageBox>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace qsr;

// The list over a store it cannot read asks whether to start a new one: "No"
// ends the program and leaves the file alone; "Yes" sets the file aside
// before anything is saved.
TEST(SwitchListWindowTest, AStoreItCannotReadIsSetAsideOnlyWhenTheUserSaysSo)
{
    // A document cut off inside a string, which the store reports as not JSON.
    const QByteArray broken = "{\"format\": 1, \"switches\": [{\"name\": \"half";
    // Each answer gets a fresh directory, store and window, so the Yes round never sees a file
    // left by the No round.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer);
        test::TempDir dir;
        const QString file = dir.write(QStringLiteral("switches.json"), broken);
        const SwitchStore store(dir.path());
        // The console path does not exist. The console is never started here; the launcher is only
        // needed to build the window.
        const ConsoleLauncher launcher(store, QStringLiteral("/nonexistent/console"), dir.path());
        SwitchListWindow window(store, launcher, {});
        QString question;
        // Registered before LoadStore because the question box blocks inside it. The callback
        // keeps the question text and clicks this round's answer.
        test::WhenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_TRUE(box);
            question = box->text();
            box->button(answer)->click();
        });

        // LoadStore returns true only when the user agreed to set the file aside.
        EXPECT_EQ(window.LoadStore(), answer == QMessageBox::Yes);

        EXPECT_TRUE(question.contains(store.FilePath()) && question.contains(QLatin1String("not JSON")))
            << question.toStdString();
        // The set-aside copy is named after the store file with an unreadable- suffix, and the
        // wildcard matches whatever follows it.
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("switches.json.unreadable-*")});
        if (answer == QMessageBox::No) {
            EXPECT_TRUE(aside.isEmpty());
            QFile kept(file);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), broken);
        } else {
            ASSERT_EQ(aside.size(), 1);
            QFile kept(QDir(dir.path()).filePath(aside[0]));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), broken);
            // After Yes, the window starts empty rather than showing anything half read from the
            // broken file.
            EXPECT_EQ(window.Model().rowCount(), 0);
        }
    }
}

// The hint for an empty list stands while the list is empty, and only then.
TEST(SwitchListWindowTest, TheEmptyListHintGoesWithTheFirstSwitch)
{
    test::TempDir dir;
    const SwitchStore store(dir.path());
    const ConsoleLauncher launcher(store, QStringLiteral("/nonexistent/console"), dir.path());
    SwitchListWindow window(store, launcher, {});
    // A missing store file loads as an empty list, so the hint shows from the start.
    ASSERT_TRUE(window.LoadStore());
    EXPECT_EQ(window.statusBar()->currentMessage(), SwitchListWindow::EmptyHint());

    SwitchEntry entry;
    entry.id = SwitchEntry::NewId();
    entry.name = QStringLiteral("found");
    entry.address = QStringLiteral("127.0.0.2");
    // Adding through the model alone, without the store, clears the hint, so the window must
    // follow the model's rows.
    window.Model().Add(entry);
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());

    window.Model().Remove(0);
    EXPECT_EQ(window.statusBar()->currentMessage(), SwitchListWindow::EmptyHint());
}
