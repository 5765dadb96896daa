#pragma once

#include <QFrame>

class QPlainTextEdit;

namespace qsr {

// The message memo at the bottom of a page: the binding's status target.
class TMsgPanel : public QFrame {
    Q_OBJECT
public:
    explicit TMsgPanel(QWidget *owner);

    QPlainTextEdit *Memo;
    static constexpr int Height = 50;
};

} // namespace qsr
