#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace qsr {

// The console's own help window for desktops without a browser: the shipped
// HTML help in a text browser, its links followed inside the window.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    HelpViewer(QWidget *owner, const QUrl &contents);

    QTextBrowser *Browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};

} // namespace qsr
