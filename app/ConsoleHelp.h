#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWidget;

namespace qsr {

class HelpViewer;
class ProcessLauncher;

// The console's help: a page of the shipped HTML help by its topic
// (WindowTopic), in the desktop's browser or, wherever none shows it, in the
// console's own help viewer, which opens in front of the window that asked so
// that a modal window does not shut it out. Once watching, F1 anywhere in the
// application shows the page of the window that has the focus.
class ConsoleHelp : public QObject {
    Q_OBJECT
public:
    // directory: where the pages lie; mainWindow: the viewer's owner when no
    // modal window is open.
    ConsoleHelp(QString directory, ProcessLauncher &launcher, QWidget *mainWindow);

    QUrl PageOf(const QString &topic) const;
    void Show(const QString &topic);
    // F1 from now on, for as long as this object lives.
    void WatchF1();
    // The console's own viewer, while it is open.
    HelpViewer *Viewer() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowViewer(const QUrl &page, QWidget *owner);

    QString m_directory;
    ProcessLauncher &m_launcher;
    QWidget *m_mainWindow;
    QPointer<HelpViewer> m_viewer;
};

} // namespace qsr
