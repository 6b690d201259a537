/*
 * Turns command-line flags and environment variables into one checked StandinSettings. The kPorts
 * table and describe() define the flags; parseSettings reads them, falls back to the variables and
 * then to the defaults, and throws SettingsError at the first bad value. Settings are read in a
 * fixed order, because the free-ports switch must act before single ports are applied. Folders and
 * files are taken as given and not looked up on disk here.
 */
#include "standin/standin_settings.h"

#include <QCommandLineParser>

#include <array>

namespace zivazivu::standin {

namespace {

// One row per server. The member pointer lets the same loop describe, clear or set a port without
// naming the field.
struct PortSetting {
    const char* flag;
    const char* variable;
    quint16 StandinSettings::*member;
    const char* server;
};

// Help text, takeFreePorts and parseSettings all walk this table, so a new port needs a field in
// StandinSettings and a row here to be handled by all three.
constexpr std::array kPorts{
    PortSetting{"app-port", "ZIVAZIVU_STANDIN_APP_PORT", &StandinSettings::appPort, "app"},
    PortSetting{"ai-port", "ZIVAZIVU_STANDIN_AI_PORT", &StandinSettings::aiPort, "AI"},
    PortSetting{"platform-port", "ZIVAZIVU_STANDIN_PLATFORM_PORT", &StandinSettings::platformPort,
                "platform"},
    PortSetting{"documents-port", "ZIVAZIVU_STANDIN_DOCUMENTS_PORT",
                &StandinSettings::documentsPort, "change-signal document"},
    PortSetting{"site-port", "ZIVAZIVU_STANDIN_SITE_PORT", &StandinSettings::sitePort, "web site"},
    PortSetting{"google-port", "ZIVAZIVU_STANDIN_GOOGLE_PORT", &StandinSettings::googlePort,
                "Google authorisation"},
};

// Each name is used both for the lookup and in the help text, so the two agree.
constexpr const char* kSeedDirVariable = "ZIVAZIVU_STANDIN_SEED_DIR";
constexpr const char* kFontsDirVariable = "ZIVAZIVU_STANDIN_FONTS_DIR";
constexpr const char* kProjectVariable = "ZIVAZIVU_STANDIN_PROJECT";
constexpr const char* kLogRequestsVariable = "ZIVAZIVU_STANDIN_LOG_REQUESTS";
constexpr const char* kFreePortsVariable = "ZIVAZIVU_STANDIN_FREE_PORTS";
constexpr const char* kSeedDayVariable = "ZIVAZIVU_STANDIN_SEED_DAY";
constexpr const char* kDataFileVariable = "ZIVAZIVU_STANDIN_DATA_FILE";
constexpr const char* kAnswerDelayVariable = "ZIVAZIVU_STANDIN_ANSWER_DELAY_MS";
// The limit itself is allowed: 60000 passes and 60001 is refused.
constexpr int kLongestAnswerDelayMs = 60'000;

// Shared by parseSettings and settingsHelp, so the help lists the flags that are really accepted.
// Options given a value name, such as "port" or "dir", need a value; free-ports and log-requests
// are plain switches.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Serves the app, AI, platform, change-signal document and web site "
                       "servers on 127.0.0.1 with a seeded demo family."));
    parser.addHelpOption();
    for (const PortSetting& p : kPorts) {
        // For the first row this reads "Port of the app server (0: a free one; env
        // ZIVAZIVU_STANDIN_APP_PORT)."
        parser.addOption({QString::fromLatin1(p.flag),
                          QStringLiteral("Port of the %1 server (0: a free one; env %2).")
                              .arg(QLatin1String(p.server), QLatin1String(p.variable)),
                          QStringLiteral("port")});
    }
    parser.addOption({QStringLiteral("free-ports"),
                      QStringLiteral("Put every server whose port is not given on a free port "
                                     "(env %1=1).")
                          .arg(kFreePortsVariable)});
    parser.addOption({QStringLiteral("seed-dir"),
                      QStringLiteral("Folder of the seed files (env %1).").arg(kSeedDirVariable),
                      QStringLiteral("dir")});
    parser.addOption({QStringLiteral("seed-day"),
                      QStringLiteral("Move the seed's dates to this day instead of today "
                                     "(env %1).")
                          .arg(kSeedDayVariable),
                      QStringLiteral("YYYY-MM-DD")});
    parser.addOption({QStringLiteral("data-file"),
                      QStringLiteral("Keep what clients write in this file between runs "
                                     "(env %1).")
                          .arg(kDataFileVariable),
                      QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("fonts-dir"),
         QStringLiteral("Folder of the installed Noto fonts the web site serves (env %1).")
             .arg(kFontsDirVariable),
         QStringLiteral("dir")});
    parser.addOption(
        {QStringLiteral("project"),
         QStringLiteral("Project of the document database (env %1).").arg(kProjectVariable),
         QStringLiteral("id")});
    parser.addOption({QStringLiteral("answer-delay-ms"),
                      QStringLiteral("Let every answer wait this many milliseconds, as a far "
                                     "server's would (env %1).")
                          .arg(kAnswerDelayVariable),
                      QStringLiteral("ms")});
    parser.addOption({QStringLiteral("log-requests"),
                      QStringLiteral("Print one line per request: server, method, path, status "
                                     "(env %1=1).")
                          .arg(kLogRequestsVariable)});
}

