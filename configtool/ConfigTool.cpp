/*
 * Implements the headless tool. Run parses the options and the command word, checks that each
 * option belongs to its command, and hands over to Snapshot, Diff or Restore. Those commands load
 * snapshot files, and where the switch takes part they call Connect first, which runs the
 * console's start-up on the slash switches. Only then does SnapshotReader::ReadNow read the
 * switch, since it is given no address of its own. Every failure goes through Fail to standard
 * error and yields Error, while comparisons map to Equal or Different.
 */
#include "configtool/ConfigTool.h"

#include "program/CommandLine.h"
#include "snapshot/RestorePlan.h"
#include "snapshot/RestoreRun.h"
#include "snapshot/SnapshotComparison.h"
#include "snapshot/SnapshotFile.h"
#include "snapshot/SnapshotReader.h"
#include "snapshot/SnapshotScope.h"
#include "snmp/ErrorCatalog.h"
#include "startup/ConsoleStartup.h"
#include "startup/SettingsStore.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace qsr {

namespace {

const char *const ProgramName = "qsr7110f-config";

// Passed to CommandLine as the program's description; the exit statuses it lists are the
// ExitStatus values that Run returns.
const char *const Description =
    "Saves, compares and restores the configuration of a QSR-7110F switch.\n"
    "\n"
    "  snapshot [-o FILE] SWITCHES          reads the switch into a snapshot\n"
    "  diff FILE [FILE2 | SWITCHES]         compares a snapshot with another, or with the switch\n"
    "  restore FILE [--dry-run] [--remove-rows] SWITCHES\n"
    "                                       writes the snapshot's settings back to the switch\n"
    "\n"
    "SWITCHES are the console's own: /I<address> /R<read community> /W<write community>\n"
    "/v<version> and the SNMPv3 switches; the agent's port and the SNMPv3 pass phrases\n"
    "come from the device file <address>.cfg, found as the console finds it. Exit\n"
    "status: 0 equal (or done), 1 different, 2 error.";

// Messages of start-up go to standard error; there is nobody to ask.
class StreamPrompts final : public UserPrompts {
public:
    explicit StreamPrompts(QTextStream &err) : m_err(err) {}
    void ShowMessage(const QString &text) override { m_err << text << Qt::endl; }
    // Start-up questions get "no" and "cancel" at once, so an unattended run never waits for an
    // answer.
    bool AskYesNo(const QString &, const QString &) override { return false; }
    bool AskOkCancel(const QString &, const QString &, DefaultButton) override { return false; }
    void ShowError(const QString &text) override { m_err << text << Qt::endl; }

private:
    QTextStream &m_err;
};

// Any argument that starts with a slash counts as a switch, absolute file paths included, which is
// why Diff checks for an existing file first.
bool isSwitch(const QString &argument)
{
    return argument.startsWith(QLatin1Char('/'));
}

} // namespace

ConfigTool::ConfigTool(QTextStream &out, QTextStream &err, QString workingDirectory)
    : m_out(out), m_err(err), m_workingDirectory(std::move(workingDirectory))
{
}

int ConfigTool::Run(const QStringList &arguments)
{
    CommandLine commandLine{QLatin1String(Description)};
    QCommandLineParser &parser = commandLine.Parser();
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("snapshot: writes the snapshot to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    QStringLiteral("restore: shows the set requests without writing."));
    const QCommandLineOption removeRows(QStringLiteral("remove-rows"),
                                        QStringLiteral("restore: also removes rows the snapshot does not have."));
    parser.addOptions({output, dryRun, removeRows});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("snapshot, diff or restore"));
    // A value here means the command line is already handled or refused, and that status is
    // returned unchanged.
    if (const std::optional<int> status = commandLine.Parse(arguments))
        return *status;
    QStringList words = parser.positionalArguments();
    const QString command = words.isEmpty() ? QString() : words.takeFirst();
    // True when the option is unset or the command is its own. For example, "diff -o x FILE" sets
    // -o with the command "diff", so Run fails.
    const auto onlyFor = [&](const QCommandLineOption &option, const char *name) {
        return !parser.isSet(option) || command == QLatin1String(name);
    };
    if (!onlyFor(output, "snapshot") || !onlyFor(dryRun, "restore") || !onlyFor(removeRows, "restore"))
        return commandLine.Fail(QStringLiteral("an option does not go with \"%1\"").arg(command));
    if (command == QLatin1String("snapshot"))
        return Snapshot(parser.value(output), words);
    // diff and restore need at least their FILE; without it they fall through to the failure
    // below.
    if (command == QLatin1String("diff") && !words.isEmpty())
        return Diff(words.first(), words.mid(1));
    if (command == QLatin1String("restore") && !words.isEmpty())
        return Restore(words.first(), parser.isSet(dryRun), parser.isSet(removeRows), words.mid(1));
    return commandLine.Fail(command.isEmpty()
                                ? QStringLiteral("no command")
                                : QStringLiteral("\"%1\" is no command, or lacks its file").arg(command));
}

// Returns Error, so callers can write return Fail(...).
int ConfigTool::Fail(const QString &message)
{
    m_err << ProgramName << ": " << message << Qt::endl;
    return Error;
}

