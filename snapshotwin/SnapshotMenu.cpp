/*
 * Adds a Snapshot menu to the main window, in a toolbar, and runs three flows. Save reads the
 * switch and writes a file. Compare loads one or two files, reading the switch for the second when
 * only one is chosen. Restore loads a file, reads the switch, and offers the chosen differences
 * for restore through a preview. Files are chosen through the SnapshotFileChooser given, of which
 * DialogFileChooser uses the standard dialogs, and errors go through UserPrompts. Each flow stops
 * quietly on a cancelled dialog, and after a message when a load or read fails.
 */
#include "snapshotwin/SnapshotMenu.h"

#include "snapshot/SnapshotFile.h"
#include "snapshot/SnapshotScope.h"
#include "snapshotwin/TRestorePreviewForm.h"
#include "snapshotwin/TSnapshotCompareForm.h"
#include "snapshotwin/TSnapshotReadForm.h"
#include "startup/UserPrompts.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace qsr {

namespace {

// Not .cfg: the device files are <address>.cfg, often in the same directory.
const QString Filter = QStringLiteral("Configuration snapshots (*.snapshot);;All files (*)");

// The switch as read now, or nothing after a message (or Cancel).
std::optional<Snapshot> readSwitch(QWidget *parent, UserPrompts &prompts)
{
    // An empty error, as after a cancel, shows no message.
    TSnapshotReadForm read(parent, SnapshotScope::Catalog(), QLatin1String(SnapshotMenu::Program));
    if (read.exec() == QDialog::Accepted)
        return read.Outcome().snapshot;
    if (!read.Outcome().error.isEmpty())
        prompts.ShowError(read.Outcome().error);
    return std::nullopt;
}

std::optional<Snapshot> loadFile(const QString &path, UserPrompts &prompts)
{
    const SnapshotFile::ReadResult read = SnapshotFile::Load(path, SnapshotScope::Catalog());
    if (!read.snapshot)
        prompts.ShowError(QStringLiteral("%1 is no snapshot this console can read: %2")
                              .arg(QFileInfo(path).fileName(), read.ErrorText()));
    return read.snapshot;
}

} // namespace

QString DialogFileChooser::SaveFile(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save Configuration Snapshot"), suggested, Filter);
}

QStringList DialogFileChooser::OpenFiles(QWidget *parent, const QString &caption, bool allowTwo)
{
    if (!allowTwo) {
        const QString file = QFileDialog::getOpenFileName(parent, caption, QString(), Filter);
        return file.isEmpty() ? QStringList() : QStringList{file};
    }
    // When more than two files are selected, only the first two are kept.
    return QFileDialog::getOpenFileNames(parent, caption, QString(), Filter).mid(0, 2);
}

