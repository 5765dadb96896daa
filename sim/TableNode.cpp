/*
 * Serves one conceptual table from a map of rows keyed by index OID. Each row is a vector of
 * optional cells by column position, and the columns are kept sorted by number. Key columns store
 * nothing: cell() decodes their values from the row index with the codec. get and next split an
 * instance name into a column position and an index, then read through cell(). checkWrite checks a
 * whole request before applyWrite changes any row, and applyWrite copies each touched row once
 * into m_undo so undoWrite can restore it. A RowStatus column, create-on-write, createRowsAs and
 * deleteRowWhen decide how writes make and drop rows.
 */
#include "sim/TableNode.h"

#include <net-snmp/library/snmp-tc.h>

#include <algorithm>

namespace qsr::sim {

TableNode::TableNode(Oid entry, QString name, IndexCodec codec)
    : MibNode(std::move(entry), std::move(name)), m_codec(std::move(codec))
{
}

void TableNode::addColumn(Column column)
{
    // A number already present is ignored, so the first definition of a column stays and rows keep
    // their cells.
    if (position(column.number) >= 0)
        return;
    // Columns stay sorted by number so position() can binary-search; the insertion point is also
    // the new cell's position in every row.
    const auto at = std::lower_bound(m_columns.begin(), m_columns.end(), column.number,
                                     [](const Column &c, oid n) { return c.number < n; });
    const size_t pos = size_t(at - m_columns.begin());
    m_columns.insert(at, std::move(column));
    // Existing rows get a cell at the same position so cells stay aligned with columns: nothing
    // for a key column, otherwise the cell newRow builds for that index at that position.
    for (auto &[index, row] : m_rows)
        row.insert(row.begin() + long(pos), m_columns[pos].key >= 0 ? std::nullopt : std::optional(newRow(index)[pos]));
    // Positions shift after an insert, so the RowStatus position is searched again; the last
    // writable RowStatus column wins, and -1 means none.
    m_rowStatus = -1;
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].info.writable && m_columns[i].info.syntax.isRowStatus())
            m_rowStatus = int(i);
}

int TableNode::position(oid number) const
{
    const auto at = std::lower_bound(m_columns.begin(), m_columns.end(), number,
                                     [](const Column &c, oid n) { return c.number < n; });
    // Example: columns numbered 2, 3, 5 give position 1 for 3, and -1 for 4 because lower_bound
    // stops at 5.
    return at != m_columns.end() && at->number == number ? int(at - m_columns.begin()) : -1;
}

const TableNode::Column *TableNode::column(oid number) const
{
    const int pos = position(number);
    return pos < 0 ? nullptr : &m_columns[size_t(pos)];
}

bool TableNode::removeColumn(oid number)
{
    const int pos = position(number);
    // Key columns are refused because their values form the row index.
    if (pos < 0 || m_columns[size_t(pos)].key >= 0)
        return false;
    // The column keeps its position and cells so rows stay aligned; only reading and writing it
    // stop.
    m_columns[size_t(pos)].info.readable = false;
    m_columns[size_t(pos)].info.writable = false;
    return true;
}

bool TableNode::setInitial(oid number, const SimValue &value)
{
    const int pos = position(number);
    if (pos < 0 || m_columns[size_t(pos)].key >= 0)
        return false;
    // Only rows built later by newRow use this value; existing cells are unchanged.
    m_columns[size_t(pos)].initial = value;
    return true;
}

TableNode::Row TableNode::newRow(const Oid &index) const
{
    Row row(m_columns.size());
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const Column &c = m_columns[i];
        // Key cells stay empty; other cells take the set initial value, or a default the syntax
        // derives from the column label and the row index.
        if (c.key < 0)
            row[i] = c.initial ? *c.initial : c.info.syntax.defaultValue(c.info.label, index);
    }
    // In a table with RowStatus, every new row starts active.
    if (m_rowStatus >= 0)
        row[size_t(m_rowStatus)] = SimValue::number(ASN_INTEGER, RS_ACTIVE);
    return row;
}

bool TableNode::addRow(const Oid &index)
{
    // cell() decodes the index for every key column, so an index the codec cannot decode is
    // refused, as is one already present.
    if (!m_codec.decode(index) || m_rows.count(index))
        return false;
    m_rows.emplace(index, newRow(index));
    return true;
}

