/*
 * Builds a fixed-width column made of a sample count with its caption and eight command buttons.
 * Each button's caption is replaced by a bitmap when a readable one is found in the current
 * directory. Arrange stacks the controls of LayoutList from top to bottom in list order. Hidden
 * controls take no space, so whoever shows or hides a control must call Arrange again. Pages add
 * their own controls through AddControl, which keeps Close at the bottom.
 */
#include "configwin/TCtrlBtnPanel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace qsr {

TCtrlBtnPanel::TCtrlBtnPanel(QWidget *owner) : QFrame(owner)
{
    auto button = [this](const char *caption, const char *name) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false); // Enter in an edit of the page presses no button
        return b;
    };
    SamplesLabel = new QLabel(QStringLiteral("Samples"), this);
    SamplesLabel->setAlignment(Qt::AlignCenter);
    CountText = new QLabel(QStringLiteral("0"), this);
    CountText->setAlignment(Qt::AlignCenter);
    CountText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Arrange uses this label's own height rather than its size hint, so the fixed 21 pixels is
    // the height it gets in the column.
    CountText->setFixedHeight(21);
    RefreshButton = button("Refresh", "RefreshButton");
    EditButton = button("Edit", "EditButton");
    SetCheckedButton = button("Set Checked", "SetCheckedButton");
    AddButton = button("Add", "AddButton");
    DeleteButton = button("Delete", "DeleteButton");
    CheckAllButton = button("Check All", "CheckAllButton");
    ClearChecksButton = button("Clear Checks", "ClearChecksButton");
    CloseButton = button("Close", "CloseButton");
    // The order here is the order from top to bottom: the count sits above its "Samples" caption.
    LayoutList = {CountText, SamplesLabel, RefreshButton, EditButton, SetCheckedButton,
                  AddButton, DeleteButton, CheckAllButton, ClearChecksButton, CloseButton};
    // Add and Delete stay hidden until a page asks for them.
    AddButton->hide();
    DeleteButton->hide();
    LoadPictures();
    Arrange();
    // 2 * 10 + 96 gives 116 pixels: the column width plus a margin on each side.
    setFixedWidth(2 * LeftMargin + ControlWidth);
}

void TCtrlBtnPanel::LoadPictures()
{
    const std::pair<QPushButton *, const char *> pictures[] = {
        {RefreshButton, "Get.bmp"},     {EditButton, "Set.bmp"},          {SetCheckedButton, "SetCheck.bmp"},
        {AddButton, "Add.bmp"},         {DeleteButton, "Delete.bmp"},     {CheckAllButton, "SelectAll.bmp"},
        {ClearChecksButton, "SelectNone.bmp"}, {CloseButton, "Close.bmp"},
    };
    const QDir here = QDir::current();
    for (const auto &[b, file] : pictures) {
        const QString path = here.filePath(QString::fromLatin1(file));
        if (!QFile::exists(path))
            continue;
        const QPixmap picture(path);
        if (picture.isNull())
            continue; // an unreadable picture leaves the caption
        // The caption is cleared only after the picture has loaded, so a button never ends up
        // blank.
        b->setText(QString());
        b->setIcon(picture);
        b->setIconSize(picture.size());
    }
}

void TCtrlBtnPanel::AddControl(QWidget *control)
{
    control->setParent(this);
    // Close is always in LayoutList, so the new control lands just above it.
    LayoutList.insert(std::find(LayoutList.begin(), LayoutList.end(), CloseButton), control);
    Arrange();
}

void TCtrlBtnPanel::Arrange()
{
    int top = TopMargin;
    m_bottom = TopMargin;
    for (QWidget *control : LayoutList) {
        // Worked example: with top at 10, a visible 21-pixel control ends at 31 and the next one
        // starts at 36.
        const int height = control == CountText ? control->height() : control->sizeHint().height();
        // A hidden control is still placed at the current top, but it does not move top down.
        control->setGeometry(LeftMargin, top, ControlWidth, height);
        if (!control->isHidden()) {
            m_bottom = top + height;
            top = top + height + Gap;
        }
    }
    // NeededHeight adds TopMargin below the last visible control, so the frame never clips it.
    setMinimumHeight(NeededHeight());
}

} // namespace qsr
