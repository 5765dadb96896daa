#pragma once

#include "configwin/TCtrlBtnPanel.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <vector>

class QCheckBox;
class QLabel;
class QScrollArea;

namespace qsr {

class DiDARURequest2Edits;

// The rows of an editor page: per variable a check box selecting it for the
// next write, its label and an edit box or combo box bound to it.
class TEditsPanel : public QFrame {
    Q_OBJECT
public:
    enum RowKind {
        ReadOnlyEdit = 1,   // read-only, no option list
        WritableEdit = 2,   // writable, no option list
        WritableCombo = 3,  // writable with option list
        ReadOnlyOption = 4, // read-only with option list: an edit box with the label
        PanelEditor = 5,    // a panel of several controls set by a window
    };
    struct Row {
        int Kind = 0;
        QString Format;
        QWidget *Editor = nullptr;
        QCheckBox *CheckBox = nullptr;
        QLabel *Label = nullptr;
        QLabel *Note = nullptr;   // a text right of the editor, once a page sets one
        bool checkWanted = false; // check box shown when the row is not hidden
    };

    TEditsPanel(QWidget *parent, DiDARURequest2Edits *binding);

    std::vector<Row> Rows;
    int EditorWidth = 121;
    QColor DisabledFontColor = Qt::black;
    QColor DisabledColor;
    DiDARURequest2Edits *Binding; // not owned
    bool DefaultChecked = false;

    static constexpr int NoteWidth = 80;

    virtual void ArrangeCtrlBtn(TCtrlBtnPanel *buttonPanel);
    void EnableRows(bool defaultChecked);
    void DisableRow(int i);
    void EnableRow(int i);
    void SetDisabledColors(const QColor &text, const QColor &background);
    void Layout(bool resize);
    void HideRow(int i);
    void ShowRow(int i);
    void UncheckRow(int i);
    // The user changed row i's value: the row is chosen for the next write.
    void ChooseRow(int i);
    void ClearRow(int i);
    void ClearRows();
    void SetRowValue(int i, const QString &text);
    // Gives row i's editor the keyboard focus when it can take it; other
    // indices (-1: no row) change nothing.
    void FocusRow(int i);
    // Shows text right of row i's editor; the first note of a page widens it.
    void SetRowNote(int i, const QString &text);

    bool IsWritableRow(int i) const;
    bool IsKeyRow(int i) const;
    // Rows whose check box is shown (and enabled, when enabledOnly).
    int CountShownChecks(bool enabledOnly, bool checkedOnly) const;
    // The button panel whose Set button the row check boxes control.
    TCtrlBtnPanel *ActiveButtons() const { return m_activeButtons; }
    // Set is enabled when there is something to write (a checked row, or the
    // one row without check box) and, for single values, once they are read.
    void UpdateSetButton();

    QSize sizeHint() const override { return m_preferred; }

protected:
    // Enter in a row's editor applies what was typed: it presses Set.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildRows();
    // After each read: the rows of objects the switch lacks cannot be checked.
    void ShowRowsRead();
    void PaintEditor(QWidget *editor, const QColor &text, const QColor &background);

    QScrollArea *m_scroll;
    QWidget *m_box;
    QSize m_preferred;
    QPointer<TCtrlBtnPanel> m_activeButtons;
};

} // namespace qsr
