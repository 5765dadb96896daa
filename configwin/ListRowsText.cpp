/*
 * Turns a tree widget's top-level rows into text. The constructor hangs the Copy and Export
 * actions on the list, as its context menu and its Ctrl+C shortcut. Both actions take their
 * captions and rows from ShownColumns, so they keep the screen order of the visible columns.
 * Export asks for a path and hands it to ExportCsv, which writes it through QSaveFile.
 */
#include "configwin/ListRowsText.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTreeWidget>

namespace qsr {

ListRowsText::ListRowsText(QTreeWidget *list, std::function<QString()> fileName)
    : QObject(list), m_list(list), m_fileName(std::move(fileName))
{
    auto *copy = new QAction(QStringLiteral("Copy"), list);
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C fires while the focus is in the list or any of its children, not elsewhere in the
    // window.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &ListRowsText::Copy);
    auto *exportCsv = new QAction(QStringLiteral("Export to CSV..."), list);
    connect(exportCsv, &QAction::triggered, this, &ListRowsText::Export);
    list->addActions({copy, exportCsv});
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
}

std::vector<int> ListRowsText::ShownColumns() const
{
    std::vector<int> columns;
    const QHeaderView *header = m_list->header();
    // Walking visual positions and mapping each to its logical column gives the order on screen: a
    // column dragged to the front comes first.
    for (int visual = 0; visual < header->count(); ++visual)
        if (const int column = header->logicalIndex(visual); !m_list->isColumnHidden(column))
            columns.push_back(column);
    return columns;
}

QStringList ListRowsText::Captions() const
{
    QStringList captions;
    for (int column : ShownColumns())
        captions << m_list->headerItem()->text(column);
    return captions;
}

TableText::Rows ListRowsText::Rows(bool selectedOnly) const
{
    const std::vector<int> columns = ShownColumns();
    TableText::Rows rows;
    // Only top-level items are read; child items never appear in the text.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_list->topLevelItem(i);
        if (selectedOnly && !item->isSelected())
            continue;
        QStringList texts;
        for (int column : columns)
            texts << item->text(column);
        rows << texts;
    }
    return rows;
}

void ListRowsText::Copy() const
{
    const TableText::Rows rows = Rows(true);
    // With nothing selected the clipboard keeps what it had.
    if (!rows.isEmpty())
        QGuiApplication::clipboard()->setText(TableText::TabSeparated(Captions(), rows));
}

bool ListRowsText::ExportCsv(const QString &path, QString *error, bool throughLink) const
{
    if (!throughLink && QFileInfo(path).isSymLink()) {
        *error = QStringLiteral("it is a symbolic link, not the file chosen");
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(TableText::Csv(Captions(), Rows(false)).toUtf8()) >= 0 &&
        file.commit())
        return true;
    *error = file.errorString();
    return false;
}

void ListRowsText::Export() const
{
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:*?\"<>|]"));
    // Characters not allowed in file names become underscores: a proposed name "a/b:c" gives
    // "a_b_c.csv".
    const QString name = m_fileName().replace(unfit, QStringLiteral("_")).trimmed();
    QWidget *window = m_list->window();
    const QString path = QFileDialog::getSaveFileName(window, QStringLiteral("Export to CSV"),
                                                      name + QStringLiteral(".csv"),
                                                      QStringLiteral("CSV files (*.csv)"));
    // A link shown in the dialog and chosen there is the user's choice; one
    // that takes the file's place afterwards is not.
    const bool chosenLink = QFileInfo(path).isSymLink();
    QString error;
    // An empty path means the dialog was cancelled, and nothing is written.
    if (!path.isEmpty() && !ExportCsv(path, &error, chosenLink))
        QMessageBox::warning(window, QStringLiteral("Export to CSV"),
                             QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), error));
}

} // namespace qsr
