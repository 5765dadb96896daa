#pragma once

#include "startup/MibProgram.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace qsr::test {

// A launcher that records the programs it is asked to start (the program,
// then its arguments, and the settings store it is given) and the documents
// it is asked to open, and starts and opens nothing.
class RecordingLauncher : public ProcessLauncher {
public:
    bool StartDetached(const QString &program, const QStringList &arguments, const QString &settingsFile) override
    {
        starts << QStringList{program} + arguments;
        settingsFiles << settingsFile;
        return startable;
    }
    void OpenInBrowser(const QUrl &url, QObject *, std::function<void()> failed) override
    {
        browsed << url;
        if (!browser)
            failed();
    }

    QList<QStringList> starts;
    QStringList settingsFiles; // each start's settings store; empty: the console's
    QList<QUrl> browsed;
    bool startable = true; // what starting reports
    bool browser = true;   // a desktop browser is configured
};

} // namespace qsr::test
