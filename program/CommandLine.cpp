/*
 * Wraps QCommandLineParser: Parse deals with help, version and parse errors itself and returns an
 * exit status for them. Afterwards the program checks its own arguments with LimitArguments and
 * Number. These report only the first error through Fail, which records it in m_failed.
 */
#include "program/CommandLine.h"

#include "program/ProjectVersion.h"

#include <QFileInfo>
#include <cstdio>

namespace qsr {

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    // Flushing makes the text appear even if the program exits at once.
    std::fflush(stream);
}

} // namespace

CommandLine::CommandLine(const QString &description)
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")),
      m_version(QStringLiteral("version"), QStringLiteral("Shows the program's version."))
{
    m_parser.setApplicationDescription(description);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
}

QStringList CommandLine::Arguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<int> CommandLine::Parse(const QStringList &arguments)
{
    // An empty argument list leaves the program name empty.
    m_programName = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    // parse rather than process, so Qt neither prints nor exits on its own.
    if (!m_parser.parse(arguments))
        return Fail(m_parser.errorText());
    if (m_parser.isSet(m_help)) {
        print(stdout, HelpText());
        return 0;
    }
    if (m_parser.isSet(m_version)) {
        print(stdout, VersionText());
        return 0;
    }
    return std::nullopt;
}

int CommandLine::Fail(const QString &message)
{
    QString text = message;
    // A message "bad value." becomes "prog: bad value (see prog --help)".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    print(stderr, QStringLiteral("%1: %2 (see %1 --help)\n").arg(m_programName, text));
    m_failed = true;
    return UsageErrorStatus;
}

void CommandLine::LimitArguments(qsizetype most)
{
    const QStringList given = m_parser.positionalArguments();
    // given[most] is the first extra argument: with most = 1 and arguments "a b", "b" is reported.
    if (given.size() > most && !m_failed)
        Fail(QStringLiteral("unexpected argument \"%1\"").arg(given[most]));
}

int CommandLine::Number(const QString &what, const QString &text, int low, int high)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok && n >= low && n <= high)
        return n;
    if (!m_failed)
        Fail(QStringLiteral("%1 takes a whole number from %2 to %3, not \"%4\"").arg(what).arg(low).arg(high).arg(text));
    // Returning low gives the caller a usable value; Failed tells whether it was reported.
    return low;
}

int CommandLine::OptionNumber(const QString &option, int low, int high)
{
    // An option that was not given has an empty value, which fails toInt and is reported.
    return Number(QStringLiteral("--") + option, m_parser.value(option), low, high);
}

QString CommandLine::HelpText() const
{
    // Qt names the program by the path it was started with, or by a
    // placeholder before the application object exists.
    QString text = m_parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const qsizetype options = text.indexOf(QLatin1String(" [options]"));
    // "Usage: /usr/bin/prog [options]" becomes "Usage: prog [options]"; without that pattern the
    // text is left as it is.
    if (text.startsWith(usage) && options > 0)
        text.replace(usage.size(), options - usage.size(), m_programName);
    return text;
}

QString CommandLine::VersionText() const
{
    return QStringLiteral("%1 %2\n").arg(m_programName, QLatin1String(ProjectVersion()));
}

} // namespace qsr
