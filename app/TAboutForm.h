#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qsr {

// The About window: model, release and the model icon. Shift+Alt+F3 on its Ok
// button shows the full release text. It frees itself when closed.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *owner);

    QLabel *VersionLabel() const { return m_versionLabel; }
    QPushButton *OkButton() const { return m_okButton; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BT_OkKeyDown(int key, Qt::KeyboardModifiers shift);
    // Keeps the Ok button right of the texts, widening the window where the
    // desktop's font needs more room than the design.
    void FitToTexts();

    QLabel *m_versionLabel;
    QPushButton *m_okButton;
};

} // namespace qsr
