/*
 * Port check-box grid inside a scroll area, with one tab page per unit, each page holding
 * PositionsPerUnit check boxes placed by hand in columns and kept hidden. ShowUnit selects a
 * unit's page, appends the model key to its tab text, shows that unit's first boxes up to the
 * model's port count and sizes the page to them. The boxes of all units sit in one list, unit
 * after unit, so box k of unit u is at index (u-1)*PositionsPerUnit+k; ClearChecks and
 * EnableChecks act on every one of them.
 */
#include "features/TPortUitForm.h"

#include "catalog/tables/Model.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QScrollArea>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qsr {

namespace {

constexpr int LeftMargin = 20;
constexpr int TopMargin = 4;

// The check box's font size in points; columns are five of them apart.
int fontPoints(const QCheckBox *box)
{
    // pointSize gives -1 for a font set in pixels; QFontInfo then gives the resolved point size.
    const int points = box->font().pointSize();
    return points > 0 ? points : QFontInfo(box->font()).pointSize();
}

} // namespace

TPortUitForm::TPortUitForm(QScrollArea *scrollBox) : QWidget(scrollBox)
{
    setObjectName(QStringLiteral("PortUitForm"));
    UnitPageControl = new QTabWidget(this);
    UnitPageControl->setObjectName(QStringLiteral("UnitPageControl"));
    UnitPageControl->setDocumentMode(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(UnitPageControl);
    AddUnit();
    scrollBox->setWidget(this);
    scrollBox->setWidgetResizable(true);
}

void TPortUitForm::AddUnit()
{
    // Units are numbered from 1, so the first call makes "Unit1".
    const int unit = int(m_unitPages.size()) + 1;
    auto *page = new QWidget(UnitPageControl);
    page->setObjectName(QStringLiteral("Unit%1").arg(unit));
    UnitPageControl->addTab(page, page->objectName());
    auto *scrollBox = new QScrollArea(page);
    scrollBox->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollBox);
    auto *boxes = new QWidget(scrollBox);
    const int columns = ColumnCount();
    for (int k = 0; k < PositionsPerUnit; ++k) {
        auto *box = new QCheckBox(QString::number(k + 1), boxes);
        box->setObjectName(QStringLiteral("Unit%1Port%2").arg(unit).arg(k + 1));
        const int f = fontPoints(box);
        const int height = box->sizeHint().height();
        // With f = 9, 10 columns and k = 13, the box "14" goes to x = 20 + 45*3 = 155, y = 4 + one
        // row height, width 9*2 + 27 = 45.
        box->setGeometry(LeftMargin + 5 * f * (k % columns), TopMargin + (k / columns) * height,
                         f * int(box->text().size()) + 3 * f, height);
        // The boxes stay hidden until ShowUnit shows those the model has.
        box->hide();
        m_checkBoxes << box;
    }
    scrollBox->setWidget(boxes);
    m_unitPages << page;
}

void TPortUitForm::ShowUnit(int unit, const QString &modelKey)
{
    const int index = unit - 1;
    // A unit outside the pages made so far is ignored.
    if (index < 0 || index >= m_unitPages.size())
        return;
    UnitPageControl->tabBar()->show();
    UnitPageControl->setTabText(index, UnitPageControl->tabText(index) + QLatin1Char(' ') + modelKey);
    // The tab bar ends hidden; the unit is chosen only through setCurrentIndex.
    UnitPageControl->tabBar()->hide();
    UnitPageControl->setCurrentIndex(index);
    // The model's port count is capped at PositionsPerUnit; boxes past it are not shown here.
    const int ports = std::min(PortCountOf(modelKey), int(PositionsPerUnit));
    QRect shown;
    for (int k = 0; k < ports; ++k) {
        QCheckBox *box = m_checkBoxes[index * PositionsPerUnit + k];
        box->show();
        shown |= box->geometry();
    }
    // The scroll box scrolls only where the shown boxes do not fit.
    if (ports > 0)
        m_checkBoxes[index * PositionsPerUnit]->parentWidget()->setMinimumSize(shown.right() + 1, shown.bottom() + 1);
}

void TPortUitForm::ClearChecks()
{
    for (QCheckBox *box : m_checkBoxes)
        box->setChecked(false);
}

void TPortUitForm::EnableChecks(bool enable)
{
    for (QCheckBox *box : m_checkBoxes)
        box->setEnabled(enable);
}

QString TPortUitForm::PositionText()
{
    QStringList positions;
    for (int i = 0; i < PositionsPerUnit; ++i)
        positions << QString::number(i);
    // For example "0,1,2,…", one position from 0 up to PositionsPerUnit-1.
    return positions.join(QLatin1Char(','));
}

int TPortUitForm::ColumnCount()
{
    // 10 columns when DeviceInfoFile exists, 12 otherwise.
    return QFileInfo::exists(QLatin1String(DeviceInfoFile)) ? 10 : 12;
}

} // namespace qsr
