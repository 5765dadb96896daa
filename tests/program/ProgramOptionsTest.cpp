/*
 * Runs every built program named in QSR_PROGRAM_FILES as a child process without display settings
 * and checks how it answers --help, -h, --version and an unknown switch. It checks the exit code,
 * how standard output starts, and that an error is exactly one line on standard error. The
 * parameterized suite gets one instance per program, named from its file name. A separate test
 * opens each program's manual page source under packaging/man and demands that every long option
 * its --help prints appears there. It also checks that the two named programs were among those
 * with a page.
 */
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The -1 default doubles as the outcome of a run that timed out or did not exit normally, with
// both outputs empty then.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program without a display: answering its command line needs none.
Outcome run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM gone, a program that tried to open a
    // window could not, so a passing run shows the options are handled before any display is
    // needed.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Waits at most 30 s. On a timeout the child is killed and reaped so it does not outlive the
    // test, and a default Outcome, exit code -1, is returned.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A crash gives -1 even though exitCode() may hold some value, so a crash never matches an
    // expected 0 or 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QStringList programFiles()
{
    // The macro holds program paths separated by '|'. SkipEmptyParts drops empty pieces, so "a|b|"
    // gives two programs and an empty macro gives none.
    return QStringLiteral(QSR_PROGRAM_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

class ProgramOptions : public ::testing::TestWithParam<QString> {
protected:
    QString program() const { return GetParam(); }
    // Only the file name, for example "qsr-switch-sim" from a full build path, appears in the
    // expected usage, version and error texts.
    QString name() const { return QFileInfo(GetParam()).fileName(); }
};

TEST_P(ProgramOptions, AnswerHelpVersionAndAWrongSwitch)
{
    struct Case {
        const char *argument;
        int exitCode;
        QString out; // what standard output starts with
        QString err; // the one line on standard error, up to the switch's name
    };
    // The unknown-switch message names the switch without its leading dashes and ends with a
    // pointer to --help, and the exit code expected is 2.
    const Case cases[] = {
        {"--help", 0, QStringLiteral("Usage: %1 ").arg(name()), QString()},
        {"-h", 0, QStringLiteral("Usage: %1 ").arg(name()), QString()},
        {"--version", 0, QStringLiteral("%1 %2\n").arg(name(), QLatin1String(QSR_PROJECT_VERSION)), QString()},
        {"--no-such-switch", 2, QString(), QStringLiteral("%1: Unknown option 'no-such-switch' (see %1 --help)").arg(name())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.argument);
        const Outcome r = run(program(), {QLatin1String(c.argument)});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(c.out)) << r.out.toStdString();
        // Both ways: the help and version cases must print something, and the error case must
        // print nothing at all on standard output.
        EXPECT_TRUE(c.out.isEmpty() == r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.toStdString();
        // No line on standard error for the good switches and exactly one for the bad one, so an
        // extra diagnostic line fails the test.
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), c.err.isEmpty() ? 0 : 1) << r.err.toStdString();
    }
    // The version case checked only that the output starts with "name version\n"; this makes sure
    // no further line follows it.
    EXPECT_EQ(run(program(), {QStringLiteral("--version")}).out.count(QLatin1Char('\n')), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramOptions, ::testing::ValuesIn(programFiles()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             // gtest instance names allow only letters, digits and underscores, so
                             // dashes in program names are turned into underscores, e.g.
                             // qsr-switch-sim becomes qsr_switch_sim.
                             return QFileInfo(info.param).fileName().replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

// The installed programs, those with a manual page, are among them, and each
// page names every option the program's --help lists.
TEST(ProgramOptions, ManualPagesNameEveryOption)
{
    // Matches "--" followed by a lowercase letter and lowercase letters, digits or dashes, and not
    // preceded by a word character or a dash. So "--state-dir" in "  --state-dir <dir>" matches,
    // while "a--b" or a third dash does not start a match.
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z0-9-]*"));
    QStringList documented;
    for (const QString &program : programFiles()) {
        const QString name = QFileInfo(program).fileName();
        QFile page(QStringLiteral(QSR_SOURCE_DIR "/packaging/man/%1.1.scd").arg(name));
        // Programs without a page are skipped, not failed. That is why the two checks at the end
        // demand that the known programs were covered.
        if (!page.open(QIODevice::ReadOnly))
            continue;
        documented << name;
        const QString text = QString::fromUtf8(page.readAll());
        for (const QRegularExpressionMatch &m : option.globalMatch(run(program, {QStringLiteral("--help")}).out))
            EXPECT_TRUE(text.contains(m.captured())) << name.toStdString() << " " << m.captured().toStdString();
    }
    EXPECT_TRUE(documented.contains(QStringLiteral("qsr7110f-console"))) << documented.join(' ').toStdString();
    EXPECT_TRUE(documented.contains(QStringLiteral("qsr-switch-sim"))) << documented.join(' ').toStdString();
}

} // namespace
