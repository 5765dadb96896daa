/*
 * Runs the console's start-up in a fixed order and asks whether the user really wants to exit.
 */
#include "startup/ConsoleStartup.h"

namespace qsr {

StartupParameters RunConsoleStartup(const QStringList &arguments, const SettingsStore &settings,
                                    const QString &fileRoot, UserPrompts &prompts)
{
    // The session is opened before the parameters are built, because they take
    // SessionRecords::Current().
    OpenSnmpSession(fileRoot);
    StartupParameters parameters(settings, fileRoot, SessionRecords::Current());
    parameters.LoadCatalogs();
    if (!parameters.Process(arguments))
        prompts.ShowMessage(QLatin1String(NoParameterMessage));
    // The records are published even when no parameters were given.
    parameters.Session().Publish();
    return parameters;
}

bool ConfirmExit(UserPrompts &prompts)
{
    return prompts.AskYesNo(QStringLiteral("Exit"), QStringLiteral("Are you sure to exit?"));
}

} // namespace qsr