// source is the flag or variable the text came from, so the message points at the place to
// correct.
quint16 parsePort(const QString& text, const QString& source) {
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // Checked before the value is narrowed to 16 bits: 65536 would otherwise turn into 0 and
    // silently mean a free port. Empty text, "abc" and "-1" fail the conversion; 0 is a valid
    // choice.
    if (!ok || value > 65535)
        throw SettingsError(
            QStringLiteral("%1: \"%2\" is not a port number").arg(source, text).toStdString());
    return static_cast<quint16>(value);
}

} // namespace

// Overwrites all six ports, including any set earlier, so call it before setting single ones.
void StandinSettings::takeFreePorts() {
    for (const PortSetting& p : kPorts)
        this->*p.member = 0;
}

StandinSettings parseSettings(const QStringList& arguments, const QProcessEnvironment& environment,
                              const QString& defaultSeedDir) {
    QCommandLineParser parser;
    describe(parser);
    // parse() reports errors instead of ending the process, which leaves the decision to the
    // caller. Asking for help does not end it either; it only sets helpRequested.
    if (!parser.parse(arguments))
        throw SettingsError(parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty())
        throw SettingsError(QStringLiteral("unexpected argument \"%1\"")
                                .arg(parser.positionalArguments().constFirst())
                                .toStdString());

    // A flag wins over its variable, which wins over the default.
    const auto lookup = [&](const char* flag,
                            const char* variable) -> std::optional<std::pair<QString, QString>> {
        // Returns the value together with the name of its source, for error messages. A variable
        // that is present but empty counts as given: an empty port variable is an error, not a way
        // back to the default.
        const QString name = QString::fromLatin1(flag);
        if (parser.isSet(name))
            return std::pair{parser.value(name), QStringLiteral("--") + name};
        if (environment.contains(QLatin1String(variable)))
            return std::pair{environment.value(QLatin1String(variable)),
                             QString::fromLatin1(variable)};
        return std::nullopt;
    };

    StandinSettings settings;
    // The remaining settings are still checked when help is asked for, so a bad value beside
    // --help throws.
    settings.helpRequested = parser.isSet(QStringLiteral("help"));
    // Must come before the port loop. With --free-ports --app-port 9000 the app server gets 9000
    // and the other five get 0; in the other order 9000 would be lost. The variable counts only
    // when it is exactly "1".
    if (parser.isSet(QStringLiteral("free-ports")) ||
        environment.value(QLatin1String(kFreePortsVariable)) == QLatin1String("1"))
        settings.takeFreePorts();
    for (const PortSetting& p : kPorts) {
        if (const auto found = lookup(p.flag, p.variable))
            settings.*p.member = parsePort(found->first, found->second);
    }
    settings.seedDir = defaultSeedDir;
    // A wrong folder is not noticed here; it shows when the seed files are loaded.
    if (const auto found = lookup("seed-dir", kSeedDirVariable))
        settings.seedDir = found->first;
    if (const auto found = lookup("seed-day", kSeedDayVariable)) {
        settings.seedDay = QDate::fromString(found->first, Qt::ISODate);
        // The length check refuses text after the day, such as "2024-05-01T08:00", which the date
        // parser alone could accept. An empty value is refused as well.
        if (!settings.seedDay.isValid() || found->first.size() != 10)
            throw SettingsError(QStringLiteral("%1: \"%2\" is not a day (YYYY-MM-DD)")
                                    .arg(found->second, found->first)
                                    .toStdString());
    }
    // An empty value is accepted here and leaves dataFile as it is by default, so nothing is kept
    // between runs.
    if (const auto found = lookup("data-file", kDataFileVariable))
        settings.dataFile = found->first;
    if (const auto found = lookup("fonts-dir", kFontsDirVariable))
        settings.fontsDir = found->first;
    if (const auto found = lookup("project", kProjectVariable)) {
        // An empty name is refused, so a blank variable cannot replace the default project
        // unnoticed.
        if (found->first.isEmpty())
            throw SettingsError(
                QStringLiteral("%1: the project is empty").arg(found->second).toStdString());
        settings.project = found->first;
    }
    if (const auto found = lookup("answer-delay-ms", kAnswerDelayVariable)) {
        bool ok = false;
        settings.answerDelayMs = found->first.toInt(&ok);
        // Text that is not a whole number clears ok and is refused, as are negative delays, so 0
        // is stored only when it was really given.
        if (!ok || settings.answerDelayMs < 0 || settings.answerDelayMs > kLongestAnswerDelayMs)
            throw SettingsError(QStringLiteral("%1: \"%2\" is not a delay of 0 to %3 ms")
                                    .arg(found->second, found->first)
                                    .arg(kLongestAnswerDelayMs)
                                    .toStdString());
    }
    // Either source can switch logging on, but neither can switch it off: with the variable at
    // "1", leaving out the flag changes nothing.
    settings.logRequests =
        parser.isSet(QStringLiteral("log-requests")) ||
        environment.value(QLatin1String(kLogRequestsVariable)) == QLatin1String("1");
    return settings;
}

// Fills a fresh parser and reads no arguments, so it also works after parseSettings has thrown.
QString settingsHelp() {
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

} // namespace zivazivu::standin
