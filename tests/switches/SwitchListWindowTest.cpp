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
#include <gtest/gtest.h>

using namespace qsr;

// The list over a store it cannot read asks whether to start a new one: "No"
// ends the program and leaves the file alone; "Yes" sets the file aside
// before anything is saved.
TEST(SwitchListWindowTest, AStoreItCannotReadIsSetAsideOnlyWhenTheUserSaysSo)
{
    const QByteArray broken = "{\"format\": 1, \"switches\": [{\"name\": \"half";
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer);
        test::TempDir dir;
        const QString file = dir.write(QStringLiteral("switches.json"), broken);
        const SwitchStore store(dir.path());
        const ConsoleLauncher launcher(store, QStringLiteral("/nonexistent/console"), dir.path());
        SwitchListWindow window(store, launcher, {});
        QString question;
        test::WhenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_TRUE(box);
            question = box->text();
            box->button(answer)->click();
        });

        EXPECT_EQ(window.LoadStore(), answer == QMessageBox::Yes);

        EXPECT_TRUE(question.contains(store.FilePath()) && question.contains(QLatin1String("not JSON")))
            << question.toStdString();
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
            EXPECT_EQ(window.Model().rowCount(), 0);
        }
    }
}
