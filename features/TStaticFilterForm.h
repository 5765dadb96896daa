#pragma once

#include "features/TDedicatedForm.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

namespace qsr {

// What sets the unicast and the multicast filter windows apart in their common
// layout: names of the form and its components, design size, and where the
// port grid lives (a group box, or a page of a page control).
struct StaticFilterLayout {
    const char *formName;
    QSize size;
    const VariableTable &table;
    const char *listName;
    const char *vidName;
    const char *macName;
    const char *macCaption;
    const char *statusName;
    const char *counterCaption; // under the row counter; empty for none
    const char *gridCaption;
    bool gridOnPage;
};

// The frame of both static filtering windows over an MVT_UMV list of the
// shape VID, MAC address, receive port, port list, status: the list on top,
// the VID, MAC address and status inputs under it, then the port grid; the
// row counter over the buttons on the right and Memo1, the binding's status
// target, at the bottom. The binding reads as soon as the window is made.
class TStaticFilterForm : public TDedicatedForm {
    Q_OBJECT
public:
    static constexpr int VidVar = 0;
    static constexpr int MacVar = 1;
    static constexpr int PortsVar = 3;
    static constexpr int StatusVar = 4;
    // Positions of the status labels in the status list.
    static constexpr int StatusInvalid = 1;
    static constexpr int StatusPermanent = 2;

    QTreeWidget *List() const { return m_list; }
    QLineEdit *VidEdit() const { return m_vid; }
    QLineEdit *MacEdit() const { return m_mac; }
    QComboBox *StatusCombo() const { return m_status; }
    QPlainTextEdit *Memo() const { return m_memo; }
    QLabel *Counter() const { return m_count; }
    TPortUitForm *Grid() const { return m_grid; }

    // "Refresh": reads the table and clears the inputs.
    void RefreshBtnClick();

protected:
    TStaticFilterForm(QWidget *owner, const StaticFilterLayout &layout);

    // Where the window's buttons go, in order.
    QBoxLayout *ButtonColumn() const { return m_buttons; }
    // Empties the inputs and sets the buttons for no row selected.
    virtual void ClearInputs() = 0;
    // Deselects the list's row, unchecks the grid and empties the VID and MAC
    // address edits.
    void ClearCommonInputs();
    // Deletes the entry the inputs name: only its status goes, as "invalid";
    // the write's own refresh reads the table once.
    void DeleteEntry();
    // Number of checked boxes of the grid.
    int CheckedPorts() const;

private:
    QTreeWidget *m_list;
    QLineEdit *m_vid;
    QLineEdit *m_mac;
    QComboBox *m_status;
    QPlainTextEdit *m_memo;
    QLabel *m_count;
    QBoxLayout *m_buttons;
    TPortUitForm *m_grid;
};

} // namespace qsr
