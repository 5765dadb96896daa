#include <QApplication>
#include <gtest/gtest.h>

// Every test runs inside one application object on the offscreen platform;
// a test may choose the offscreen platform's screens (offscreen:configfile=...).
int main(int argc, char **argv)
{
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
