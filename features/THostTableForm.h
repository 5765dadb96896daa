#pragma once

#include "features/TDedicatedForm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace qsr {

class THostTableEditForm;

// "Trust Host Table": the trusted management hosts of the switch, read into a
// list and deleted from it. New hosts are written through this window's
// binding, which is bound to its editor's controls.
class THostTableForm : public TDedicatedForm {
    Q_OBJECT
public:
    // Entries of the trust host list.
    enum Column { IndexVar = 0, IpVar = 1, StatusVar = 2, MaskVar = 3 };

    explicit THostTableForm(QWidget *owner);

    QLabel *StaticText1;
    QPushButton *GetButton;
    QPushButton *AddButton;
    QPushButton *DeleteButton;
    QPushButton *CloseButton;
    QTreeWidget *ListView1;
    QPlainTextEdit *Memo1;
    THostTableEditForm *Editor;

    void GetButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

private:
    // Writes the row the editor's controls show with a row status (its
    // label), leaving out the given entries; the list is read again once the
    // write is answered. A failure becomes a line in the memo.
    void WriteRow(const QString &status, const std::vector<int> &leftOut);
    void Unselect();

};

} // namespace qsr
