#pragma once

#include "snmp/SnmpCodes.h"
#include "snmp/VariableDefinition.h"

#include <QString>
#include <memory>
#include <vector>

namespace qsr {

class KxOptionList;

// Owned copy of one definition with its current value text and instance name.
struct VarEntry {
    QString oid;
    QString label;
    uint32_t syntax = 0;
    uint32_t access = 0;
    const KxOptionList *options = nullptr;
    QString receiveConversion; // null when absent
    QString sendConversion;
    QString spare;
    QString value;       // text form of the syntax, "(NULL)" or "(NOTDONE)"
    QString currentName; // full instance OID last used or received
    // The switch has no such object: the last get of this single value was
    // answered with noSuchObject or noSuchInstance (noSuchName in SNMPv1).
    bool absent = false;
};

// The list of entries a request exchanges with the switch.
class DiDARUVarList {
public:
    QString IndexSuffix;
    int KeyCount = 0;
    uint8_t Kind = SVT_SV;
    QString Name;

    DiDARUVarList() = default;
    DiDARUVarList(const VariableDefinition *table, uint8_t kind, int keyCount);
    DiDARUVarList(const DiDARUVarList &other);
    DiDARUVarList &operator=(const DiDARUVarList &other);
    DiDARUVarList(DiDARUVarList &&) = default;
    DiDARUVarList &operator=(DiDARUVarList &&) = default;

    void Clear();
    void AddDefinitions(const VariableDefinition *table);
    void AppendIndexSuffix(const QString &suffix);
    // Copies kind, key count, name and deep copies of the entries; keeps IndexSuffix.
    void Assign(const DiDARUVarList &other);

    int Count() const { return int(m_entries.size()); }
    VarEntry &EntryAt(int i) { return *m_entries[size_t(i)]; }
    const VarEntry &EntryAt(int i) const { return *m_entries[size_t(i)]; }

    bool IsTable() const { return IsTableKind(Kind); }
    bool IsImpliedIndex(int i) const;
    bool IsReadable(int i) const;
    bool IsWritable(int i) const;
    bool IsShownColumn(int i) const;
    int ShownColumnCount() const;
    bool IsHiddenColumn(int i) const;
    int HiddenColumnCount() const;
    // Entries the switch does not have (VarEntry::absent).
    int AbsentCount() const;
    void ClearAbsent();
    // OID, or OID "." IndexSuffix when a suffix is set.
    QString ColumnName(int i) const;

private:
    std::vector<std::unique_ptr<VarEntry>> m_entries;
};

} // namespace qsr
