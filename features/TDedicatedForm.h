#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace qsr {

class DiDARURequest2Controls;
class DiDARURequest2Edits;
class TPortUitForm;
struct DiDARUError;
struct ValueRange;
struct VariableTable;

// The frame of a dedicated window: the design font and size, the bindings it
// owns and its port grids, and what every window does alike. It reads as the
// generic windows read, never making the window wait: the first reads once
// the window is on the screen, a busy cursor while a read runs, and after a
// moment a bar with Cancel. It writes so that a refused value is named and a
// failed write leaves the inputs as they were. Enter in a field presses the
// window's Set. Closing takes the window off the screen at once: its bindings
// hear of no answer any more, and are freed with the window. The controls are
// made with a FormBuilder.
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

    // Closing takes the window off the screen first, then abandons its bindings.
    void done(int result) override;

    // For an edit dialog whose input another window writes: closes once the
    // write went through, else says why in a message box and keeps what was
    // typed.
    void CloseWhenWritten(const DiDARUError &outcome);

    // A read of the window has run for a while: the bar with Cancel shows.
    static constexpr int BusyBarDelayMs = 300;
    // The bar below the window while a read runs, its Cancel ending every read.
    QWidget *BusyBar() const { return m_busyBar; }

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
    // A port grid in a new scroll box at the end of parent's layout, showing
    // unit 1 of the model; the scroll box is returned in scrollBox when asked for.
    TPortUitForm *AddGrid(QWidget *parent, QWidget **scrollBox = nullptr);
    // Unchecks every port grid.
    void ClearGrids();

    // Run action; the message of a DiDARUException it raises goes to the
    // binding's status line, is added as it is to memo, or becomes panel's
    // text, and goes no further. True when the action ran through.
    static bool Guarded(DiDARURequest2Controls &binding, const std::function<void()> &action);
    static bool Guarded(QPlainTextEdit *memo, const std::function<void()> &action);
    static bool Guarded(QLabel *panel, const std::function<void()> &action);

    // Refuses an action while the first binding is busy: true after telling the user.
    bool RefuseWhileBusy();

    // Reads binding; the answers come through the event pump. A failure to
    // send is the binding's status line.
    void Read(DiDARURequest2Edits &binding);
    // The window's first reads, once it is on the screen, from its own loop.
    virtual void FirstRead() {}
    // Cancel of the busy bar: ends every read of the window now.
    void CancelReads();

    // Writes through binding: write calls its Write, answered through the
    // event pump. A value refused before anything is sent (a range, a field
    // that does not fit) is named in a message box, its control takes the
    // focus, and false is returned. Once the switch has answered, done gets
    // the outcome (Code 0: written); a failure is also the binding's status
    // line. Either way the inputs stay as they are: clearing them is done's
    // job.
    using WriteDone = std::function<void(const DiDARUError &outcome)>;
    bool Write(DiDARURequest2Edits &binding, const std::function<void()> &write, WriteDone done = {});
    // Enter in a field of the window (an edit, a combo box, a check box)
    // presses the first of buttons that is enabled: Set, or Add while no row
    // is chosen.
    void ApplyOnEnter(const QList<QPushButton *> &buttons);
    // Asks before what is deleted on the switch; Cancel is the default.
    bool ConfirmDelete(const QString &what);
    // The text of variable var in the selected row of binding's list view;
    // empty without one.
    static QString SelectedText(const DiDARURequest2Edits &binding, int var);

    // The input format of an edit for variable var of table: a whole number
    // in the range the switch states for it (advance: the focus moves on
    // once as many digits are typed as the longer end has).
    static QString NumberFormat(const VariableTable &table, int var, bool advance = false);
    static QString NumberFormat(const ValueRange &range, bool advance = false);
    // Sets the status combo box bound to a table binding to an option (its
    // label) and writes the row the bound controls show; the list is read
    // again once the write is answered. Raises what the write raises.
    static void WriteRowStatus(DiDARURequest2Edits &binding, QComboBox *status, const QString &option);

    // Runs each time the window is shown.
    virtual void FormActivate() {}
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Abandons every binding, then frees the grids.
    void FormClose();

private:
    // Busy cursor and bar while a read of the window runs.
    void WatchReads();
    // Starts watching when a read of the window runs.
    void WatchNewReads();
    void WriteAnswered(DiDARURequest2Edits *binding, const DiDARUError &outcome);

    std::vector<std::unique_ptr<DiDARURequest2Edits>> m_bindings;
    std::vector<std::pair<DiDARURequest2Edits *, WriteDone>> m_writesDone;
    QList<QPointer<TPortUitForm>> m_grids;
    QTimer *m_readWatch;
    QElapsedTimer m_readingSince;
    QWidget *m_busyBar = nullptr;
    QList<QPointer<QPushButton>> m_enterButtons;
    bool m_closed = false;
    bool m_shown = false;
};

} // namespace qsr
