#pragma once

#include "sim/IndexCodec.h"
#include "sim/MibNode.h"

#include <map>
#include <optional>

namespace qsr::sim {

// A conceptual table: columns under one entry OID, rows kept sorted by their
// index, cells that may be absent (holes). Rows come and go through a
// RowStatus column, or, in tables without one that allow it, by writing a
// new row and by writing a status column to its "delete" value.
class TableNode : public MibNode {
public:
    enum class NextFault { None, Repeat, Backwards };

    struct Column {
        oid number = 0;
        ObjectInfo info;
        int key = -1;                    // position among the index columns, or -1
        std::optional<SimValue> initial; // value of new rows; derived when absent
    };
    using Row = std::vector<std::optional<SimValue>>; // by column position

    TableNode(Oid entry, QString name, IndexCodec codec);

    const IndexCodec &codec() const { return m_codec; }
    // Adds a column; a number that is already present is left as it is.
    void addColumn(Column column);
    const Column *column(oid number) const;
    // The column is served no more: neither read nor written (false for an
    // unknown column or a key).
    bool removeColumn(oid number);
    // Sets the value of new rows for a column (false for an unknown column).
    bool setInitial(oid number, const SimValue &value);
    void allowCreateOnWrite(bool allow) { m_createOnWrite = allow; }
    void deleteRowWhen(oid column, int64_t value) { m_deleteWhen = std::pair(column, value); }
    // A row made by writing `written` to the column holds `held` there instead.
    void createRowsAs(oid column, int64_t written, int64_t held) { m_createdAs = CreatedAs{column, written, held}; }
    void setNextFault(NextFault fault) { m_fault = fault; }
    void refuseBulk() { m_refusesBulk = true; }
    bool refusesBulk() const override { return m_refusesBulk; }
    // True when rows can be created or destroyed by requests.
    bool hasDynamicRows() const { return m_rowStatus >= 0 || m_createOnWrite; }

    // Adds a row with the initial values; false for a malformed or present index.
    bool addRow(const Oid &index);
    // Appends a row with given cells; rows must come in index order (fast bulk load).
    void appendRow(const Oid &index, Row cells);
    // Removes a row; false when there is none.
    bool removeRow(const Oid &index) { return m_rows.erase(index) > 0; }
    // Removes one cell of a row (a hole); false when there is no such cell.
    bool removeCell(oid column, const Oid &index);
    void clearRows() { m_rows.clear(); }
    std::vector<Oid> rowIndexes() const;
    size_t columnCount() const { return m_columns.size(); }
    // Column position of a column number, or -1.
    int position(oid number) const;

    int get(const Oid &name, SimValue &value) const override;
    bool next(const Oid &name, bool inclusive, Oid &found, SimValue &value) const override;
    WriteCheck checkWrite(const std::vector<WriteItem> &items) const override;
    void applyWrite(const std::vector<WriteItem> &items) override;
    void undoWrite() override;
    // Creates the row when the table has dynamic rows and it is missing.
    bool setValue(const Oid &name, const SimValue &value) override;
    void visitWritable(const Visitor &visitor) const override;

protected:
    void dropUndo() override { m_undo.clear(); }

private:
    using RowMap = std::map<Oid, Row>;
    struct Address {
        int column = -1; // position
        Oid index;
    };
    struct Undo {
        Oid index;
        std::optional<Row> before;
    };

    std::optional<Address> address(const Oid &name) const;
    std::optional<SimValue> cell(RowMap::const_iterator row, size_t column) const;
    Row newRow(const Oid &index) const;
    // First present cell of a column at or after row.
    bool firstCell(size_t column, RowMap::const_iterator row, Oid &found, SimValue &value) const;
    bool faultyNext(const Address &at, Oid &found, SimValue &value) const;
    Oid instanceName(size_t column, const Oid &index) const;

    IndexCodec m_codec;
    std::vector<Column> m_columns; // by number
    RowMap m_rows;
    int m_rowStatus = -1; // column position
    bool m_createOnWrite = false;
    std::optional<std::pair<oid, int64_t>> m_deleteWhen;
    struct CreatedAs {
        oid column;
        int64_t written, held;
    };
    std::optional<CreatedAs> m_createdAs;
    NextFault m_fault = NextFault::None;
    bool m_refusesBulk = false;
    std::vector<Undo> m_undo;
};

} // namespace qsr::sim
