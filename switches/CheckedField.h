#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace qsr {

// A line edit with its check: the problem of what is typed shows under it as
// it is typed. A field left empty shows its problem ("needed") only once it
// has been left or Reveal is called, so a new form does not start in red. A
// masked field has a button that shows its text.
class CheckedField : public QWidget {
    Q_OBJECT
public:
    using Check = std::function<QString(const QString &value)>;

    CheckedField(Check check, bool masked, QWidget *parent = nullptr);

    QString Text() const;
    void SetText(const QString &text);
    QLineEdit *Edit() const { return m_edit; }
    // The problem of the text now; empty when there is none.
    QString Problem() const;
    // Shows the problem also of an empty field; true when there is none.
    bool Reveal();
    // Checks again (after what the check depends on changed).
    void Recheck();

signals:
    void Changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Check m_check;
    QLineEdit *m_edit;
    QToolButton *m_show = nullptr;
    QLabel *m_problem;
    bool m_revealed = false;
};

} // namespace qsr