SnapshotMenu::SnapshotMenu(QMainWindow *window, QString address, UserPrompts &prompts, SnapshotFileChooser &files)
    : QObject(window), m_window(window), m_bar(new QToolBar(window)), m_address(std::move(address)),
      m_prompts(prompts), m_files(files)
{
    m_bar->setObjectName(QStringLiteral("SnapshotBar"));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setContextMenuPolicy(Qt::PreventContextMenu);
    // The bar only carries the menu bar, so it cannot be hidden, moved or framed.
    m_bar->toggleViewAction()->setVisible(false);
    m_bar->layout()->setContentsMargins(0, 0, 0, 0);
    m_bar->setStyleSheet(QStringLiteral("QToolBar { border: 0; padding: 0; spacing: 0; }"));
    auto *menuBar = new QMenuBar(m_bar);
    // Non-native, so the menu stays inside the toolbar and is not moved to a platform's global
    // menu bar.
    menuBar->setNativeMenuBar(false);
    m_bar->addWidget(menuBar);
    window->addToolBar(Qt::TopToolBarArea, m_bar);
    // Alt+S opens it from the keyboard: the switch's menus above have no mnemonics.
    QMenu *menu = menuBar->addMenu(QStringLiteral("&Snapshot"));
    menu->menuAction()->setObjectName(QStringLiteral("SnapshotMenu"));
    const auto add = [&](const char *name, const char *caption, void (SnapshotMenu::*handler)()) {
        QAction *action = menu->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    add("SaveConfigurationSnapshot", "&Save Configuration Snapshot...", &SnapshotMenu::SaveConfigurationSnapshot);
    add("CompareWithSnapshot", "&Compare with Snapshot...", &SnapshotMenu::CompareWithSnapshot);
    add("RestoreFromSnapshot", "&Restore from Snapshot...", &SnapshotMenu::RestoreFromSnapshot);
}

QString SnapshotMenu::Caption(const char *title) const
{
    return QLatin1String(title) + QStringLiteral(" : ") + m_address;
}

void SnapshotMenu::SaveConfigurationSnapshot()
{
    // The switch address, a hyphen, then the local time as yyyyMMdd-HHmm.
    const QString suggested = QStringLiteral("%1-%2.snapshot")
                                  .arg(m_address, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")));
    // The path is chosen before the read, so a cancel costs no read.
    const QString path = m_files.SaveFile(m_window, suggested);
    if (path.isEmpty())
        return;
    const std::optional<Snapshot> snapshot = readSwitch(m_window, m_prompts);
    if (!snapshot)
        return;
    const QString error = SnapshotFile::Save(path, *snapshot, SnapshotScope::Catalog());
    if (!error.isEmpty()) {
        m_prompts.ShowError(error);
        return;
    }
    m_prompts.ShowMessage(QStringLiteral("Saved %1 objects in %2 rows to %3.")
                              .arg(snapshot->ObjectCount())
                              .arg(snapshot->RowCount())
                              .arg(QFileInfo(path).fileName()));
}

void SnapshotMenu::CompareWithSnapshot()
{
    const QStringList paths = m_files.OpenFiles(m_window, Caption("Compare with Snapshot"), true);
    if (paths.isEmpty())
        return;
    const std::optional<Snapshot> first = loadFile(paths[0], m_prompts);
    if (!first)
        return;
    // With one file chosen, the switch as read now is the second side.
    const std::optional<Snapshot> second =
        paths.size() > 1 ? loadFile(paths[1], m_prompts) : readSwitch(m_window, m_prompts);
    if (!second)
        return;
    TSnapshotCompareForm form(m_window, SnapshotScope::Catalog(), *first, QFileInfo(paths[0]).fileName(), *second,
                              paths.size() > 1 ? QFileInfo(paths[1]).fileName() : QStringLiteral("switch"));
    form.setWindowTitle(Caption("Compare with Snapshot"));
    form.exec();
}

void SnapshotMenu::RestoreFromSnapshot()
{
    const QStringList paths = m_files.OpenFiles(m_window, Caption("Restore from Snapshot"), false);
    if (paths.isEmpty())
        return;
    const std::optional<Snapshot> saved = loadFile(paths[0], m_prompts);
    if (!saved)
        return;
    const std::optional<Snapshot> now = readSwitch(m_window, m_prompts);
    if (!now)
        return;
    TSnapshotCompareForm form(m_window, SnapshotScope::Catalog(), *saved, QFileInfo(paths[0]).fileName(), *now,
                              QStringLiteral("switch"));
    form.setWindowTitle(Caption("Restore from Snapshot"));
    // The chosen differences go to a preview against the saved snapshot. After a restore, the
    // form's second side is replaced by the switch's state that the preview reports.
    form.OfferRestore([&](const std::vector<SnapshotDifference> &chosen) {
        TRestorePreviewForm preview(&form, SnapshotScope::Catalog(), *saved, chosen, QLatin1String(Program),
                                    [&](const Snapshot &after) { form.SetSecond(after); });
        preview.setWindowTitle(Caption("Restore from Snapshot"));
        preview.exec();
    });
    form.exec();
}

} // namespace qsr
