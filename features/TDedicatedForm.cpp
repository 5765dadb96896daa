#include "features/TDedicatedForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "catalog/tables/Model.h"
#include "catalog/tables/VariableTables.h"
#include "features/TPortUitForm.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEventProcessor.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace qsr {

namespace {

constexpr int DesignFontPoints = 8; // in the desktop's UI font family
constexpr int MemoHeight = 90;
constexpr int StatusPanelWidth = 50;

} // namespace

TDedicatedForm::TDedicatedForm(QWidget *owner, const char *name, QSize size)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QLatin1String(name));
    QFont designFont = font();
    designFont.setPointSize(DesignFontPoints);
    setFont(designFont);
    resize(size);
}

TDedicatedForm::~TDedicatedForm()
{
    FormClose();
    for (std::unique_ptr<DiDARURequest2Edits> &binding : m_bindings)
        ReleaseBinding(std::move(binding), 0);
}

std::vector<DiDARURequest2Edits *> TDedicatedForm::Bindings() const
{
    std::vector<DiDARURequest2Edits *> bindings;
    for (const auto &binding : m_bindings)
        bindings.push_back(binding.get());
    return bindings;
}

DiDARURequest2Edits *TDedicatedForm::AddBinding(const VariableTable &table, uint8_t listKind, QObject *statusTarget)
{
    auto binding = std::make_unique<DiDARURequest2Edits>(this);
    binding->Request.Variables = DiDARUVarList(table.definitions, listKind, table.keyCount);
    binding->SetStatusTarget(statusTarget);
    m_bindings.push_back(std::move(binding));
    return m_bindings.back().get();
}

DiDARURequest2Edits *TDedicatedForm::AddListBinding(const VariableTable &table, uint8_t listKind, QTreeWidget *list,
                                                    QPlainTextEdit *memo, QWidget *editor)
{
    DiDARURequest2Edits *binding = AddBinding(table, listKind, memo);
    binding->SetConstraintOwner(editor);
    binding->BindListView(list, true);
    return binding;
}

TPortUitForm *TDedicatedForm::AddGrid(QWidget *parent, QWidget **scrollBox)
{
    auto *box = new QScrollArea(parent);
    box->setFrameShape(QFrame::NoFrame);
    if (parent->layout())
        parent->layout()->addWidget(box);
    auto *grid = new TPortUitForm(box);
    grid->ShowUnit(1, QLatin1String(ModelKey));
    m_grids << grid;
    if (scrollBox)
        *scrollBox = box;
    return grid;
}

TPortUitForm *TDedicatedForm::AddGridPage(QTabWidget *pages, const QString &caption, QWidget **scrollBox)
{
    auto *page = new QWidget(pages);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    pages->addTab(page, caption);
    return AddGrid(page, scrollBox);
}

void TDedicatedForm::ClearGrids()
{
    for (const QPointer<TPortUitForm> &grid : m_grids)
        if (grid)
            grid->ClearChecks();
}

void TDedicatedForm::OnRowClick(QTreeWidget *list, const std::function<void(QTreeWidgetItem *row)> &handler)
{
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [list, handler] {
        const QList<QTreeWidgetItem *> rows = list->selectedItems();
        handler(rows.isEmpty() ? nullptr : rows.front());
    });
}

bool TDedicatedForm::Guarded(const std::function<void()> &action, const std::function<void(const QString &)> &report)
{
    try {
        action();
        return true;
    } catch (const DiDARUException &e) {
        report(e.Message());
        return false;
    }
}

bool TDedicatedForm::Guarded(DiDARURequest2Controls &binding, const std::function<void()> &action)
{
    return Guarded(action, [&binding](const QString &message) { binding.ShowStatus(message); });
}

QPushButton *TDedicatedForm::AddButton(QBoxLayout *column, const char *name, const QString &text,
                                       const std::function<void()> &click)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    column->addWidget(button);
    connect(button, &QPushButton::clicked, this, click);
    return button;
}

QPlainTextEdit *TDedicatedForm::NewMemo(const char *name)
{
    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setMaximumHeight(MemoHeight);
    return memo;
}

