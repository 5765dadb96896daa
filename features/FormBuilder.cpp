/*
 * Creates a form's controls with m_form as their parent and an object name, so the form deletes
 * them. Buttons go into a column layout and run a callback on click. Lists get copy and export
 * through ListRowsText, and count labels follow a list's model. Arrange gives the form its top
 * layout from a main widget, the button column and an optional bottom widget, so it comes after
 * the controls are made, once per form. EnableWhileSelected and OnRowClick tie selection changes
 * to a button's state or a handler.
 */
#include "features/FormBuilder.h"

#include "configwin/ListRowsText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace qsr {

namespace {

constexpr int MemoHeight = 90;
constexpr int StatusPanelWidth = 50;

template<typename Control>
Control *named(QWidget *owner, const char *name)
{
    auto *control = new Control(owner);
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

QPushButton *FormBuilder::Button(QBoxLayout *column, const char *name, const QString &text,
                                 const std::function<void()> &click) const
{
    auto *button = named<QPushButton>(m_form, name);
    button->setText(text);
    // Focus does not make the button the default one that Enter triggers.
    button->setAutoDefault(false);
    column->addWidget(button);
    // With m_form as context, the connection ends when the form is destroyed.
    QObject::connect(button, &QPushButton::clicked, m_form, click);
    return button;
}

QPlainTextEdit *FormBuilder::Memo(const char *name) const
{
    auto *memo = named<QPlainTextEdit>(m_form, name);
    memo->setReadOnly(true);
    memo->setMaximumHeight(MemoHeight);
    return memo;
}

QTreeWidget *FormBuilder::ListView(const char *name) const
{
    // The file-name lambda reads the title when an export asks. A title "Ports: sw1" gives
    // "Ports", and a title without ": " is used whole.
    auto *list = named<QTreeWidget>(m_form, name);
    // Columns fit the rows in view: a table of tens of thousands of rows is
    // not measured row by row.
    list->header()->setResizeContentsPrecision(0);
    // The file a list is exported to is named after its window, without the switch.
    new ListRowsText(list, [list] { return list->window()->windowTitle().section(QStringLiteral(": "), 0, 0); });
    return list;
}

QLineEdit *FormBuilder::Edit(const char *name) const
{
    return named<QLineEdit>(m_form, name);
}

QComboBox *FormBuilder::Combo(const char *name) const
{
    return named<QComboBox>(m_form, name);
}

QLabel *FormBuilder::StaticText(const char *name) const
{
    auto *text = named<QLabel>(m_form, name);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return text;
}

QFormLayout *FormBuilder::Fields() const
{
    // The layout sits on a new, margin-less child widget of the form, which the caller reaches
    // through the layout's parentWidget().
    auto *fields = new QFormLayout(new QWidget(m_form));
    fields->setContentsMargins(0, 0, 0, 0);
    return fields;
}

QWidget *FormBuilder::Page(QTabWidget *pages, const QString &caption) const
{
    auto *page = new QWidget(pages);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    pages->addTab(page, caption);
    return page;
}

QLabel *FormBuilder::RowCounter(QBoxLayout *column, QTreeWidget *list, const char *name,
                                const QString &caption) const
{
    QLabel *count = StaticText(name);
    count->setAlignment(Qt::AlignCenter);
    // Shows "0" until the model next reports a change. Rows already in the list are not counted
    // here.
    count->setText(QStringLiteral("0"));
    column->addWidget(count);
    if (!caption.isEmpty()) {
        auto *captionLabel = new QLabel(caption, m_form);
        captionLabel->setAlignment(Qt::AlignCenter);
        column->addWidget(captionLabel);
    }
    // Counted on the model: it also reports the rows going while the list is destroyed.
    QAbstractItemModel *rows = list->model();
    // The label is the context, so the updates stop when it is destroyed.
    const auto showCount = [count, rows] { count->setText(QString::number(rows->rowCount())); };
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, count, showCount);
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, count, showCount);
    QObject::connect(rows, &QAbstractItemModel::modelReset, count, showCount);
    return count;
}

QStatusBar *FormBuilder::StatusBar(QLabel **panel) const
{
    // The status bar is not put into any layout here, so the caller places it, for example as
    // Arrange's bottom widget.
    auto *bar = named<QStatusBar>(m_form, "StatusBar1");
    bar->setSizeGripEnabled(false);
    if (panel) {
        *panel = new QLabel(bar);
        // Long status lines are cut at the window's edge rather than widening it.
        (*panel)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        (*panel)->setMinimumWidth(StatusPanelWidth);
        (*panel)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // With stretch 1, the panel takes the bar's whole width.
        bar->addWidget(*panel, 1);
    }
    return bar;
}

void FormBuilder::Arrange(QWidget *main, QBoxLayout *buttons, QWidget *bottom) const
{
    // The stretch at the end keeps the buttons at the top of their column.
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(main, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(m_form);
    // The top row takes all extra height, and the bottom widget keeps its hinted height.
    layout->addLayout(top, 1);
    if (bottom)
        layout->addWidget(bottom);
}

void FormBuilder::EnableWhileSelected(QPushButton *button, QTreeWidget *list)
{
    // The button's state changes only on the next selection change, not now.
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, button,
                     [button, list] { button->setEnabled(!list->selectedItems().isEmpty()); });
}

void FormBuilder::OnRowClick(QTreeWidget *list, const std::function<void(QTreeWidgetItem *row)> &handler) const
{
    // The handler gets the first of selectedItems(), or null once the selection is empty. The
    // selection model is the one the list has now.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, m_form, [list, handler] {
        const QList<QTreeWidgetItem *> rows = list->selectedItems();
        handler(rows.isEmpty() ? nullptr : rows.front());
    });
}

} // namespace qsr
