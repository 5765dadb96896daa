#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace qsr {

class DiDARURequest2Controls;
class DiDARURequest2Edits;
class TPortUitForm;
struct VariableTable;

// The frame of a dedicated window: the design font and size, the bindings it
// owns and its port grids. Closing stops each binding and waits while it is
// busy before the grids are freed, so no answer still on its way reaches a
// freed check box; the bindings are freed with the window.
class TDedicatedForm : public QDialog {
    Q_OBJECT
public:
    ~TDedicatedForm() override;

    // The window's bindings in the order they were made.
    std::vector<DiDARURequest2Edits *> Bindings() const;
    // The port grids; a grid is null once closing has freed it.
    const QList<QPointer<TPortUitForm>> &Grids() const { return m_grids; }

    void done(int result) override;

protected:
    // name: the form's object name; size: its design size in pixels.
    TDedicatedForm(QWidget *owner, const char *name, QSize size);

    // A binding owned by the window over a catalog variable table, with its
    // status lines going to statusTarget.
    DiDARURequest2Edits *AddBinding(const VariableTable &table, uint8_t listKind, QObject *statusTarget);
    // A port grid in a new scroll box under parent, showing unit 1 of the
    // model; the scroll box is returned in scrollBox when asked for.
    TPortUitForm *AddGrid(QWidget *parent, QWidget **scrollBox = nullptr);
    // A page of pages holding one port grid.
    TPortUitForm *AddGridPage(QTabWidget *pages, const QString &caption, QWidget **scrollBox = nullptr);
    void ClearGrids();

    // Runs action; a DiDARUException it raises is handed to report, never
    // further. True when it ran through.
    static bool Guarded(const std::function<void()> &action, const std::function<void(const QString &)> &report);
    // The same, reporting through the binding's status line.
    static bool Guarded(DiDARURequest2Controls &binding, const std::function<void()> &action);

    // Parts of the layouts.
    QPushButton *AddButton(QBoxLayout *column, const char *name, const QString &text,
                           const std::function<void()> &click);
    // A read-only memo for status lines.
    QPlainTextEdit *NewMemo(const char *name = "Memo1");
    QTreeWidget *NewListView(const char *name);
    // A framed static text.
    QLabel *NewStaticText(const char *name);
    // The row counter ST_Count2 over the label "Samples", kept at the list's
    // row count whenever its rows change.
    QLabel *AddRowCounter(QBoxLayout *column, QTreeWidget *list);
    // The window's layout: main beside the button column, bottom below both.
    void Arrange(QWidget *main, QBoxLayout *buttons, QWidget *bottom);
    // A warning box with an OK button.
    void Warn(const QString &text);

    // Stops every binding and waits while it is busy, then frees the grids.
    void FormClose();

private:
    std::vector<std::unique_ptr<DiDARURequest2Edits>> m_bindings;
    QList<QPointer<TPortUitForm>> m_grids;
    bool m_closed = false;
};

} // namespace qsr
