#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace qsr {

// Remembers the size and position of one switch's windows and puts each
// window there again when it next opens, within the screen it opens on
// (ScreenFit). The places are kept in an INI file shared by every switch:
// one group per switch, one entry per window key (KeyOf).
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    WindowPlacement(QString fileName, QString switchName, QObject *parent = nullptr);

    // $QSR_WINDOW_STATE_FILE, else windows.ini in
    // ${XDG_STATE_HOME:-~/.local/state}/qsr7110f-console.
    static QString DefaultFileName();
    // What a window is remembered by: its topic (WindowTopic); a window
    // without one, its object name (else its class name) after the topic of
    // the window that opened it ("SyslogEntry1/RowDialog").
    static QString KeyOf(const QWidget *window);

    // From now on, as long as this object lives, every dialog and window of
    // the application (not main windows, which place themselves, nor message
    // boxes) is restored each time it is about to show and remembered each
    // time it hides.
    void WatchApplication();
    // Gives window its remembered size and position, when it has them, and
    // fits it into its screen. True when a position was remembered.
    bool Restore(QWidget *window) const;
    void Remember(const QWidget *window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString GroupOf(const QWidget *window) const;

    QString m_fileName;
    QString m_switchName;
};

} // namespace qsr
