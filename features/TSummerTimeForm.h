#pragma once

#include "features/TDedicatedForm.h"

#include <vector>

namespace qsr {

class TSNMPEditorPanel;
struct RecordLayout;

// "Summer Time": an editor page whose start and end rows show their records
// field by field, only the pair of the selected mode. Reads and writes go in
// two steps: the mode first, then the values it uses.
class TSummerTimeForm : public TDedicatedForm {
    Q_OBJECT
public:
    enum Setting { StatusVar, OffsetVar, RepeatStartVar, RepeatEndVar, AnnualStartVar, AnnualEndVar };
    static constexpr int EditorWidth = 240;

    explicit TSummerTimeForm(QWidget *owner);

    TSNMPEditorPanel *Page;

    // The controls of a record row's fields, in the order they are shown.
    const std::vector<QWidget *> &Fields(int var) const;

    void RefreshClick();
    void SetClick();
    // Shows the start and end rows of the mode the status row shows.
    void ArrangeMode();

    // How a record field's control is narrowed and moved right within its column.
    struct Inset {
        int left;
        int cut;
    };

private:
    void MakeRecordRow(int var, const RecordLayout &layout, const Inset *insets);
    // Makes exactly these entries valid, every other one invalid.
    void OnlyValid(std::vector<int> valid);
    // The start and end entries of the mode the status row shows.
    std::vector<int> ModePair() const;
    // Runs the page's Set when a checked row is left to send.
    void SetPage();

    std::vector<std::vector<QWidget *>> m_fields; // per entry; empty for plain rows
};

} // namespace qsr
