#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

namespace qsr {

using EditHandler = std::function<void(QLineEdit *edit)>;

// The change handler and the exit handler of one edit box: one of each, as
// the window installed it. An input constraint takes them over while it is
// attached and calls them after its own checks.
class EditEvents : public QObject {
    Q_OBJECT
public:
    // The edit's handlers, created empty on first use.
    static EditEvents &Of(QLineEdit *edit);

    EditHandler OnChange; // after every change of the text, also by the program
    EditHandler OnExit;   // once the focus has moved to another control of the window

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EditEvents(QLineEdit *edit);
    void Call(const EditHandler &handler);

    QLineEdit *m_edit;
};

// The integer tag a window gives a control (0 when none was given).
int ControlTag(const QObject *control);
void SetControlTag(QObject *control, int tag);

} // namespace qsr
