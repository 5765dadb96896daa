#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace qsr {

// The command line as every program of the project answers it: -h or --help
// prints the usage on standard output, --version the program's name and the
// project's version; an unknown option, a missing value or a wrong one ends
// the program with one line on standard error and exit status 2.
//
//     CommandLine commandLine(QStringLiteral("What the program does."));
//     commandLine.Parser().addOption({QStringLiteral("seconds"), ...});
//     if (const std::optional<int> status = commandLine.Parse(arguments))
//         return *status;
//
// It needs no application object, so a program can answer before it opens a
// display.
class CommandLine {
public:
    static constexpr int UsageErrorStatus = 2;

    explicit CommandLine(const QString &description);

    // The program's own options and positional arguments are added here.
    QCommandLineParser &Parser() { return m_parser; }
    const QCommandLineParser &Parser() const { return m_parser; }

    // The arguments as the program got them, before an application object
    // takes its own.
    static QStringList Arguments(int argc, char **argv);

    // Parses the arguments, the program's path first. Returns the exit status
    // when the program ends here: 0 after --help or --version, 2 after an
    // error; nothing when it goes on.
    std::optional<int> Parse(const QStringList &arguments);

    // Reports a wrong argument in one line on standard error and returns the
    // exit status for it.
    int Fail(const QString &message);
    // Whether a wrong argument was reported.
    bool Failed() const { return m_failed; }

    // Reports the first positional argument after the first most as unexpected.
    void LimitArguments(qsizetype most);
    // The whole number in text, within [low, high]. Any other text is
    // reported (the first wrong one only; what names it) and reads as low.
    int Number(const QString &what, const QString &text, int low, int high);
    // The same for the value of an option, named by its long name.
    int OptionNumber(const QString &option, int low, int high);

    // The program's file name, without its directory.
    const QString &ProgramName() const { return m_programName; }
    QString HelpText() const;
    QString VersionText() const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QString m_programName;
    bool m_failed = false;
};

} // namespace qsr
