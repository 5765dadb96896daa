/*
 * Turns the column captions and the rows into text. join writes the captions line and then each
 * row, passes every value through a field function, joins the fields with a separator and ends
 * each line with lineEnd. TabSeparated pairs tabField with TAB and "\n", and Csv pairs csvField
 * with comma and CR LF.
 */
#include "configwin/TableText.h"

#include <QRegularExpression>

namespace qsr {

namespace {

QString tabField(const QString &value)
{
    static const QRegularExpression breaks(QStringLiteral("[\t\r\n]"));
    // Works on a copy, and each TAB, CR or LF becomes one blank: "a\tb" gives "a b".
    return QString(value).replace(breaks, QStringLiteral(" "));
}

QString csvField(const QString &value)
{
    QString field = value;
    static const QRegularExpression formula(QStringLiteral("^[=+\\-@]"));
    // A spreadsheet drops a leading TAB or line break and may then read a
    // formula; "\t5" reads as a number to toDouble, which skips blanks.
    static const QRegularExpression blank(QStringLiteral("^[\t\r\n]"));
    bool number = false;
    // "-5" is a number and stays as it is, while "-x" or "=A1" becomes "'-x" or "'=A1". A value
    // opening with TAB or a line break always gets the quote.
    field.toDouble(&number);
    if ((!number && formula.match(field).hasMatch()) || blank.match(field).hasMatch())
        field.prepend(QLatin1Char('\''));
    static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
    // Quoting happens only when needed, after the "'" prefix, so "'=a,b" is quoted whole.
    if (!special.match(field).hasMatch())
        return field;
    // The value a"b,c becomes "a""b,c".
    field.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString join(const QStringList &captions, const TableText::Rows &rows, QString (*field)(const QString &),
             QChar separator, const QString &lineEnd)
{
    QString text;
    const auto line = [&](const QStringList &values) {
        QStringList fields;
        for (const QString &v : values)
            fields << field(v);
        text += fields.join(separator) + lineEnd;
    };
    // The captions line is always written, so an empty table still gives one line.
    line(captions);
    for (const QStringList &row : rows)
        line(row);
    return text;
}

} // namespace

QString TableText::TabSeparated(const QStringList &captions, const Rows &rows)
{
    return join(captions, rows, tabField, QLatin1Char('\t'), QStringLiteral("\n"));
}

QString TableText::Csv(const QStringList &captions, const Rows &rows)
{
    return join(captions, rows, csvField, QLatin1Char(','), QStringLiteral("\r\n"));
}

} // namespace qsr
