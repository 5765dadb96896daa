#pragma once

#include <QFrame>
#include <QPointer>

class QSplitter;
class QPlainTextEdit;

namespace qsr {

class DiDARURequest2Edits;
class TCtrlBtnPanel;
class TMsgPanel;

// The frame of a page: the button column at the right, the content, and the
// message memo below it (own or shared with another page).
class TSNMPPanel : public QFrame {
    Q_OBJECT
public:
    TSNMPPanel(QWidget *owner, TMsgPanel *sharedMsgPanel, DiDARURequest2Edits *binding);

    DiDARURequest2Edits *Binding; // not owned
    TCtrlBtnPanel *ButtonPanel;
    QWidget *ClientPanel;
    TMsgPanel *MsgPanel = nullptr; // null when the memo is shared
    QPointer<QWidget> OwnerForm;
    QPointer<QWidget> Content;

    // The memo status lines go to.
    QPlainTextEdit *Memo() const { return m_memo; }
    // Shows control as the content and sizes the page around it.
    void SetContent(QWidget *control);
    // Sizes form to the page (at most 800 x 550) and lets the page fill it.
    void AttachToForm(QWidget *form);
    // Shows control below the content, above the messages, sharing the
    // content's height through a splitter.
    void AddBelowContent(QWidget *control);

    QSize sizeHint() const override { return m_pageSize; }

    static constexpr int MaxFormWidth = 800;
    static constexpr int MaxFormHeight = 550;

public slots:
    virtual void RefreshClick();
    void CloseClick();

private:
    QSplitter *m_rightSplitter;
    QSplitter *m_bottomSplitter;
    QWidget *m_contentHolder;
    QPlainTextEdit *m_memo;
    QSize m_pageSize;
};

} // namespace qsr
