/*
 * Builds the frame of a page: a horizontal splitter holds the client area and, at its right, the
 * button column, and inside the client area a vertical splitter stacks the content holder over a
 * message panel of the page's own, unless a shared one is given. SetContent puts a widget into the
 * holder and works out the page size from its size hint. AddBelowContent adds to that height, and
 * AttachToForm grows the owner form to it, so the form only sees the controls placed before it is
 * attached. The binding's status lines go to whichever memo was chosen. Refresh reads through the
 * binding, and Close closes the attached form.
 */
#include "configwin/TSNMPPanel.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TMsgPanel.h"
#include "snmp/ErrorCatalog.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace qsr {

namespace {

// A vertical layout with no margins or spacing, so a single child fills its parent edge to edge.
QVBoxLayout *fillingLayout(QWidget *parent)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

TSNMPPanel::TSNMPPanel(QWidget *owner, TMsgPanel *sharedMsgPanel, DiDARURequest2Edits *binding)
    : QFrame(owner), Binding(binding)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rightSplitter = new QSplitter(Qt::Horizontal, this);
    // No splitter pane can be dragged down to nothing.
    m_rightSplitter->setChildrenCollapsible(false);
    layout->addWidget(m_rightSplitter);

    ClientPanel = new QWidget(m_rightSplitter);
    ButtonPanel = new TCtrlBtnPanel(m_rightSplitter);
    m_rightSplitter->addWidget(ClientPanel);
    m_rightSplitter->addWidget(ButtonPanel);
    // When the page widens, only the client area grows and the button column keeps its width.
    m_rightSplitter->setStretchFactor(0, 1);
    m_rightSplitter->setStretchFactor(1, 0);
    connect(ButtonPanel->RefreshButton, &QPushButton::clicked, this, &TSNMPPanel::RefreshClick);
    connect(ButtonPanel->CloseButton, &QPushButton::clicked, this, &TSNMPPanel::CloseClick);

    m_bottomSplitter = new QSplitter(Qt::Vertical, ClientPanel);
    m_bottomSplitter->setChildrenCollapsible(false);
    fillingLayout(ClientPanel)->addWidget(m_bottomSplitter);
    m_contentHolder = new QWidget(m_bottomSplitter);
    fillingLayout(m_contentHolder);
    m_bottomSplitter->addWidget(m_contentHolder);
    // With a shared panel MsgPanel stays null, and SetContent then leaves the message height out
    // of the page.
    if (sharedMsgPanel) {
        m_memo = sharedMsgPanel->Memo;
    } else {
        MsgPanel = new TMsgPanel(m_bottomSplitter);
        m_bottomSplitter->addWidget(MsgPanel);
        m_bottomSplitter->setStretchFactor(0, 1);
        m_bottomSplitter->setStretchFactor(1, 0);
        m_memo = MsgPanel->Memo;
    }
    // Without a binding, no status target is set.
    if (Binding)
        Binding->SetStatusTarget(m_memo);
    // The page starts with no size, and SetContent sizes it once there is content.
    resize(0, 0);
}

void TSNMPPanel::SetContent(QWidget *control)
{
    QLayout *holder = m_contentHolder->layout();
    // The earlier content is only taken out of the layout and hidden. It stays a child of the
    // holder.
    if (Content && Content != control) {
        holder->removeWidget(Content);
        Content->hide();
    }
    Content = control;
    control->setParent(m_contentHolder);
    holder->addWidget(control);
    control->show();

    const QSize content = control->sizeHint();
    const int handle = m_rightSplitter->handleWidth();
    // For example, content 300 wide, a button column 90 wide and a handle of 5 give 300 + 90 + 5 +
    // 3 = 398.
    const int width = content.width() + ButtonPanel->width() + handle + 3;
    // When the memo is shared, the bottom splitter holds only the content, so no message height is
    // counted.
    const int messages = MsgPanel ? TMsgPanel::Height : 0;
    const int height = std::max(content.height() + messages + m_bottomSplitter->handleWidth(),
                                ButtonPanel->NeededHeight());
    m_pageSize = QSize(width, height);
    // The content gets its hinted height and the messages their fixed height, or 0 when shared.
    m_bottomSplitter->setSizes({content.height(), messages});
    resize(m_pageSize);
    updateGeometry();
}

void TSNMPPanel::AddBelowContent(QWidget *control)
{
    // Inserted right after the content holder, so it sits above an own message panel.
    m_bottomSplitter->insertWidget(m_bottomSplitter->indexOf(m_contentHolder) + 1, control);
    m_bottomSplitter->setStretchFactor(m_bottomSplitter->indexOf(control), 1);
    // Only m_pageSize grows here, so a form that is already attached is not resized again.
    m_pageSize.rheight() += control->sizeHint().height() + m_bottomSplitter->handleWidth();
    updateGeometry();
}

void TSNMPPanel::AttachToForm(QWidget *form)
{
    OwnerForm = form;
    if (!form)
        return;
    // The form only grows, then it is capped. A form of 600 x 400 with a page of 900 x 300 becomes
    // 900 x 400, and then 800 x 400.
    const QSize grown = form->size().expandedTo(m_pageSize);
    form->resize(std::min(grown.width(), MaxFormWidth), std::min(grown.height(), MaxFormHeight));
    // A container that already has a layout is left as it is.
    QWidget *container = parentWidget();
    if (container && !container->layout())
        fillingLayout(container)->addWidget(this);
}

void TSNMPPanel::RefreshClick()
{
    // Needs a binding. A DiDARUException becomes a status line, and any other exception passes on.
    try {
        Binding->Read();
    } catch (const DiDARUException &e) {
        Binding->ShowStatus(e.Message());
    }
}

void TSNMPPanel::CloseClick()
{
    // OwnerForm is a QPointer, so it reads null both before AttachToForm and after the form is
    // destroyed.
    if (!OwnerForm) {
        ShowProgramMessage(this, QStringLiteral("Please initial close form"));
        return;
    }
    OwnerForm->close();
}

} // namespace qsr
