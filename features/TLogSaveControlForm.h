#pragma once

#include "features/TDedicatedForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace qsr {

// "Log Save Control": how the switch saves its log, and the period of the
// periodic method, which is enabled and sent only for that method. Set waits
// for the values to be read.
class TLogSaveControlForm : public TDedicatedForm {
    Q_OBJECT
public:
    enum Setting { MethodVar = 0, IntervalVar = 1 };

    explicit TLogSaveControlForm(QWidget *owner);

    QComboBox *cbxLogSaveMethod;
    QLineEdit *EdLogSavetimeInterval;
    QPushButton *btnRefresh;
    QPushButton *btnSet;
    QStatusBar *StatusBar1;
    QLabel *StatusPanel; // the status bar's one panel


    void btnRefreshClick();
    void btnSetClick();
    void cbxLogSaveMethodChange();

protected:
    void FirstRead() override;
};

} // namespace qsr
