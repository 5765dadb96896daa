/*
 * Provides the base of the dedicated windows. It owns their bindings as unique pointers and tracks
 * their port grids through guarded pointers. It funnels DiDARUException messages to a status line,
 * memo or label. It also handles the close sequence: done asks FormCloseQuery, and FormClose stops
 * the bindings before freeing the grids. FormClose runs at most once, whether from done or from
 * the destructor.
 */
#include "features/TDedicatedForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/ProgramMessage.h"
#include "catalog/tables/Model.h"
#include "catalog/tables/VariableTables.h"
#include "features/TPortUitForm.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEventProcessor.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace qsr {

namespace {

constexpr int DesignFontPoints = 8; // in the desktop's UI font family

// Only DiDARUException is caught and reported; any other exception still propagates to the caller.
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
    // Keeps the inherited font family and changes only its size.
    QFont designFont = font();
    designFont.setPointSize(DesignFontPoints);
    setFont(designFont);
    resize(size);
}

TDedicatedForm::~TDedicatedForm()
{
    // A window destroyed without closing still stops its bindings before they are released; after
    // done this call does nothing.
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

// The returned pointer stays valid while the window lives. Each binding lives in its own heap
// object, so adding more bindings does not move it.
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
    // A parent without a layout gets the scroll box only as a child, unplaced.
    if (parent->layout())
        parent->layout()->addWidget(box);
    auto *grid = new TPortUitForm(box);
    grid->ShowUnit(1, QLatin1String(ModelKey));
    // Held as a QPointer, so a grid freed by FormClose or Qt reads as null.
    m_grids << grid;
    if (scrollBox)
        *scrollBox = box;
    return grid;
}

void TDedicatedForm::ClearGrids()
{
    // Grids already freed are skipped.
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
    // Needs at least one binding, since Binding takes the front of the list.
    return !Binding()->Busy();
}

bool TDedicatedForm::RefuseWhileBusy()
{
    if (ReadComplete())
        return false;
    ShowProgramMessage(this, QLatin1String(NotComplete));
    return true;
}

void TDedicatedForm::WriteRowStatus(DiDARURequest2Edits &binding, QComboBox *status, const QString &option)
{
    // findText gives -1 for an unknown label, and index -1 leaves the combo with no current item.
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
    // Guards the second call that comes from the destructor after done.
    if (m_closed)
        return;
    m_closed = true;
    // Every binding is stopped before any grid is freed, so no late answer lands on a freed check
    // box.
    for (const auto &binding : m_bindings)
        StopAndWait(*binding, StopWaitMs);
    for (const QPointer<TPortUitForm> &grid : m_grids)
        delete grid.data();
}

void TDedicatedForm::showEvent(QShowEvent *event)
{
    // Runs before the base handler, on every show.
    FormActivate();
    QDialog::showEvent(event);
}

void TDedicatedForm::done(int result)
{
    // Once closed, later done calls skip the query and go straight to the base close.
    if (!m_closed && !FormCloseQuery())
        return;
    FormClose();
    QDialog::done(result);
}

} // namespace qsr
