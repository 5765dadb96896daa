#pragma once

#include "configwin/TSNMPPanel.h"

class QPushButton;

namespace qsr {

class TEditsPanel;

// An editor page: the variables of a list as rows of labelled editors, read
// with Refresh and written with Set.
class TSNMPEditorPanel : public TSNMPPanel {
    Q_OBJECT
public:
    TSNMPEditorPanel(QWidget *owner, DiDARURequest2Edits *binding);

    TEditsPanel *EditsPanel;

    // Gives variable varIndex's edit box an input format.
    void SetVarFormat(int varIndex, const QString &format);
    void SetEditorWidth(int width);
    // The `rows` rows after the first show only while the first row's combo
    // box holds its first choice, as the user picks it.
    void ShowRowsOnFirstChoice(int rows);

    // Writes the checked rows; a button with tag 1 closes its window after a
    // write that went through. A refused value keeps the window open with the
    // focus on its row.
    void SetClick(QPushButton *clicked);
    void CheckAllClick();
    void ClearChecksClick();

    static constexpr const char *EmptyItemsWarning = "Some items are empty!";
};

} // namespace qsr
