#pragma once

#include "switches/SwitchEntry.h"
#include "switches/SwitchFields.h"

#include <QWidget>
#include <map>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QSpinBox;

namespace qsr {

class CheckedField;

// The fields of SwitchCredentials: port, version, time-out and retries, the
// table walk, the communities of SNMPv1
// and SNMPv2c, the SNMPv3 user with its level, protocols and pass phrases
// (masked, with a button that shows them) and its context. Only the fields of the chosen version and level are enabled; each
// text field shows its problem as it is typed.
class CredentialsForm : public QWidget {
    Q_OBJECT
public:
    explicit CredentialsForm(QWidget *parent = nullptr);

    void SetCredentials(const SwitchCredentials &credentials);
    // What the fields hold, without what the version and level do not use.
    SwitchCredentials Credentials() const;
    // Shows the problems of every enabled field, also of empty ones; the
    // first field with a problem, or null.
    QWidget *Reveal();
    // The layout the form's rows are in, for a dialog to put its own rows first.
    QFormLayout *Layout() const { return m_layout; }

signals:
    void Changed();

private:
    using Field = SwitchFields::Field;
    CheckedField *AddField(QFormLayout *layout, Field field, const QString &label, bool masked);
    void UpdateEnabled();
    QString FieldProblem(Field field, const QString &value) const;

    QFormLayout *m_layout;
    QSpinBox *m_port;
    QDoubleSpinBox *m_timeout; // seconds
    QSpinBox *m_retries;
    QComboBox *m_version;
    QCheckBox *m_bulkWalk;
    QGroupBox *m_communities;
    QGroupBox *m_user;
    QComboBox *m_level;
    QComboBox *m_auth;
    QComboBox *m_priv;
    std::map<Field, CheckedField *> m_fields;
};

} // namespace qsr
