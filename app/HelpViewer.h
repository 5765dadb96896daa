#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace qsr {

// The console's own help window for desktops without a browser: the shipped
// HTML help in a text browser, its links followed inside the window. Escape
// closes it.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    HelpViewer(QWidget *owner, const QUrl &page);

    QTextBrowser *Browser() const { return m_browser; }
    // Shows a page of the help; a missing file is said in the window.
    void Open(const QUrl &page);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTextBrowser *m_browser;
};

} // namespace qsr
