/*
 * Builds INI text line by line into a UTF-8 byte buffer. ValueProblem tells callers which values
 * would not come back unchanged through PrivateProfile.
 */
#include "startup/ProfileWriter.h"

namespace qsr {

namespace {

// What the reader trims from both ends: white space, control characters and
// the end-of-file mark ^Z.
bool trimmed(QChar c)
{
    return c.isSpace() || c.unicode() <= 0x20 || c.unicode() == 0x1a;
}

bool quoted(const QString &value)
{
    return value.size() > 1 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
           && value.back() == value.front();
}

} // namespace

QString ProfileWriter::ValueProblem(const QString &value)
{
    // Only the two ends matter here, because the reader keeps blanks inside a value.
    if (!value.isEmpty() && (trimmed(value.front()) || trimmed(value.back())))
        return QStringLiteral("begins or ends with a blank");
    for (QChar c : value)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("holds a control character");
    if (!value.isValidUtf16())
        return QStringLiteral("is not valid Unicode text");
    return {};
}

void ProfileWriter::AddSection(const QString &name)
{
    m_text += '[' + name.toUtf8() + "]\n";
}

void ProfileWriter::Add(const QString &key, const QString &value)
{
    // Example: a value that is "x" with its quotes is written with one more pair, and the reader
    // strips one pair back to "x"; any other value is written as is.
    const QString written = quoted(value) ? value.front() + value + value.front() : value;
    m_text += key.toUtf8() + '=' + written.toUtf8() + '\n';
}

} // namespace qsr
