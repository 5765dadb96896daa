#pragma once

#include "features/TDedicatedForm.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qsr {

// "New DHCP Ctrl Entry": adds an interface and server pair. It has no binding
// of its own: the list window binds its edits and writes the pair when the
// editor accepts it.
class TNewBootpCtrlForm : public TDedicatedForm {
    Q_OBJECT
public:
    static constexpr int ServersPerInterface = 4;

    // pairs: the list of the pairs the switch holds, one row per pair with
    // the interface name in its first column.
    TNewBootpCtrlForm(QWidget *owner, const QTreeWidget *pairs);

    QLineEdit *Edit1; // interface name
    QLineEdit *Edit2; // server address
    QPushButton *DeleteBtn; // "Set"
    QPushButton *BitBtn1;   // "Close"

    void DeleteBtnClick();

signals:
    // The pair the edits show passed the checks and is to be written.
    void PairAccepted();

protected:
    void FormActivate() override;

private:
    const QTreeWidget *m_pairs;
};

} // namespace qsr
