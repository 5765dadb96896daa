#pragma once

#include "startup/MibProgram.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace qsr::test {

// A launcher that records the programs it is asked to start (the program,
// then its arguments) and the documents it is asked to open, and starts and
// opens nothing.
class RecordingLauncher : public ProcessLauncher {
public:
    bool StartDetached(const QString &program, const QStringList &arguments) override
    {
        starts << QStringList{program} + arguments;
        return startable;
    }
    void OpenInBrowser(const QUrl &url, QObject *, std::function<void()> failed) override
    {
        browsed << url;
        if (!browser)
            failed();
    }

    QList<QStringList> starts;
    QList<QUrl> browsed;
    bool startable = true; // what starting reports
    bool browser = true;   // a desktop browser is configured
};

} // namespace qsr::test
