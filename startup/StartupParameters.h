#pragma once

#include "startup/KxIni.h"
#include "snmp/SessionParameters.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qsr {

class MessageTable;
class SettingsStore;

// The three session records that start-up fills.
struct SessionRecords {
    DiDARUDevice Device;
    DiDARUScope Scope;
    DiDARUSecurity Security;
    bool BulkWalk = false; // table walks use GETBULK
    int32_t Timeout = 100; // DefaultRequestTimeout
    int32_t Retries = 1;   // DefaultRequestRetries

    static SessionRecords Current(); // the process-wide records
    void Publish() const;            // makes these the process-wide records
};

// Text copies of the parameters; the main window's caption and the sibling
// MIB program's command line are made from them.
struct ParameterTexts {
    QString AgentAddressText;
    QString ReadCommunityText;
    QString WriteCommunityText;
    QString AgentPortText;
    QString VersionText;
    QString SecurityNameText;
    QString AuthPasswordText;
    QString PrivPasswordText;
    QString AuthProtocolText;
    QString PrivProtocolText;
    QString ContextEngineIdText;
    QString SecurityLevelText;
    QString ContextNameText;
    QString SecurityModelText;
};

// Which parameters were taken (and passed on to the sibling MIB program).
struct ParameterFlags {
    bool DeviceFileFound = false;
    bool ContextNameGiven = false;
    bool SecurityLevelGiven = false;
    bool AuthProtocolGiven = false;
    bool AuthPasswordGiven = false;
    bool PrivProtocolGiven = false;
    bool PrivPasswordGiven = false;
};

// The console's parameters from the settings store, the command line and the
// device file. Relative paths resolve against fileRoot, the directory that
// stands for the working directory; "\" in a path is a directory separator.
class StartupParameters {
public:
    StartupParameters(const SettingsStore &settings, QString fileRoot, SessionRecords defaults);

    // Program path of the module (help-path value) without its last 12
    // characters; empty when that leaves nothing.
    const QString &ModuleDirectory() const { return m_moduleDirectory; }
    // The help-path value that gives this module directory (a path ending in "/").
    static QString ModuleProgramPath(const QString &moduleDirectory);
    // From the host's "ExePath" and "MibFile" keys; empty when neither opens.
    const QString &DeviceFileDirectory() const { return m_deviceFileDirectory; }
    // File path of a message catalog in the module directory.
    QString CatalogPath(const MessageTable &table) const;
    // File path of the device file of the current AgentAddressText.
    QString DeviceFilePath() const;

    // Loads the seven message catalogs in their order.
    void LoadCatalogs() const;
    // The same from a module directory of its own (ProgramFiles::ModuleDirectory).
    static void LoadCatalogsFrom(const QString &moduleDirectory);

    // Takes the command-line parameters (without the program name) one by one.
    // Returns false, taking nothing, for an empty list. Throws DiDARUException
    // for a value that should be an integer and is not, and -15 for a device
    // file that cannot be read.
    bool Process(const QStringList &arguments);

    // Takes one device file's values over the parameters so far, as before
    // every parameter after "/I". Throws DiDARUException as Process does.
    void ReadDeviceFile(const QString &path);

    // The switch the console takes a parameter for: the first of its
    // switches, in the order they are tried, found anywhere in the
    // parameter; empty for none. So "/R" followed by a community that holds
    // "/I" is taken as "/I".
    static QString MatchingSwitch(const QString &parameter);

    bool ParametersGiven() const { return m_parametersGiven; }

    // Where the pass phrase of a command-line parameter begins (after its
    // switch /A or /P, taken as Process takes it), or -1 when it holds none.
    static qsizetype PassPhraseAt(const QString &parameter);
    // The "SNMP V3" menu is enabled only for SNMPv3.
    bool SnmpV3MenuEnabled() const { return m_session.Security.Version == 3; }

    const ParameterTexts &Texts() const { return m_texts; }
    const ParameterFlags &Flags() const { return m_flags; }
    const SessionRecords &Session() const { return m_session; }

private:
    struct Switch;
    // The switch a parameter carries and where it stands; null for none.
    static const Switch *SwitchOf(const QString &parameter, qsizetype *at);
    void ApplyParameter(const QString &parameter);
    // Takes the console's options (BulkWalk, Timeout, Retries) that a source
    // holds: read gives a value's text, empty when absent; source names
    // where a value comes from, for the message of one that is refused.
    void TakeOptions(const std::function<QString(const char *name)> &read,
                     const std::function<QString(const char *name)> &source);
    void CheckDeviceFile();
    bool IsSnmpV3() const;
    QString LocalPath(const QString &path) const;

    QString m_fileRoot;
    QString m_moduleDirectory;
    QString m_deviceFileDirectory;
    bool m_parametersGiven = false;
    ParameterTexts m_texts;
    ParameterFlags m_flags;
    SessionRecords m_session;
    std::optional<KxIni> m_deviceFile;
};

} // namespace qsr
