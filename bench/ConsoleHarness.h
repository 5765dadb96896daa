#pragma once

// What the console benchmarks share: the console's main window in this
// process, and the event loop for a while.
#include "app/NoProcessLauncher.h"
#include "app/TMainForm.h"
#include "startup/UserPrompts.h"

#include <QTemporaryDir>
#include <memory>

namespace qsr::bench {

// The console started as the host starts it (/I127.0.0.1 /Rrdcomm /Wwrcommx),
// in a working directory of its own with the device file of an agent on
// 127.0.0.1:port (SNMPv2c); prompts ask and launchers start nothing. Throws
// DiDARUException as the start-up does.
class ConsoleWindow {
public:
    explicit ConsoleWindow(quint16 port);
    ~ConsoleWindow();
    TMainForm &Form() { return *m_form; }
    // Closes and frees the main window.
    void Close();

private:
    class SilentPrompts final : public UserPrompts {
    public:
        void ShowMessage(const QString &) override {}
        bool AskYesNo(const QString &, const QString &) override { return true; }
        bool AskOkCancel(const QString &, const QString &, DefaultButton) override { return false; }
        void ShowError(const QString &) override {}
    };

    QTemporaryDir m_work;
    SilentPrompts m_prompts;
    NoProcessLauncher m_launcher;
    std::unique_ptr<TMainForm> m_form;
};

// The event loop as the console runs it, for ms milliseconds.
void Run(int ms);

} // namespace qsr::bench
