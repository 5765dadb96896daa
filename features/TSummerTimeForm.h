#pragma once

#include "features/SummerTimeRecords.h"
#include "features/TDedicatedForm.h"

#include <vector>

namespace qsr {

class TSNMPEditorPanel;

// "Summer Time": an editor page whose start and end rows show their records
// field by field, only the pair of the selected mode. Reads and writes go in
// two steps: the mode first, then the values it uses.
class TSummerTimeForm : public TDedicatedForm {
    Q_OBJECT
public:
    using enum SummerTimeRecords::Setting;
    static constexpr int EditorWidth = 240;

    explicit TSummerTimeForm(QWidget *owner);

    TSNMPEditorPanel *Page;

    // The controls of a record row's fields, in the order they are shown.
    const std::vector<QWidget *> &Fields(int var) const;

    void RefreshClick();
    void SetClick();
    // Shows the start and end rows of the mode the status row shows.
    void ArrangeMode();

private:
    void MakeRecordRow(int var);
    // The mode the status row shows.
    QString Mode() const;
    // Runs the page's Set when a checked row is left to send.
    void SetPage();

    std::vector<std::vector<QWidget *>> m_fields; // per entry; empty for plain rows
};

} // namespace qsr
