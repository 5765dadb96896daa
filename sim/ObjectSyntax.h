#pragma once

#include "sim/SimValue.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace qsr {
class KxOptionList;
struct RecordLayout;
}

namespace qsr::sim {

// What an object accepts and holds, derived from its syntax code, option
// list and the range a label may carry ("Max Age[600-4000]").
class ObjectSyntax {
public:
    ObjectSyntax() = default;
    // Fails for a syntax code the simulator cannot serve (check valid()).
    ObjectSyntax(uint32_t syntax, const KxOptionList *options, const QString &label);

    bool valid() const { return m_asnType != 0; }
    uint32_t code() const { return m_code; }
    u_char asnType() const { return m_asnType; }
    // True when the option list holds the RowStatus value "createAndGo".
    bool isRowStatus() const;

    // Value from a data text in the console's text form (option labels
    // accepted), or nothing when the text does not fit the syntax.
    std::optional<SimValue> parse(const QString &text) const;
    // A plausible value for an object without data: the first option, the
    // lower end of the label's range, the label as text, ...
    SimValue defaultValue(const QString &label, const Oid &index) const;
    // Narrows what a number object takes to a range; other objects take none.
    void setRange(int64_t min, int64_t max);
    // Makes an octet-string object a record of a fixed layout.
    void setRecord(const RecordLayout *record);

    // SNMP error status for a value written to the object.
    int checkWrite(const netsnmp_variable_list &vb) const;
    // True when a value of the object's type lies within its options, range
    // or record layout.
    bool accepts(const SimValue &value) const;

    // Loss-free text of a value for the state file, and back.
    static std::string rawText(const SimValue &value);
    std::optional<SimValue> fromRaw(const std::string &text) const;

private:
    uint32_t m_code = 0;
    u_char m_asnType = 0;
    const KxOptionList *m_options = nullptr;
    std::optional<std::pair<int64_t, int64_t>> m_range;
    const RecordLayout *m_record = nullptr;
    size_t m_minLength = 0;
    size_t m_maxLength = 65535;
};

} // namespace qsr::sim
