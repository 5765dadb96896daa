#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

namespace qsr::test {

// Answers every message box that opens while it lives, recording its caption and text.
class MessageBoxCatcher {
public:
    struct Box {
        QString caption;
        QString text;
    };

    MessageBoxCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes.push_back({box->windowTitle(), box->text()});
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
