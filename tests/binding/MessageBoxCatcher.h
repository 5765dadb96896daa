#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

namespace qsr::test {

// Answers every message box that opens while it lives, recording its caption, text and icon.
class MessageBoxCatcher {
public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
    };

    MessageBoxCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes.push_back({box->windowTitle(), box->text(), box->icon()});
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(5);
    }

    std::vector<Box> boxes;

private:
    QTimer m_timer;
};

} // namespace qsr::test
