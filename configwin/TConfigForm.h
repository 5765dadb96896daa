#pragma once

#include <QDialog>
#include <memory>
#include <vector>

class QTabWidget;

namespace qsr {

class DiDARURequest2Edits;
class TSNMPEditorPanel;
class TSNMPListViewPanel;

// The generic configuration window: one editor page, one table page, or
// tabbed pages, each driven by its own binding. Reads the visible page once
// the window is shown and at every tab change; stops its bindings on close.
class TConfigForm : public QDialog {
    Q_OBJECT
public:
    enum FormTypes : uint8_t { cfNone = 0, cfEditor = 1, cfTable = 2, cfPages = 3 };

    explicit TConfigForm(QWidget *owner);
    ~TConfigForm() override;

    FormTypes FormType = cfNone;
    std::vector<std::unique_ptr<DiDARURequest2Edits>> PageBindings;
    QTabWidget *Pages = nullptr;
    DiDARURequest2Edits *CurrentBinding = nullptr;

    // The window takes the binding; it must have been created with the window as owner.
    TSNMPEditorPanel *AddEditor(std::unique_ptr<DiDARURequest2Edits> binding);
    TSNMPListViewPanel *AddTable(std::unique_ptr<DiDARURequest2Edits> binding, int addStatusVar,
                                 const QString &addStatusText, int deleteStatusVar, const QString &deleteStatusText);
    void MakePaged();
    TSNMPEditorPanel *AddEditorPage(const QString &caption, std::unique_ptr<DiDARURequest2Edits> binding);
    TSNMPListViewPanel *AddTablePage(const QString &caption, std::unique_ptr<DiDARURequest2Edits> binding,
                                     int addStatusVar, const QString &addStatusText, int deleteStatusVar,
                                     const QString &deleteStatusText);

    // Reads the visible page, stopping the walk of the page read before.
    void RefreshCurrent();
    // Stops every binding and waits while it is busy.
    void FormClose();

    // Closing: the window leaves the screen at once, then FormClose waits for
    // the outstanding exchanges (the other windows go on meanwhile).
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void RequireType(FormTypes type, const char *message) const;
    QWidget *NewSheet(const QString &caption);
    void SizeSheet(QWidget *sheet, QWidget *page);
    template<typename Page>
    Page *AddPage(QWidget *container, std::unique_ptr<DiDARURequest2Edits> binding);
    void SetTableStatus(TSNMPListViewPanel *page, int addStatusVar, const QString &addStatusText,
                        int deleteStatusVar, const QString &deleteStatusText);

    bool m_firstShow = true;
    bool m_closed = false;
};

} // namespace qsr
