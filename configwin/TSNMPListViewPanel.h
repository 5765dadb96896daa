#pragma once

#include "configwin/TSNMPEditorPanel.h"

#include "configwin/TableText.h"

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
    // Puts the selected rows on the clipboard as tab-separated text.
    void CopyClick();
    // Asks for a file name and exports the table to it.
    void ExportClick();
    // Writes the whole table as CSV (UTF-8) to path; false with a reason.
    // A symbolic link at path is refused unless throughLink: only a link the
    // user chose in the file dialog is written through to its target.
    bool ExportCsv(const QString &path, QString *error, bool throughLink = false) const;

    // The shown columns' captions, in their order on the screen, and the
    // texts of every row or only of the selected ones.
    QStringList Captions() const;
    TableText::Rows Rows(bool selectedOnly) const;

    static constexpr const char *DeleteQuestion = "Are you sure to delete it?";
    static constexpr int WalkProgressDelayMs = 300;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ListClick();
    void UpdateCount();
    QComboBox *StatusCombo(int statusVar) const;
    // The caption of what the page fills: its window, its tab, or the owner form.
    QString ContainerCaption() const;
    // A dialog around the editor rows; runs it modally and brings the rows back.
    void RunRowDialog(const QString &caption, bool adding);
    void EnableRowButtons(bool enable);
    // Shows WalkProgress while the binding is busy, hides it after.
    void WatchWalk();
    std::vector<int> ShownColumns() const;

    QTimer *m_walkWatch;
};

} // namespace qsr
