// The stand-in's settings: command-line flags, with ZIVAZIVU_STANDIN_*
// variables as fallbacks and then the defaults.
#pragma once

#include <QDate>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zivazivu::standin {

struct StandinSettings {
    quint16 appPort = 8470;
    quint16 aiPort = 8471;
    quint16 platformPort = 8472;
    quint16 documentsPort = 8473;
    quint16 sitePort = 8476;
    quint16 googlePort = 8477; // 0 for any of them takes a free port
    QString seedDir;
    QString fontsDir = QStringLiteral("/usr/share/fonts");
    QString project = QStringLiteral("demo-zivazivu");
    // The day the seed's dates are moved to; none: the local day of the start.
    QDate seedDay;
    // Where what clients write is kept between runs; none: it lasts one run.
    QString dataFile;
    bool logRequests = false;
    // Every answer waits this long, as a far server's would.
    int answerDelayMs = 0;
    bool helpRequested = false;

    // Every server on a free port, for tests that run side by side.
    void takeFreePorts();
};

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// arguments include the program name first, as QCoreApplication gives them.
// Throws SettingsError for an unknown flag or a value out of range.
StandinSettings parseSettings(const QStringList& arguments, const QProcessEnvironment& environment,
                              const QString& defaultSeedDir);

QString settingsHelp();

} // namespace zivazivu::standin
