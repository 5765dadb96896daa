#pragma once

#include "features/TDedicatedForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qsr {

class THostTableForm;

// "Host Table Edit": adds a trusted host after checking its address. It has
// no binding of its own: its controls are bound to the list window's.
class THostTableEditForm : public TDedicatedForm {
    Q_OBJECT
public:
    explicit THostTableEditForm(THostTableForm *listWindow);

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

protected:
    void FormActivate() override;

private:
    // Shows text and moves the focus to edit, when it takes it.
    void Refuse(const QString &text, QLineEdit *edit);

    THostTableForm *m_listWindow;
};

} // namespace qsr
