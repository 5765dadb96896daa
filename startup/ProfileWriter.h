#pragma once

#include <QByteArray>
#include <QString>

namespace qsr {

// INI text that PrivateProfile reads back value for value: "[section]" and
// "key=value" lines in UTF-8. A value that begins and ends with the same
// quote goes into one more pair of them, which the reader drops again.
class ProfileWriter {
public:
    // Why a value would not read back as it is written (blanks around it,
    // control characters, text that is not valid Unicode); empty when it would.
    static QString ValueProblem(const QString &value);

    void AddSection(const QString &name);
    // The value must have no ValueProblem.
    void Add(const QString &key, const QString &value);

    const QByteArray &Text() const { return m_text; }

private:
    QByteArray m_text;
};

} // namespace qsr
