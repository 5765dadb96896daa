/*
 * Keeps the switches in a vector in row order, plus a set of ids currently under test. data()
 * derives display, tooltip, alignment and sort values from each entry. Every edit of the vector is
 * wrapped in Qt's reset, insert or remove notifications, or followed by a dataChanged for the
 * whole row, so attached views and proxies stay in step. Test state is keyed by id rather than
 * row, so inserting or removing rows does not move it to another switch.
 */
#include "switches/SwitchTableModel.h"

#include <QLocale>

namespace qsr {

namespace {

// An invalid time means the switch was never tested. On success, a non-empty message is shown as a
// warning.
QString testText(const TestRecord &test)
{
    if (!test.time.isValid())
        return QStringLiteral("not tested");
    const QString when = QLocale().toString(test.time.toLocalTime(), QLocale::ShortFormat);
    if (!test.ok)
        return QStringLiteral("Failed, %1: %2").arg(when, test.message);
    return test.message.isEmpty() ? QStringLiteral("Ok, %1").arg(when) : QStringLiteral("Ok with a warning, %1").arg(when);
}

} // namespace

int SwitchTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int SwitchTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SwitchTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SwitchEntry &e = At(index.row());
    const SwitchCredentials &c = e.credentials;
    const bool testing = m_testing.contains(e.id);
    if (role == Qt::ToolTipRole)
        return index.column() == LastTest && !testing ? e.lastTest.message : data(index, Qt::DisplayRole);
    if (role == Qt::TextAlignmentRole && index.column() == Port)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // Sorting uses the number for the port and the time for the last test, so order is numeric and
    // chronological. Other columns use lowercased text, so sorting ignores case.
    if (role == SortRole) {
        switch (index.column()) {
        case Port: return int(c.port);
        case LastTest: return e.lastTest.time;
        default: return data(index, Qt::DisplayRole).toString().toLower();
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Name: return e.name;
    case Address: return e.address;
    case Port: return int(c.port);
    case Version: return NameOfCode(SnmpVersions(), c.version);
    // The user column stays empty for community-based versions.
    case User: return c.IsSnmpV3() ? c.securityName : QString();
    case Security: return c.SecurityText();
    case LastTest: return testing ? QStringLiteral("Testing...") : testText(e.lastTest);
    case SysName: return e.lastTest.sysName;
    case SysDescr: return e.lastTest.sysDescr;
    default: return {};
    }
}

QVariant SwitchTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The order of the captions must follow the Column enum.
    static const char *const captions[ColumnCount] = {"Name",     "Address",   "Port",    "Version", "User",
                                                      "Security", "Last test", "sysName", "sysDescr"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QLatin1String(captions[section]);
}

void SwitchTableModel::SetEntries(std::vector<SwitchEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int SwitchTableModel::Add(SwitchEntry entry)
{
    // The name is made unique before insertion. For example, adding "Core" while "core" exists
    // stores "Core (2)".
    entry.name = UniqueName(entry.name);
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_entries.push_back(std::move(entry));
    endInsertRows();
    return row;
}

void SwitchTableModel::Replace(int row, SwitchEntry entry)
{
    // Replace does not change the row count, so one dataChanged is enough. The name is not made
    // unique here.
    m_entries[size_t(row)] = std::move(entry);
    RowChanged(row);
}

void SwitchTableModel::Remove(int row)
{
    beginRemoveRows({}, row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
}

int SwitchTableModel::RowOf(const QString &id) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].id == id)
            return int(i);
    return -1;
}

QStringList SwitchTableModel::NamesBesides(int row) const
{
    QStringList names;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (int(i) != row)
            names << m_entries[i].name;
    return names;
}

QString SwitchTableModel::UniqueName(const QString &wanted) const
{
    const QStringList names = NamesBesides(-1);
    QString name = wanted;
    // The comparison ignores case. With "Edge" and "edge (2)" present, wanting "EDGE" tries "EDGE
    // (2)", which also matches, and returns "EDGE (3)".
    for (int n = 2; names.contains(name, Qt::CaseInsensitive); ++n)
        name = QStringLiteral("%1 (%2)").arg(wanted).arg(n);
    return name;
}

SwitchEntry SwitchTableModel::DuplicateOf(int row) const
{
    SwitchEntry copy = At(row);
    copy.id = SwitchEntry::NewId();
    // The suffix is added before the uniqueness check, so a second copy of "A" becomes "A (copy)
    // (2)".
    copy.name = UniqueName(copy.name + QStringLiteral(" (copy)"));
    copy.lastTest = {};
    return copy;
}

void SwitchTableModel::SetTesting(const QString &id, bool testing)
{
    if (testing)
        m_testing.insert(id);
    else
        m_testing.remove(id);
    // An id with no row still changes the set, but no signal is emitted.
    if (const int row = RowOf(id); row >= 0)
        RowChanged(row);
}

void SwitchTableModel::RowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

} // namespace qsr
