#include "testbed/AgentProcess.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test runs inside one application object on the offscreen platform (a
// test may choose its screens: offscreen:configfile=...); an agent of a test
// that does not end cleanly fails that test.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    qsr::test::AgentProcess::setUncleanEndReport(
        [](const QString &message) { ADD_FAILURE() << message.toStdString(); });
    return RUN_ALL_TESTS();
}
