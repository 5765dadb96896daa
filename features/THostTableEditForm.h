#pragma once

#include "features/TDedicatedForm.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qsr {

// "Host Table Edit": adds a trusted host after checking its address. It has
// no binding of its own: the list window binds its controls and writes the
// host when the editor accepts it.
class THostTableEditForm : public TDedicatedForm {
    Q_OBJECT
public:
    // writerBusy: true while the binding of the editor's controls has a read
    // or write under way; "Set Checked" does nothing then.
    THostTableEditForm(QWidget *owner, std::function<bool()> writerBusy);

    QCheckBox *IndexCBox;
    QCheckBox *IPCBox;
    QCheckBox *StatusCBox;
    QCheckBox *IPnetCBox;
    QLineEdit *IndexEdit;
    QLineEdit *IpEdit;
    QComboBox *StatusComboBox;
    QLineEdit *IPSubnetEdit;
    QPushButton *SetButton;
    QPushButton *CheckAllButton;
    QPushButton *ClearButton;
    QPushButton *CloseButton;

    void SetButtonClick();
    void CheckAllButtonClick();
    void ClearButtonClick();

signals:
    // The host the controls show passed the checks and is to be written, its
    // subnet mask only when withMask.
    void HostAccepted(bool withMask);

protected:
    void FormActivate() override;

private:
    // Shows text and moves the focus to edit, when it takes it.
    void Refuse(const QString &text, QLineEdit *edit);

    std::function<bool()> m_writerBusy;
};

} // namespace qsr