QTreeWidget *TDedicatedForm::NewListView(const char *name)
{
    auto *list = new QTreeWidget(this);
    list->setObjectName(QLatin1String(name));
    // Columns fit the rows in view: a table of tens of thousands of rows is
    // not measured row by row.
    list->header()->setResizeContentsPrecision(0);
    return list;
}

QLineEdit *TDedicatedForm::NewEdit(const char *name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QComboBox *TDedicatedForm::NewCombo(const char *name)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(name));
    return combo;
}

QFormLayout *TDedicatedForm::NewFields()
{
    auto *fields = new QFormLayout(new QWidget(this));
    fields->setContentsMargins(0, 0, 0, 0);
    return fields;
}

void TDedicatedForm::EnableWhileSelected(QPushButton *button, QTreeWidget *list)
{
    connect(list, &QTreeWidget::itemSelectionChanged, button,
            [button, list] { button->setEnabled(!list->selectedItems().isEmpty()); });
}

QLabel *TDedicatedForm::NewStaticText(const char *name)
{
    auto *text = new QLabel(this);
    text->setObjectName(QLatin1String(name));
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return text;
}

QLabel *TDedicatedForm::AddRowCounter(QBoxLayout *column, QTreeWidget *list, const char *name, const QString &caption)
{
    QLabel *count = NewStaticText(name);
    count->setAlignment(Qt::AlignCenter);
    count->setText(QStringLiteral("0"));
    column->addWidget(count);
    if (!caption.isEmpty()) {
        auto *captionLabel = new QLabel(caption, this);
        captionLabel->setAlignment(Qt::AlignCenter);
        column->addWidget(captionLabel);
    }
    // Counted on the model: it also reports the rows going while the list is destroyed.
    QAbstractItemModel *rows = list->model();
    const auto showCount = [count, rows] { count->setText(QString::number(rows->rowCount())); };
    connect(rows, &QAbstractItemModel::rowsInserted, count, showCount);
    connect(rows, &QAbstractItemModel::rowsRemoved, count, showCount);
    connect(rows, &QAbstractItemModel::modelReset, count, showCount);
    return count;
}

void TDedicatedForm::Arrange(QWidget *main, QBoxLayout *buttons, QWidget *bottom)
{
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(main, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    if (bottom)
        layout->addWidget(bottom);
}

bool TDedicatedForm::ReadComplete() const
{
    return !Binding()->Busy();
}

bool TDedicatedForm::RefuseWhileBusy()
{
    if (ReadComplete())
        return false;
    ShowProgramMessage(this, QLatin1String(NotComplete));
    return true;
}

QStatusBar *TDedicatedForm::NewStatusBar(QLabel **panel)
{
    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    if (panel) {
        *panel = new QLabel(bar);
        // Long status lines are cut at the window's edge rather than widening it.
        (*panel)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        (*panel)->setMinimumWidth(StatusPanelWidth);
        (*panel)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(*panel, 1);
    }
    return bar;
}

void TDedicatedForm::WriteRowStatus(DiDARURequest2Edits &binding, QComboBox *status, const QString &option)
{
    status->setCurrentIndex(status->findText(option));
    binding.Request.Active = true;
    Guarded(binding, [&binding] { binding.Write(true, true); });
}

QString TDedicatedForm::AgentAddressText()
{
    return SessionDevice.Address;
}

void TDedicatedForm::Warn(const QString &text)
{
    QMessageBox::warning(this, QStringLiteral("Warning"), text, QMessageBox::Ok);
}

void TDedicatedForm::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    for (const auto &binding : m_bindings)
        StopAndWait(*binding, StopWaitMs);
    for (const QPointer<TPortUitForm> &grid : m_grids)
        delete grid.data();
}

void TDedicatedForm::showEvent(QShowEvent *event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TDedicatedForm::done(int result)
{
    if (!m_closed && !FormCloseQuery())
        return;
    FormClose();
    QDialog::done(result);
}

LeaveOut::LeaveOut(DiDARUVarList &list, std::initializer_list<int> entries, bool active) : m_list(list)
{
    if (active)
        m_entries = entries;
    for (const int i : m_entries)
        m_list.EntryAt(i).access |= invalid;
}

LeaveOut::~LeaveOut()
{
    for (const int i : m_entries)
        m_list.EntryAt(i).access &= ~uint32_t(invalid);
}

} // namespace qsr
