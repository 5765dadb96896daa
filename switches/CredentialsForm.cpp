/*
 * Builds the credentials form and moves values between its widgets and a SwitchCredentials.
 * SetCredentials fills the widgets while the form's own signals are blocked. Credentials reads
 * them back and trims them to what the version and level use. UpdateEnabled enables only the
 * matching groups and fields and rechecks every text field. Each field's check goes through
 * FieldProblem, which asks SwitchFields whether the field is needed for the credentials the form
 * holds now, so changing a combo box can change what every field requires.
 */
#include "switches/CredentialsForm.h"

#include "switches/CheckedField.h"
#include "snmp/SnmpEngine.h"
#include "startup/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace qsr {

namespace {

// A combo box of codes with their names; "none" (code 1) left out where the
// security level stands for it.
QComboBox *codeCombo(QWidget *parent, const std::vector<SnmpEngine::ProtocolName> &codes)
{
    auto *combo = new QComboBox(parent);
    for (const SnmpEngine::ProtocolName &c : codes)
        if (c.code != 1)
            combo->addItem(QLatin1String(c.name), c.code);
    return combo;
}

QComboBox *codeCombo(QWidget *parent, std::span<const NamedCode> codes)
{
    auto *combo = new QComboBox(parent);
    for (const NamedCode &c : codes)
        combo->addItem(QLatin1String(c.name), c.code);
    return combo;
}

void choose(QComboBox *combo, int code)
{
    // A code with no item leaves the current choice as it was.
    if (const int at = combo->findData(code); at >= 0)
        combo->setCurrentIndex(at);
}

int chosen(const QComboBox *combo)
{
    // An empty combo box has no data, which converts to 0.
    return combo->currentData().toInt();
}

} // namespace

CredentialsForm::CredentialsForm(QWidget *parent) : QWidget(parent), m_layout(new QFormLayout)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_layout);

    m_version = codeCombo(this, SnmpVersions());
    m_layout->addRow(tr("SNMP &version:"), m_version);
    m_port = new QSpinBox(this);
    m_port->setRange(1, 65535);
    m_layout->addRow(tr("UDP &port:"), m_port);
    // The session counts the time-out in hundredths of a second.
    m_timeout = new QDoubleSpinBox(this);
    m_timeout->setDecimals(2);
    // A stored time-out of 150 shows as 1.50 s; the range bounds are divided the same way.
    m_timeout->setRange(TimeoutRange.low / 100.0, TimeoutRange.high / 100.0);
    m_timeout->setSingleStep(0.5);
    m_timeout->setSuffix(tr(" s"));
    m_timeout->setToolTip(tr("How long a request waits for each answer"));
    m_retries = new QSpinBox(this);
    m_retries->setRange(RetriesRange.low, RetriesRange.high);
    m_retries->setToolTip(tr("How often a request is sent again when no answer comes"));
    auto *waiting = new QHBoxLayout;
    waiting->addWidget(m_timeout, 1);
    waiting->addWidget(new QLabel(tr("Retries:"), this));
    waiting->addWidget(m_retries, 1);
    m_layout->addRow(tr("Ti&me-out:"), waiting);
    // The time-out row holds a layout rather than a widget, so its label's shortcut would have
    // nothing to focus; the label is pointed at the time-out box instead.
    if (auto *label = qobject_cast<QLabel *>(m_layout->labelForField(waiting)))
        label->setBuddy(m_timeout);
    m_bulkWalk = new QCheckBox(tr("Read tables with &GETBULK"), this);
    m_layout->addRow(QString(), m_bulkWalk);

    m_communities = new QGroupBox(tr("Communities (SNMPv1, SNMPv2c)"), this);
    auto *communities = new QFormLayout(m_communities);
    AddField(communities, Field::ReadCommunity, tr("&Read community:"), false);
    AddField(communities, Field::WriteCommunity, tr("&Write community:"), false);
    column->addWidget(m_communities);

    m_user = new QGroupBox(tr("User (SNMPv3)"), this);
    auto *user = new QFormLayout(m_user);
    AddField(user, Field::SecurityName, tr("&User name:"), false);
    m_level = codeCombo(m_user, SecurityLevels());
    user->addRow(tr("Security &level:"), m_level);
    m_auth = codeCombo(m_user, SnmpEngine::AuthProtocols());
    user->addRow(tr("&Authentication:"), m_auth);
    AddField(user, Field::AuthPassword, tr("Authentication pass p&hrase:"), true);
    m_priv = codeCombo(m_user, SnmpEngine::PrivProtocols());
    user->addRow(tr("Privac&y:"), m_priv);
    AddField(user, Field::PrivPassword, tr("Pr&ivacy pass phrase:"), true);
    AddField(user, Field::ContextName, tr("&Context name:"), false);
    AddField(user, Field::ContextEngineId, tr("Context &engine ID:"), false);
    m_fields[Field::ContextEngineId]->Edit()->setPlaceholderText(tr("empty: the switch's own"));
    m_fields[Field::ContextEngineId]->Edit()->setToolTip(tr("Empty for the switch's own engine ID, or 0x and hex digits"));
    column->addWidget(m_user);
    column->addStretch();

    // A combo box change can switch the version or level, so the enabled state and every field's
    // check are updated before Changed is emitted.
    for (QComboBox *combo : {m_version, m_level, m_auth, m_priv})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            UpdateEnabled();
            emit Changed();
        });
    for (QSpinBox *spin : {m_port, m_retries})
        connect(spin, &QSpinBox::valueChanged, this, &CredentialsForm::Changed);
    connect(m_timeout, &QDoubleSpinBox::valueChanged, this, &CredentialsForm::Changed);
    connect(m_bulkWalk, &QCheckBox::toggled, this, &CredentialsForm::Changed);
    // Gives the widgets the values of a default SwitchCredentials and sets the first enabled
    // state.
    SetCredentials(SwitchCredentials{});
}

