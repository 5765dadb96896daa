#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QBoxLayout;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qsr {

class DiDARURequest2Controls;
class DiDARUVarList;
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
    // The first of them, for the windows with one.
    DiDARURequest2Edits *Binding() const { return m_bindings.front().get(); }
    // True while no read or write of the first binding is under way, however
    // the last one ended.
    bool ReadComplete() const;
    // What a window says when asked to act while a read or write runs.
    static constexpr const char *NotComplete = "Get data not complete";
    // The port grids; a grid is null once closing has freed it.
    const QList<QPointer<TPortUitForm>> &Grids() const { return m_grids; }

    // Closing asks FormCloseQuery first and stays open when it refuses.
    void done(int result) override;

    // The switch address that ends window captions.
    static QString AgentAddressText();

protected:
    // name: the form's object name; size: its design size in pixels.
    TDedicatedForm(QWidget *owner, const char *name, QSize size);

    // A binding owned by the window over a catalog variable table, with its
    // status lines going to statusTarget.
    DiDARURequest2Edits *AddBinding(const VariableTable &table, uint8_t listKind, QObject *statusTarget);
    // The same over a table shown in a list view, with its status lines in a
    // memo; the messages of its edit boxes' input rules belong to editor, the
    // window that holds those edit boxes.
    DiDARURequest2Edits *AddListBinding(const VariableTable &table, uint8_t listKind, QTreeWidget *list,
                                        QPlainTextEdit *memo, QWidget *editor);
    // A port grid in a new scroll box under parent, showing unit 1 of the
    // model; the scroll box is returned in scrollBox when asked for.
    TPortUitForm *AddGrid(QWidget *parent, QWidget **scrollBox = nullptr);
    // A page of pages holding one port grid.
    TPortUitForm *AddGridPage(QTabWidget *pages, const QString &caption, QWidget **scrollBox = nullptr);
    void ClearGrids();

    // Calls handler with the selected row of list, or null when no row is
    // selected, whenever its selection changes; made after BindListView, it
    // runs after the binding has filled its controls from the row.
    void OnRowClick(QTreeWidget *list, const std::function<void(QTreeWidgetItem *row)> &handler);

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
    QLineEdit *NewEdit(const char *name);
    QComboBox *NewCombo(const char *name);
    // A main area of captioned fields: a form layout, in a widget of its own.
    QFormLayout *NewFields();
    // Keeps button enabled exactly while a row of list is selected.
    void EnableWhileSelected(QPushButton *button, QTreeWidget *list);
    // A framed static text.
    QLabel *NewStaticText(const char *name);
    // The row counter (ST_Count2 unless named) over its caption ("Samples"
    // unless given; none when empty), kept at the list's row count whenever
    // its rows change.
    QLabel *AddRowCounter(QBoxLayout *column, QTreeWidget *list, const char *name = "ST_Count2",
                          const QString &caption = QStringLiteral("Samples"));
    // The window's layout: main beside the button column, bottom (if any)
    // below both.
    void Arrange(QWidget *main, QBoxLayout *buttons, QWidget *bottom);
    // A status bar without size grip whose one panel, returned in panel when
    // asked for, fills it.
    QStatusBar *NewStatusBar(QLabel **panel = nullptr);
    // A warning box with an OK button.
    void Warn(const QString &text);
    // Refuses an action while the first binding is busy: true after telling the user.
    bool RefuseWhileBusy();

    // Writes the row the controls bound to a table binding show, with the
    // status combo box at an option (its label); the list is read again once
    // the write is answered. A failure becomes a status line.
    static void WriteRowStatus(DiDARURequest2Edits &binding, QComboBox *status, const QString &option);

    // Runs each time the window is shown.
    virtual void FormActivate() {}
    void showEvent(QShowEvent *event) override;
    // Asked before the window closes; false keeps it open.
    virtual bool FormCloseQuery() { return true; }
    // Stops every binding and waits while it is busy, then frees the grids.
    void FormClose();

private:
    std::vector<std::unique_ptr<DiDARURequest2Edits>> m_bindings;
    QList<QPointer<TPortUitForm>> m_grids;
    bool m_closed = false;
};

// Marks entries of a variable list invalid while it lives (when active), so
// that writes leave them out; they are valid again afterwards, however the
// scope ends.
class LeaveOut {
public:
    LeaveOut(DiDARUVarList &list, std::initializer_list<int> entries, bool active = true);
    ~LeaveOut();
    LeaveOut(const LeaveOut &) = delete;
    LeaveOut &operator=(const LeaveOut &) = delete;

private:
    DiDARUVarList &m_list;
    std::vector<int> m_entries;
};

} // namespace qsr