bool ConfigTool::Connect(const QStringList &switches)
{
    // Every word must be a switch, so a stray word such as an extra file name is refused before
    // any start-up runs.
    for (const QString &s : switches) {
        if (!isSwitch(s)) {
            Fail(QStringLiteral("\"%1\" is no switch such as /I<address>").arg(s));
            return false;
        }
    }
    if (switches.isEmpty()) {
        Fail(QStringLiteral("no switches name the switch, such as /I<address>"));
        return false;
    }
    StreamPrompts prompts(m_err);
    try {
        // Start-up uses the settings store and the device file and may throw. A result with no
        // parameters given makes Connect return false without a message of its own.
        const StartupParameters parameters = RunConsoleStartup(
            switches, SettingsStore(SettingsStore::DefaultFileName()), m_workingDirectory, prompts);
        return parameters.ParametersGiven();
    } catch (const DiDARUException &e) {
        Fail(e.Message());
        return false;
    }
}

int ConfigTool::Snapshot(const QString &output, const QStringList &switches)
{
    if (!Connect(switches))
        return Error;
    const SnapshotScope &scope = SnapshotScope::Catalog();
    const SnapshotReader::Outcome read = SnapshotReader::ReadNow(scope, QLatin1String(ProgramName));
    if (!read.snapshot)
        return Fail(read.error);
    // Without -o, the snapshot text goes to standard output; here Equal stands for "done".
    if (output.isEmpty()) {
        m_out << SnapshotFile::Write(*read.snapshot, scope);
        return Equal;
    }
    const QString error = SnapshotFile::Save(output, *read.snapshot, scope);
    return error.isEmpty() ? Equal : Fail(error);
}

int ConfigTool::Diff(const QString &file, const QStringList &rest)
{
    const SnapshotScope &scope = SnapshotScope::Catalog();
    const SnapshotFile::ReadResult first = SnapshotFile::Load(file, scope);
    if (!first.snapshot)
        return Fail(QStringLiteral("%1: %2").arg(file, first.ErrorText()));
    QString secondName = QStringLiteral("switch");
    std::optional<qsr::Snapshot> second;
    // An absolute path looks like a switch ("/t..."): an existing file is FILE2.
    if (rest.size() == 1 && (!isSwitch(rest.first()) || QFileInfo(rest.first()).isFile())) {
        const SnapshotFile::ReadResult other = SnapshotFile::Load(rest.first(), scope);
        if (!other.snapshot)
            return Fail(QStringLiteral("%1: %2").arg(rest.first(), other.ErrorText()));
        second = other.snapshot;
        secondName = rest.first();
    } else {
        if (!Connect(rest))
            return Error;
        const SnapshotReader::Outcome read = SnapshotReader::ReadNow(scope, QLatin1String(ProgramName));
        if (!read.snapshot)
            return Fail(read.error);
        second = read.snapshot;
    }
    // The labels follow the second source. Comparing with the switch prints "snapshot" against
    // "switch"; comparing two files prints both paths.
    const QString firstName = secondName == QLatin1String("switch") ? QStringLiteral("snapshot") : file;
    const std::vector<SnapshotDifference> differences = CompareSnapshots(*first.snapshot, *second, scope);
    m_out << ComparisonText(differences, firstName, secondName);
    // Any difference gives Different, so scheduled jobs can tell a change from an error by the
    // exit status.
    return differences.empty() ? Equal : Different;
}

int ConfigTool::Restore(const QString &file, bool dryRun, bool removeRows, const QStringList &switches)
{
    const SnapshotScope &scope = SnapshotScope::Catalog();
    // The file is loaded before Connect, so a bad file fails without touching the switch.
    const SnapshotFile::ReadResult saved = SnapshotFile::Load(file, scope);
    if (!saved.snapshot)
        return Fail(QStringLiteral("%1: %2").arg(file, saved.ErrorText()));
    if (!Connect(switches))
        return Error;
    const auto readSwitch = [&] { return SnapshotReader::ReadNow(scope, QLatin1String(ProgramName)); };
    const SnapshotReader::Outcome before = readSwitch();
    if (!before.snapshot)
        return Fail(before.error);
    std::vector<SnapshotDifference> chosen;
    // Differences that would remove a row from the switch are kept only with --remove-rows.
    for (const SnapshotDifference &d : CompareSnapshots(*saved.snapshot, *before.snapshot, scope))
        if (removeRows || !RestorePlan::IsRemoval(d))
            chosen.push_back(d);
    const RestorePlan plan(chosen, *saved.snapshot);
    m_out << plan.PreviewText();
    if (dryRun)
        return plan.Steps().empty() && plan.Unmended().empty() ? Equal : Different;

    const RestoreRun::Report report = RestoreRun::RunNow(plan);
    m_err << report.Text() << Qt::endl;
    // The switch is read again and compared with the file, so whatever the restore did not reach
    // is shown as still different.
    const SnapshotReader::Outcome after = readSwitch();
    if (!after.snapshot)
        return Fail(after.error);
    const std::vector<SnapshotDifference> left = CompareSnapshots(*saved.snapshot, *after.snapshot, scope);
    if (!left.empty()) {
        m_err << "Still different:" << Qt::endl;
        m_out << ComparisonText(left, QStringLiteral("snapshot"), QStringLiteral("switch"));
    }
    // A failed run gives Error even when nothing is left different.
    if (report.failed)
        return Error;
    return left.empty() ? Equal : Different;
}

} // namespace qsr
