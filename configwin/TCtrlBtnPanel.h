#pragma once

#include <QFrame>
#include <vector>

class QLabel;
class QPushButton;

namespace qsr {

// The column of command buttons at the right of a page. Hidden buttons take
// no space; pictures come from bitmap files in the current directory.
class TCtrlBtnPanel : public QFrame {
    Q_OBJECT
public:
    explicit TCtrlBtnPanel(QWidget *owner);

    QLabel *SamplesLabel;
    QLabel *CountText;
    QPushButton *RefreshButton;
    QPushButton *EditButton;
    QPushButton *SetCheckedButton;
    QPushButton *AddButton;
    QPushButton *DeleteButton;
    QPushButton *CheckAllButton;
    QPushButton *ClearChecksButton;
    QPushButton *CloseButton;
    int LeftMargin = 10;
    int TopMargin = 10;

    // Places the visible controls of LayoutList one below the other.
    void Arrange();
    // Adds a control of the page's own above the Close button.
    void AddControl(QWidget *control);
    // Height that shows every visible control.
    int NeededHeight() const { return m_bottom + TopMargin; }

    static constexpr int ControlWidth = 96;
    static constexpr int Gap = 5;

private:
    void LoadPictures();

    std::vector<QWidget *> LayoutList;
    int m_bottom = 0;
};

} // namespace qsr
