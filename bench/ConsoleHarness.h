#pragma once

// What the console benchmarks share: a console process's prompts and
// launcher that ask and start nothing, its working directory with a device
// file pointing at an agent, and the event loop for a while.
#include "app/MibProgram.h"
#include "app/UserPrompts.h"

#include <QTemporaryDir>

namespace qsr::bench {

class SilentPrompts final : public UserPrompts {
public:
    void ShowMessage(const QString &) override {}
    bool AskYesNo(const QString &, const QString &) override { return true; }
    bool AskOkCancel(const QString &, const QString &) override { return false; }
    void ShowError(const QString &) override {}
};

class NoLauncher final : public ProcessLauncher {
public:
    void StartDetached(const QString &, const QStringList &) override {}
};

// Writes the device file of 127.0.0.1 (SNMPv2c on port) into dir; false when it cannot.
bool WriteDeviceFile(const QTemporaryDir &dir, quint16 port);

// The event loop as the console runs it, for ms milliseconds.
void Run(int ms);

} // namespace qsr::bench