void TableNode::appendRow(const Oid &index, Row cells)
{
    // Short rows are padded with holes and long ones are cut, so every row is as long as
    // m_columns.
    cells.resize(m_columns.size());
    // The end() hint makes in-order loading cheap; for an index already present, map emplace keeps
    // the old row.
    m_rows.emplace_hint(m_rows.end(), index, std::move(cells));
}

std::vector<Oid> TableNode::rowIndexes() const
{
    std::vector<Oid> result;
    for (const auto &[index, row] : m_rows)
        result.push_back(index);
    return result;
}

bool TableNode::removeCell(oid column, const Oid &index)
{
    const int pos = position(column);
    const auto row = m_rows.find(index);
    // Fails for an unknown column, a missing row, or a cell that is already a hole.
    if (pos < 0 || row == m_rows.end() || !row->second[size_t(pos)])
        return false;
    row->second[size_t(pos)].reset();
    return true;
}

std::optional<TableNode::Address> TableNode::address(const Oid &name) const
{
    // A name needs the entry OID, a column number and at least one index sub-identifier. Example:
    // for entry E, E.2.7 gives column 2's position and index 7.
    if (!startsWith(name, root()) || name.size() < root().size() + 2)
        return std::nullopt;
    const int pos = position(name[root().size()]);
    if (pos < 0)
        return std::nullopt;
    return Address{pos, Oid(name.begin() + long(root().size()) + 1, name.end())};
}

Oid TableNode::instanceName(size_t column, const Oid &index) const
{
    Oid name = root();
    name.push_back(m_columns[column].number);
    name.insert(name.end(), index.begin(), index.end());
    return name;
}

std::optional<SimValue> TableNode::cell(RowMap::const_iterator row, size_t column) const
{
    const Column &c = m_columns[column];
    // Key columns are not stored: the index is decoded again and the column's key slot is taken;
    // an undecodable index yields nothing.
    if (c.key < 0)
        return row->second[column];
    const std::optional<std::vector<SimValue>> keys = m_codec.decode(row->first);
    return keys ? std::optional((*keys)[size_t(c.key)]) : std::nullopt;
}

int TableNode::get(const Oid &name, SimValue &value) const
{
    // A name outside the table, or the bare entry OID, is no such object.
    if (!startsWith(name, root()) || name.size() <= root().size())
        return SNMP_NOSUCHOBJECT;
    const int column = position(name[root().size()]);
    // Unknown and removed columns are no such object.
    if (column < 0 || !m_columns[size_t(column)].info.readable)
        return SNMP_NOSUCHOBJECT;
    const auto row = m_rows.find(Oid(name.begin() + long(root().size()) + 1, name.end()));
    // A missing row, a hole, or a key that cannot be decoded gives no such instance.
    const std::optional<SimValue> v = row == m_rows.end() ? std::nullopt : cell(row, size_t(column));
    if (!v)
        return SNMP_NOSUCHINSTANCE;
    value = *v;
    return 0;
}

bool TableNode::firstCell(size_t column, RowMap::const_iterator row, Oid &found, SimValue &value) const
{
    // Holes are skipped, so the walk goes on to the next row in index order that has this column's
    // cell.
    for (; row != m_rows.end(); ++row) {
        if (const std::optional<SimValue> v = cell(row, column)) {
            found = instanceName(column, row->first);
            value = *v;
            return true;
        }
    }
    return false;
}

bool TableNode::faultyNext(const Address &at, Oid &found, SimValue &value) const
{
    const auto row = m_rows.find(at.index);
    const size_t column = size_t(at.column);
    // A fault applies only when the request names an existing readable cell; otherwise next()
    // answers as usual.
    if (row == m_rows.end() || !m_columns[column].info.readable || !cell(row, column))
        return false;
    // Repeat hands back the very instance asked for.
    if (m_fault == NextFault::Repeat) {
        found = instanceName(column, row->first);
        value = *cell(row, column);
        return true;
    }
    // Backwards gives the nearest earlier row with a cell in this column; with none, next() falls
    // back to the normal answer.
    for (auto before = row; before != m_rows.begin();) {
        --before;
        if (const std::optional<SimValue> v = cell(before, column)) {
            found = instanceName(column, before->first);
            value = *v;
            return true;
        }
    }
    return false;
}

