#pragma once

#include "startup/StartupParameters.h"
#include "startup/UserPrompts.h"

#include <QString>
#include <QStringList>

namespace qsr {

inline constexpr const char *NoParameterMessage = "No parameter input";

// The console's start-up before its main window shows: opens the SNMP session
// (boot counter in fileRoot, the working directory), finds the module and device-file
// directories in the settings, loads the message catalogs, takes the command
// line (without the program name) and the device file, and makes the result
// the process-wide session records. Without parameters it shows "No parameter
// input" and the result's ParametersGiven() is false: the caller then ends the
// program once its main window exists. Throws DiDARUException when the session
// cannot be opened, a value is not a valid integer or the device file cannot
// be read.
StartupParameters RunConsoleStartup(const QStringList &arguments, const SettingsStore &settings,
                                    const QString &fileRoot, UserPrompts &prompts);

// "Are you sure to exit?": true when the main window may close.
bool ConfirmExit(UserPrompts &prompts);

} // namespace qsr
