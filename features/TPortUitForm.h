#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QScrollArea;
class QTabWidget;

namespace qsr {

// The port check-box grid: one page per stack unit in UnitPageControl, each
// with 32 check boxes captioned "1" to "32", created hidden. Check box i of a
// unit stands for PortList position i (port i + 1); bind the 32 boxes with
// BindBits and PositionText(). The grid fills the scroll box it is given.
class TPortUitForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int PositionsPerUnit = 32;
    static constexpr const char *DeviceInfoFile = "DeviceInfo.ini";

    // Creates one unit, "Unit1", and makes itself the scroll box's content.
    explicit TPortUitForm(QScrollArea *scrollBox);

    QTabWidget *UnitPageControl;

    // Every check box of every unit, 32 per unit, in order.
    const QList<QCheckBox *> &CheckBoxes() const { return m_checkBoxes; }
    const QList<QWidget *> &UnitPages() const { return m_unitPages; }

    // Shows unit u (from 1) for a model: the page without its tab, captioned
    // "Unit<u> <model key>", and as many check boxes as the model has ports.
    // A unit that does not exist is ignored.
    void ShowUnit(int unit, const QString &modelKey);
    void ClearChecks();
    void EnableChecks(bool enable);

    // "0,1,...,31": the PortList positions of one unit's check boxes.
    static QString PositionText();
    // Check boxes per row: 12, or 10 when DeviceInfo.ini exists in the
    // current directory (its content is not read).
    static int ColumnCount();

private:
    void AddUnit();

    QList<QCheckBox *> m_checkBoxes;
    QList<QWidget *> m_unitPages;
};

} // namespace qsr