bool TableNode::next(const Oid &name, bool inclusive, Oid &found, SimValue &value) const
{
    // A name before the table starts at the table's first instance, found inclusively from the
    // entry OID.
    if (name < root())
        return next(root(), true, found, value);
    // Any other name not under the entry lies past the table, so there is nothing next here.
    if (!startsWith(name, root()))
        return false;
    // Faults apply only to exclusive steps, not to inclusive searches.
    if (m_fault != NextFault::None && !inclusive)
        if (const std::optional<Address> at = address(name); at && faultyNext(*at, found, value))
            return true;
    // The bare entry OID gives wanted 0, so the search starts at the first readable column and its
    // first row.
    const bool atEntry = name.size() == root().size();
    const oid wanted = atEntry ? 0 : name[root().size()];
    const Oid rest(name.begin() + long(std::min(name.size(), root().size() + 1)), name.end());
    for (size_t c = 0; c < m_columns.size(); ++c) {
        // Columns go in number order; lower numbers and unreadable columns are passed over.
        if (m_columns[c].number < wanted || !m_columns[c].info.readable)
            continue;
        auto row = m_rows.begin();
        // Only the named column resumes from the index: after it, or at it when inclusive.
        // Example: after E.3.5 the search tries column 3 from the first index above 5, then the
        // next readable column from its first row.
        if (!atEntry && m_columns[c].number == wanted && !rest.empty())
            row = inclusive ? m_rows.lower_bound(rest) : m_rows.upper_bound(rest);
        if (firstCell(c, row, found, value))
            return true;
    }
    return false;
}

WriteCheck TableNode::checkWrite(const std::vector<WriteItem> &items) const
{
    // each item on its own
    for (size_t i = 0; i < items.size(); ++i) {
        // First pass checks each item alone, in order; the error carries the position of the first
        // failing item.
        const std::optional<Address> at = address(items[i].name);
        if (!at)
            return {SNMP_ERR_NOCREATION, i};
        const Column &c = m_columns[size_t(at->column)];
        if (!c.info.writable)
            return {SNMP_ERR_NOTWRITABLE, i};
        if (!m_codec.decode(at->index))
            return {SNMP_ERR_NOCREATION, i};
        if (const int status = c.info.syntax.checkWrite(*items[i].vb))
            return {status, i};
        // RowStatus does not let a manager write notReady, so that value is wrong.
        if (at->column == m_rowStatus && *items[i].vb->val.integer == RS_NOTREADY)
            return {SNMP_ERR_WRONGVALUE, i};
    }
    // the rows they touch
    for (size_t i = 0; i < items.size(); ++i) {
        // Every item passed the first loop, so address() cannot fail here.
        const Oid index = address(items[i].name)->index;
        const bool exists = m_rows.count(index) > 0;
        std::optional<long> status;
        size_t statusItem = i;
        // Finds a status write to the same row anywhere in the request; the last one wins and an
        // error is charged to it.
        for (size_t k = 0; k < items.size(); ++k) {
            const Address at = *address(items[k].name);
            if (at.index == index && at.column == m_rowStatus) {
                status = *items[k].vb->val.integer;
                statusItem = k;
            }
        }
        if (m_rowStatus >= 0) {
            // Creating a present row, or setting an absent one active or notInService, is
            // inconsistent; column writes to an absent row need a status write; destroying an
            // absent row passes.
            if (status && (*status == RS_CREATEANDGO || *status == RS_CREATEANDWAIT) && exists)
                return {SNMP_ERR_INCONSISTENTVALUE, statusItem};
            if (status && (*status == RS_ACTIVE || *status == RS_NOTINSERVICE) && !exists)
                return {SNMP_ERR_INCONSISTENTVALUE, statusItem};
            if (!status && !exists)
                return {SNMP_ERR_INCONSISTENTNAME, i};
        } else if (!exists && !m_createOnWrite) {
            return {SNMP_ERR_NOCREATION, i};
        }
    }
    return {};
}

