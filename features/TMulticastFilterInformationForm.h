#pragma once

#include "features/TStaticFilterForm.h"

#include <QStringList>
#include <optional>

class QPushButton;
class QTreeWidgetItem;

namespace qsr {

struct DiDARUError;

// "Multicast Filter Information": lists, adds, changes and deletes the static
// multicast MAC entries with their egress ports.
class TMulticastFilterInformationForm : public TStaticFilterForm {
    Q_OBJECT
public:
    explicit TMulticastFilterInformationForm(QWidget *owner);

    QPushButton *RefreshBtn;
    QPushButton *SetBtn;
    QPushButton *btnDelete;
    QPushButton *AddBtn;

    void SetBtnClick();
    void btnDeleteClick();
    // Two writes: the status "permanent" first, which makes the row; the
    // egress ports once that one has succeeded.
    void AddBtnClick();

private:
    void LV_dot1qStaticMulticastEntryClick(QTreeWidgetItem *row);
    void ClearInputs() override;
    void SetDone(const DiDARUError &outcome);

    // The values of an Add whose first write is on its way.
    std::optional<QStringList> m_pendingAdd;
};

} // namespace qsr
