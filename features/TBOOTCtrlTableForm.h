#pragma once

#include "features/TDedicatedForm.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace qsr {

class TNewBootpCtrlForm;

// "DHCP Relay Control Table": the pairs of an IP interface and a DHCP server
// its requests are relayed to, read into a list and deleted from it. New
// pairs are written through this window's binding, which is bound to its
// editor's edits. While a read runs the window refuses commands and its own
// closing.
class TBOOTCtrlTableForm : public TDedicatedForm {
    Q_OBJECT
public:
    // Entries of the relay list.
    enum Column { InterfaceVar = 0, ServerVar = 1, StatusVar = 2 };

    explicit TBOOTCtrlTableForm(QWidget *owner);

    QPushButton *RefreshBtn;
    QPushButton *DeleteBtn;
    QPushButton *AddBtn;
    QPushButton *btnStop;
    QPushButton *CloseBtn;
    QComboBox *ComboBox1; // the row status written, never shown
    QTreeWidget *ListView1;
    QPlainTextEdit *Memo1;
    TNewBootpCtrlForm *Editor;

    void RefreshBtnClick();
    void DeleteBtnClick();
    void AddBtnClick();
    void btnStopClick();

protected:
    bool FormCloseQuery() override;

private:
    // Writes the row the bound controls show with a row status (its label);
    // the list is read again once the write is answered. A failure becomes a
    // line in the memo.
    void WriteRow(const QString &status);
};

} // namespace qsr
