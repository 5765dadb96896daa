#include "features/TDedicatedForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "catalog/tables/Model.h"
#include "catalog/tables/ValueRanges.h"
#include "catalog/tables/VariableTables.h"
#include "features/TPortUitForm.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>

namespace qsr {

namespace {

constexpr int DesignFontPoints = 8; // in the desktop's UI font family
constexpr int ReadWatchMs = 50;

bool guarded(const std::function<void()> &action, const std::function<void(const QString &)> &report)
{
    try {
        action();
        return true;
    } catch (const DiDARUException &e) {
        report(e.Message());
        return false;
    }
}

} // namespace

TDedicatedForm::TDedicatedForm(QWidget *owner, const char *name, QSize size)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QLatin1String(name));
    QFont designFont = font();
    designFont.setPointSize(DesignFontPoints);
    setFont(designFont);
    resize(size);

    m_readWatch = new QTimer(this);
    m_readWatch->setInterval(ReadWatchMs);
    connect(m_readWatch, &QTimer::timeout, this, &TDedicatedForm::WatchReads);
    m_busyBar = new QWidget(this);
    m_busyBar->setObjectName(QStringLiteral("BusyBar"));
    auto *bar = new QHBoxLayout(m_busyBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(new QLabel(QStringLiteral("Reading the switch..."), m_busyBar));
    auto *progress = new QProgressBar(m_busyBar);
    progress->setRange(0, 0); // no end known
    progress->setMaximumHeight(progress->fontMetrics().height());
    bar->addWidget(progress, 1);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), m_busyBar);
    cancel->setObjectName(QStringLiteral("CancelReadButton"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &TDedicatedForm::CancelReads);
    bar->addWidget(cancel);
    m_busyBar->hide();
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
    DiDARURequest2Edits *b = binding.get();
    b->OnSetDone = [this, b](DiDARURequest2Controls &, const DiDARUError &outcome) { WriteAnswered(b, outcome); };
    m_bindings.push_back(std::move(binding));
    return b;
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

void TDedicatedForm::ClearGrids()
{
    for (const QPointer<TPortUitForm> &grid : m_grids)
        if (grid)
            grid->ClearChecks();
}

bool TDedicatedForm::Guarded(DiDARURequest2Controls &binding, const std::function<void()> &action)
{
    return guarded(action, [&binding](const QString &message) { binding.ShowStatus(message); });
}

bool TDedicatedForm::Guarded(QPlainTextEdit *memo, const std::function<void()> &action)
{
    return guarded(action, [memo](const QString &message) { memo->appendPlainText(message); });
}

bool TDedicatedForm::Guarded(QLabel *panel, const std::function<void()> &action)
{
    return guarded(action, [panel](const QString &message) { panel->setText(message); });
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

void TDedicatedForm::Read(DiDARURequest2Edits &binding)
{
    binding.Request.Active = true;
    Guarded(binding, [&binding] { binding.Read(); });
    WatchNewReads();
}

void TDedicatedForm::WatchNewReads()
{
    if (m_readWatch->isActive())
        return;
    m_readingSince.start();
    m_readWatch->start();
    WatchReads();
}

void TDedicatedForm::WatchReads()
{
    const bool reading = std::any_of(m_bindings.begin(), m_bindings.end(),
                                     [](const auto &binding) { return binding->Reading(); });
    if (!reading || m_closed) {
        m_readWatch->stop();
        m_busyBar->hide();
        unsetCursor();
        return;
    }
    setCursor(Qt::BusyCursor);
    if (m_readingSince.elapsed() >= BusyBarDelayMs)
        m_busyBar->show();
}

void TDedicatedForm::CancelReads()
{
    for (const auto &binding : m_bindings) {
        if (!binding->Reading())
            continue;
        binding->CancelRead();
        binding->LastKind = 0;
        binding->ShowStatus(QStringLiteral("Cancelled"));
    }
    WatchReads();
}

bool TDedicatedForm::Write(DiDARURequest2Edits &binding, const std::function<void()> &write, WriteDone done)
{
    try {
        binding.Request.Active = true;
        write();
    } catch (const DiDARUException &e) {
        QWidget *control = binding.ControlOf(e.VarIndex());
        if (control) {
            ShowProgramMessage(control, binding.NamedMessage(e));
            if (control->isEnabled())
                control->setFocus();
        } else {
            binding.LastKind = 1;
            binding.ShowStatus(binding.NamedMessage(e));
        }
        return false;
    }
    if (done && binding.RequestMode == DiDARURequest2Controls::rmBlocking)
        done(DiDARUError{});
    else if (done)
        m_writesDone.emplace_back(&binding, std::move(done));
    return true;
}

void TDedicatedForm::WriteAnswered(DiDARURequest2Edits *binding, const DiDARUError &outcome)
{
    WatchNewReads(); // a table is read again after its write
    const auto pending = std::find_if(m_writesDone.begin(), m_writesDone.end(),
                                      [binding](const auto &write) { return write.first == binding; });
    if (pending == m_writesDone.end())
        return;
    const WriteDone done = std::move(pending->second);
    m_writesDone.erase(pending);
    done(outcome);
}

void TDedicatedForm::ApplyOnEnter(const QList<QPushButton *> &buttons)
{
    m_enterButtons.clear();
    for (QPushButton *button : buttons)
        m_enterButtons << button;
}

void TDedicatedForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QWidget *focused = focusWidget();
    const bool inField = qobject_cast<const QLineEdit *>(focused) || qobject_cast<const QComboBox *>(focused) ||
                         qobject_cast<const QCheckBox *>(focused) || qobject_cast<const QAbstractSpinBox *>(focused);
    if (!enter || !inField || m_enterButtons.isEmpty()) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    for (const QPointer<QPushButton> &button : m_enterButtons)
        if (button && !button->isHidden() && button->isEnabled()) {
            button->click();
            return;
        }
}

bool TDedicatedForm::ConfirmDelete(const QString &what)
{
    return qsr::ConfirmDelete(this, what);
}

QString TDedicatedForm::SelectedText(const DiDARURequest2Edits &binding, int var)
{
    const QTreeWidget *list = binding.ListView();
    const int column = binding.ColumnOf(var);
    if (!list || column < 0 || list->selectedItems().isEmpty())
        return QString();
    return list->selectedItems().front()->text(column);
}

void TDedicatedForm::CloseWhenWritten(const DiDARUError &outcome)
{
    if (outcome.Code == 0) {
        close();
        return;
    }
    // The answer comes inside a step of the event pump; the box waits for it to end.
    QMetaObject::invokeMethod(
        this, [this, message = outcome.Message] { ShowProgramMessage(this, message); }, Qt::QueuedConnection);
}

QString TDedicatedForm::NumberFormat(const VariableTable &table, int var, bool advance)
{
    const std::optional<ValueRange> range = RangeOf(table.definitions[var]);
    return range ? NumberFormat(*range, advance) : QStringLiteral("%i");
}

QString TDedicatedForm::NumberFormat(const ValueRange &range, bool advance)
{
    QString format = RangeFormat(range);
    if (advance)
        format.insert(format.size() - 1, QLatin1Char('a'));
    return format;
}

void TDedicatedForm::WriteRowStatus(DiDARURequest2Edits &binding, QComboBox *status, const QString &option)
{
    status->setCurrentIndex(status->findText(option));
    binding.Request.Active = true;
    binding.Write(true, true);
}

QString TDedicatedForm::AgentAddressText()
{
    return SessionDevice.Address;
}

void TDedicatedForm::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    // No answer still on its way reaches a freed check box or the window.
    for (const auto &binding : m_bindings)
        binding->Abandon();
    m_writesDone.clear();
    m_readWatch->stop();
    unsetCursor();
    for (const QPointer<TPortUitForm> &grid : m_grids)
        delete grid.data();
}

void TDedicatedForm::showEvent(QShowEvent *event)
{
    FormActivate();
    QDialog::showEvent(event);
    if (std::exchange(m_shown, true))
        return;
    if (auto *rows = qobject_cast<QBoxLayout *>(layout()))
        rows->addWidget(m_busyBar);
    QMetaObject::invokeMethod(this, [this] { if (!m_closed) FirstRead(); }, Qt::QueuedConnection);
}

void TDedicatedForm::done(int result)
{
    hide();
    FormClose();
    QDialog::done(result);
}

} // namespace qsr
