#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTreeWidget;

namespace qsr {

class DiDARURequest2Controls;
class DiDARURequest2Edits;
class TPortUitForm;
struct VariableTable;

// The frame of a dedicated window: the design font and size, the bindings it
// owns and its port grids. Closing stops each binding and waits while it is
// busy before the grids are freed, so no answer still on its way reaches a
// freed check box; the bindings are freed with the window. The controls are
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
    // Sets the status combo box bound to a table binding to an option (its
    // label) and writes the row the bound controls show; the list is read
    // again once the write is answered. Raises what the write raises.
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

} // namespace qsr