void TableNode::applyWrite(const std::vector<WriteItem> &items)
{
    // Each touched row is copied once, before its first change, or noted as absent, so undoWrite
    // can restore the state before the request.
    m_undo.clear();
    for (const WriteItem &item : items) {
        const Address at = *address(item.name);
        if (std::none_of(m_undo.begin(), m_undo.end(), [&](const Undo &u) { return u.index == at.index; })) {
            const auto row = m_rows.find(at.index);
            m_undo.push_back({at.index, row == m_rows.end() ? std::nullopt : std::optional(row->second)});
        }
        const std::optional<SimValue> value = SimValue::fromVarbind(*item.vb);
        // Destroy and the two create values act on the whole row and store nothing else; active
        // and notInService fall through and are stored like any other cell.
        if (at.column == m_rowStatus) {
            switch (value->asNumber()) {
            case RS_DESTROY:
                m_rows.erase(at.index);
                continue;
            case RS_CREATEANDGO:
            case RS_CREATEANDWAIT:
                // try_emplace keeps an existing row; createAndGo stores active and createAndWait
                // stores notInService in place of the written value.
                m_rows.try_emplace(at.index, newRow(at.index)).first->second[size_t(m_rowStatus)] =
                    SimValue::number(ASN_INTEGER, value->asNumber() == RS_CREATEANDGO ? RS_ACTIVE : RS_NOTINSERVICE);
                continue;
            default:
                break;
            }
        }
        // Any other write creates a missing row from newRow before storing its cell.
        auto row = m_rows.find(at.index);
        if (row == m_rows.end())
            row = m_rows.emplace(at.index, newRow(at.index)).first;
        row->second[size_t(at.column)] = *value;
    }
    // In rows this request created, a created-as column holding the written value gets the held
    // one, with its ASN type kept. Example: with written 4 and held 1, a new row written 4 shows
    // 1.
    if (m_createdAs) {
        const int pos = position(m_createdAs->column);
        for (const Undo &u : m_undo) {
            const auto row = m_rows.find(u.index);
            if (!u.before && pos >= 0 && row != m_rows.end() && row->second[size_t(pos)] &&
                row->second[size_t(pos)]->asNumber() == m_createdAs->written)
                row->second[size_t(pos)] = SimValue::number(row->second[size_t(pos)]->type, m_createdAs->held);
        }
    }
    // Every touched row, old or new, whose delete-when column holds the delete value is dropped;
    // this runs after created-as, so it sees the held value.
    if (m_deleteWhen) {
        const int pos = position(m_deleteWhen->first);
        for (const Undo &u : m_undo) {
            const auto row = m_rows.find(u.index);
            if (pos >= 0 && row != m_rows.end() && row->second[size_t(pos)] &&
                row->second[size_t(pos)]->asNumber() == m_deleteWhen->second)
                m_rows.erase(row);
        }
    }
}

void TableNode::undoWrite()
{
    for (auto u = m_undo.rbegin(); u != m_undo.rend(); ++u) {
        // Rows present before the request get their copied cells back; rows it created are erased.
        if (u->before)
            m_rows[u->index] = *u->before;
        else
            m_rows.erase(u->index);
    }
    m_undo.clear();
}

bool TableNode::setValue(const Oid &name, const SimValue &value)
{
    const std::optional<Address> at = address(name);
    // Refuses key columns and values whose ASN type differs from the column syntax; the column's
    // access is not checked.
    if (!at || m_columns[size_t(at->column)].key >= 0 || value.type != m_columns[size_t(at->column)].info.syntax.asnType())
        return false;
    auto row = m_rows.find(at->index);
    if (row == m_rows.end()) {
        // A missing row is made only in tables with dynamic rows, and only for a decodable index.
        if (!hasDynamicRows() || !addRow(at->index))
            return false;
        row = m_rows.find(at->index);
    }
    row->second[size_t(at->column)] = value;
    return true;
}

void TableNode::visitWritable(const Visitor &visitor) const
{
    for (size_t c = 0; c < m_columns.size(); ++c) {
        // Visits stored cells of writable non-key columns, column by column and within a column in
        // index order, skipping holes.
        if (!m_columns[c].info.writable || m_columns[c].key >= 0)
            continue;
        for (auto row = m_rows.begin(); row != m_rows.end(); ++row)
            if (row->second[c])
                visitor(instanceName(c, row->first), *row->second[c]);
    }
}

} // namespace qsr::sim
