#pragma once

#include "configwin/TableText.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTreeWidget;

namespace qsr {

// A list view's rows as text: the selected rows go to the clipboard (Ctrl+C,
// tab-separated) and the whole list into a CSV file ("Export to CSV..." in
// the list's context menu), the shown columns' captions first, in their order
// on the screen. Lives as long as its list.
class ListRowsText : public QObject {
    Q_OBJECT
public:
    // fileName gives the name the save dialog proposes, without ".csv".
    ListRowsText(QTreeWidget *list, std::function<QString()> fileName);

    // Puts the selected rows on the clipboard as tab-separated text.
    void Copy() const;
    // Asks for a file name and exports the list to it.
    void Export() const;
    // Writes the whole list as CSV (UTF-8) to path; false with a reason.
    // A symbolic link at path is refused unless throughLink: only a link the
    // user chose in the file dialog is written through to its target.
    bool ExportCsv(const QString &path, QString *error, bool throughLink = false) const;

    QStringList Captions() const;
    TableText::Rows Rows(bool selectedOnly) const;

private:
    std::vector<int> ShownColumns() const;

    QTreeWidget *m_list;
    std::function<QString()> m_fileName;
};

} // namespace qsr
