#pragma once

#include "switches/SwitchEntry.h"

#include <QAbstractTableModel>
#include <QSet>
#include <vector>

namespace qsr {

// The saved switches as a table: name, address, port, version, user,
// security, last test (with its time), sysName and sysDescr. Qt::UserRole
// gives what a column sorts by (numbers for the port, times for the test).
class SwitchTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Address, Port, Version, User, Security, LastTest, SysName, SysDescr, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<SwitchEntry> &Entries() const { return m_entries; }
    const SwitchEntry &At(int row) const { return m_entries[size_t(row)]; }
    void SetEntries(std::vector<SwitchEntry> entries);
    // Adds a switch under a name no other has (see UniqueName); its row.
    int Add(SwitchEntry entry);
    void Replace(int row, SwitchEntry entry);
    void Remove(int row);
    // The row of the switch with this id; -1 for none.
    int RowOf(const QString &id) const;

    // The names of the other switches than the one in row (-1: of all).
    QStringList NamesBesides(int row) const;
    // wanted when no switch has it, else wanted with " (2)", " (3)" ...
    QString UniqueName(const QString &wanted) const;
    // A copy of row's switch with an id and a name of its own and no test.
    SwitchEntry DuplicateOf(int row) const;

    // Marks a switch as being tested ("Testing..." in its last-test column).
    void SetTesting(const QString &id, bool testing);

private:
    void RowChanged(int row);

    std::vector<SwitchEntry> m_entries;
    QSet<QString> m_testing;
};

} // namespace qsr