CheckedField *CredentialsForm::AddField(QFormLayout *layout, Field field, const QString &label, bool masked)
{
    // The check reads the form's current credentials at each call, so it follows later changes of
    // version or level.
    auto *edit = new CheckedField([this, field](const QString &value) { return FieldProblem(field, value); }, masked,
                                  layout->parentWidget());
    layout->addRow(label, edit);
    connect(edit, &CheckedField::Changed, this, &CredentialsForm::Changed);
    m_fields[field] = edit;
    return edit;
}

QString CredentialsForm::FieldProblem(Field field, const QString &value) const
{
    return SwitchFields::Problem(field, value, SwitchFields::Needed(field, Credentials()));
}

void CredentialsForm::SetCredentials(const SwitchCredentials &c)
{
    // Only signals of the form itself are blocked, so filling it emits no Changed; the widgets'
    // own signals still run the connected handlers.
    const QSignalBlocker blocker(this);
    // The combo boxes are set before the texts because each SetText rechecks its field, and that
    // check reads the version and level from these boxes.
    choose(m_version, c.version);
    m_port->setValue(c.port);
    m_timeout->setValue(c.timeout / 100.0);
    m_retries->setValue(c.retries);
    m_bulkWalk->setChecked(c.bulkWalk);
    choose(m_level, c.securityLevel);
    choose(m_auth, c.authProtocol);
    choose(m_priv, c.privProtocol);
    const std::pair<Field, const QString &> texts[] = {
        {Field::ReadCommunity, c.readCommunity}, {Field::WriteCommunity, c.writeCommunity},
        {Field::SecurityName, c.securityName},   {Field::AuthPassword, c.authPassword},
        {Field::PrivPassword, c.privPassword},   {Field::ContextName, c.contextName},
        {Field::ContextEngineId, c.contextEngineId},
    };
    for (const auto &[field, text] : texts)
        m_fields.at(field)->SetText(text);
    // Also needed when no combo box changed its index, because then no handler ran and the enabled
    // state would stay as it was.
    UpdateEnabled();
}

SwitchCredentials CredentialsForm::Credentials() const
{
    SwitchCredentials c;
    c.version = uint8_t(chosen(m_version));
    c.port = uint16_t(m_port->value());
    // Rounded back to hundredths, so 1.50 s gives 150.
    c.timeout = int32_t(std::lround(m_timeout->value() * 100));
    c.retries = m_retries->value();
    c.bulkWalk = m_bulkWalk->isChecked();
    c.securityLevel = chosen(m_level);
    c.authProtocol = chosen(m_auth);
    c.privProtocol = chosen(m_priv);
    c.readCommunity = m_fields.at(Field::ReadCommunity)->Text();
    c.writeCommunity = m_fields.at(Field::WriteCommunity)->Text();
    c.securityName = m_fields.at(Field::SecurityName)->Text();
    c.authPassword = m_fields.at(Field::AuthPassword)->Text();
    c.privPassword = m_fields.at(Field::PrivPassword)->Text();
    c.contextName = m_fields.at(Field::ContextName)->Text();
    c.contextEngineId = m_fields.at(Field::ContextEngineId)->Text();
    return c.Used();
}

void CredentialsForm::UpdateEnabled()
{
    const SwitchCredentials c = Credentials();
    m_communities->setEnabled(!c.IsSnmpV3());
    m_user->setEnabled(c.IsSnmpV3());
    m_bulkWalk->setEnabled(c.version != 0);
    m_auth->setEnabled(c.NeedsAuthentication());
    m_fields.at(Field::AuthPassword)->setEnabled(c.NeedsAuthentication());
    m_priv->setEnabled(c.NeedsPrivacy());
    m_fields.at(Field::PrivPassword)->setEnabled(c.NeedsPrivacy());
    // Enabling changes what Problem returns, since a disabled field has none, so every field is
    // rechecked.
    for (const auto &[field, edit] : m_fields)
        edit->Recheck();
}

QWidget *CredentialsForm::Reveal()
{
    QWidget *first = nullptr;
    // Every field is revealed, not just those up to the first problem. The fields are visited in
    // the order of the Field values, since m_fields is a std::map.
    for (const auto &[field, edit] : m_fields)
        if (!edit->Reveal() && !first)
            first = edit;
    return first;
}

} // namespace qsr
