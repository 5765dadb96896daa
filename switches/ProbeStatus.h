#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qsr {

struct ProbeOutcome;

// The state of a switch test: busy (a moving bar and "Cancel test"), or the
// outcome: the switch's answer or the console's error text.
class ProbeStatus : public QWidget {
    Q_OBJECT
public:
    explicit ProbeStatus(QWidget *parent = nullptr);

    void ShowBusy(const QString &what);
    void ShowOutcome(const ProbeOutcome &outcome);
    void ShowText(const QString &text);
    bool Busy() const;

signals:
    void CancelRequested();

private:
    QLabel *m_text;
    QProgressBar *m_busy;
    QPushButton *m_cancel;
};

} // namespace qsr
