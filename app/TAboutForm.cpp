/*
 * A fixed-size About dialog with an icon, three labels and an Ok button placed at design
 * coordinates. An event filter on the button watches its key presses, and Shift+Alt+F3 there swaps
 * in the long release text. At construction and after that swap, FitToTexts moves the button right
 * of any label that shares its rows. It also widens the window to the widest label, and the height
 * never changes.
 */
#include "app/TAboutForm.h"

#include "catalog/tables/Model.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace qsr {

namespace {

// The design client size; the width can only grow in FitToTexts.
constexpr QSize ClientSize{352, 103};
constexpr QRect OkButtonRect{289, 48, 51, 25};
constexpr int TextGap = 8; // between the texts and the Ok button

QLabel *placeLabel(QWidget *parent, const char *name, QPoint at, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(at);
    // Positions are design pixels, but adjustSize makes each width follow the text in the current
    // font.
    label->adjustSize();
    return label;
}

} // namespace

TAboutForm::TAboutForm(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About %1 Module").arg(QLatin1String(ModelName)));
    QFont designFont = font();
    designFont.setPointSize(8);
    // The font is set before any label exists, so every child inherits the 8-point size.
    setFont(designFont);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("ImageQSR7110F"));
    image->setGeometry(9, 32, 32, 32);
    image->setPixmap(QPixmap(QStringLiteral(":/artwork/model-icon.png")));

    QLabel *title = placeLabel(this, "Label", {57, 16}, QStringLiteral("Talvara %1 Management Module").arg(QLatin1String(ModelName)));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(9);
    title->setFont(bold);
    // Sized again because the bold, larger font widens the title.
    title->adjustSize();
    m_versionLabel = placeLabel(this, "VersionLabel", {58, 40}, QStringLiteral("Release Version 4.20"));
    placeLabel(this, "Label3", {58, 64}, QStringLiteral("SNMP management of one switch"));

    m_okButton = new QPushButton(QStringLiteral("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("BT_Ok"));
    m_okButton->setGeometry(OkButtonRect);
    // As the default button, Ok is pressed by Enter.
    m_okButton->setDefault(true);
    m_okButton->installEventFilter(this);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::close);
    FitToTexts();
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_okButton && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        BT_OkKeyDown(key->key(), key->modifiers());
    }
    // The event always goes on, so the button still handles the key itself.
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::BT_OkKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // testFlags needs both Shift and Alt; an extra modifier such as Ctrl still matches.
    if (key == Qt::Key_F3 && shift.testFlags(Qt::ShiftModifier | Qt::AltModifier)) {
        m_versionLabel->setText(QStringLiteral("Release Version 4.20R12(Build 2008/11/10)"));
        m_versionLabel->adjustSize();
        FitToTexts();
    }
}

void TAboutForm::FitToTexts()
{
    int beside = 0; // right edge of the texts level with the button
    int widest = 0;
    for (const QLabel *label : findChildren<QLabel *>()) {
        const QRect r = label->geometry();
        // The widest label plus the gap sets a minimum width for the whole window.
        widest = std::max(widest, r.right() + TextGap);
        // The button spans rows 48 to 72. VersionLabel at y 40 overlaps them, and so does Label3
        // at y 64.
        if (r.top() < OkButtonRect.bottom() && r.bottom() > OkButtonRect.top())
            beside = std::max(beside, r.right() + TextGap);
    }
    // Worked example: a label ending at x 300 gives beside 308. extra is then 308 − 289 = 19, so
    // the button moves to x 308 and the width becomes 352 + 19 = 371.
    const int extra = std::max(0, beside - OkButtonRect.left());
    m_okButton->move(OkButtonRect.left() + extra, OkButtonRect.top());
    // The width is the larger of the widened design width and the widest label, and the height
    // stays the design height.
    setFixedSize(std::max({ClientSize.width() + extra, widest}), ClientSize.height());
}

} // namespace qsr
