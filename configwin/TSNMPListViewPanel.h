#pragma once

#include "configwin/TSNMPEditorPanel.h"

#include "configwin/ListRowsText.h"

#include <QFrame>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;
class QDialog;
class QComboBox;
class QProgressBar;
class QTimer;

namespace qsr {

class TCtrlBtnPanel;

// The list view of a table page, with the row-status settings of Add and Delete.
class TListViewPanel : public QFrame {
    Q_OBJECT
public:
    TListViewPanel(QWidget *parent, DiDARURequest2Edits *binding);

    QTreeWidget *ListView;
    QProgressBar *WalkProgress; // shown while a long walk runs
    int DeleteStatusVar = -1;
    int AddStatusVar = -1;
    QString AddStatusText;
    QString DeleteStatusText;

    virtual void ArrangeCtrlBtn(TCtrlBtnPanel *buttonPanel);
    QSize sizeHint() const override { return m_preferred; }

    static constexpr int PixelsPerCaptionCharacter = 8;
    static constexpr int MaxWidth = 450;
    static constexpr int Height = 350;

private:
    QSize m_preferred;
};

// The hint of a list row: per column its caption, padded with TABs to the
// longest caption, two blanks and the row's text, one line each.
QString RowHint(const QStringList &captions, const QStringList &texts);

// A table page: walks a table into a list view; Add, Edit and Delete change
// rows through dialogs that borrow the page's editor rows. The selected rows
// can be copied (Ctrl+C, tab-separated) and the whole table exported to a CSV
// file (context menu), the shown columns' captions first.
class TSNMPListViewPanel : public TSNMPEditorPanel {
    Q_OBJECT
public:
    TSNMPListViewPanel(QWidget *owner, DiDARURequest2Edits *binding);
    ~TSNMPListViewPanel() override;

    TListViewPanel *ListPanel;
    // Copy and CSV export of the list's rows.
    ListRowsText *RowsText;

    void SetAddStatus(int statusVar, const QString &text);
    void SetDeleteStatus(int statusVar, const QString &text);
    // Rows can be added and deleted, not edited: no Edit button, and a double
    // click on a row does nothing.
    void HideEditButton();
    // Selects a row as a click on it does.
    void SelectRow(QTreeWidgetItem *item);

    void RefreshClick() override;
    void EditClick();
    void AddClick();
    void DeleteClick();

    static constexpr int WalkProgressDelayMs = 300;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ListClick();
    void UpdateCount();
    QComboBox *StatusCombo(int statusVar) const;
    // The caption of what the page fills: its window, its tab, or the owner form.
    QString ContainerCaption() const;
    // The table and the keys of the selected row, as a Delete names them.
    QString SelectedRowName() const;
    // A dialog around the editor rows; runs it modally and brings the rows back.
    void RunRowDialog(const QString &caption, bool adding);
    void EnableRowButtons(bool enable);
    // Shows WalkProgress while the binding is busy, hides it after.
    void WatchWalk();

    QTimer *m_walkWatch;
};

} // namespace qsr
