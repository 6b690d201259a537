/*
 * Checks how command-line flags and environment variables become one StandinSettings value. The
 * tests call parseSettings() through a small helper with a made-up environment, so no server
 * starts and the variables of the real process play no part. They cover the defaults, the
 * precedence of flags over variables, the choice of free ports and the exact text of each refusal.
 */
#include "standin/standin_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace zivazivu::standin;

namespace {

// Starts from an empty environment, so a test sees just the variables it lists.
QProcessEnvironment
environment(std::initializer_list<std::pair<const char*, const char*>> variables) {
    QProcessEnvironment env;
    for (const auto& [name, value] : variables)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return env;
}

// The program name goes first because the list has the shape of a full command line, in which the
// first entry is not a flag. The last argument is the seed folder used when neither a flag nor a
// variable names one.
StandinSettings parse(QStringList flags, const QProcessEnvironment& env = {}) {
    flags.prepend(QStringLiteral("zivazivu-standin"));
    return parseSettings(flags, env, QStringLiteral("/opt/seed"));
}

// With no flag and no variable the ports are fixed, so clients can be set up for them in advance.
TEST(StandinSettings, DefaultsToTheFixedDemoPorts) {
    const StandinSettings settings = parse({});

    EXPECT_EQ(settings.appPort, 8470);
    EXPECT_EQ(settings.aiPort, 8471);
    EXPECT_EQ(settings.platformPort, 8472);
    EXPECT_EQ(settings.documentsPort, 8473);
    EXPECT_EQ(settings.sitePort, 8476);
    EXPECT_EQ(settings.fontsDir, QStringLiteral("/usr/share/fonts"));
    EXPECT_EQ(settings.seedDir, QStringLiteral("/opt/seed"));
    EXPECT_EQ(settings.project, QStringLiteral("demo-zivazivu"));
    EXPECT_FALSE(settings.logRequests);
    EXPECT_FALSE(settings.helpRequested);
}

// The same environment is parsed twice, first alone and then with flags. The first pass proves
// that the variables are read at all; without it the second could pass even if they were ignored.
TEST(StandinSettings, FlagsWinOverVariables) {
    const QProcessEnvironment env = environment({{"ZIVAZIVU_STANDIN_APP_PORT", "9001"},
                                                 {"ZIVAZIVU_STANDIN_AI_PORT", "9002"},
                                                 {"ZIVAZIVU_STANDIN_PLATFORM_PORT", "9003"},
                                                 {"ZIVAZIVU_STANDIN_DOCUMENTS_PORT", "9004"},
                                                 {"ZIVAZIVU_STANDIN_SITE_PORT", "9006"},
                                                 {"ZIVAZIVU_STANDIN_FONTS_DIR", "/env/fonts"},
                                                 {"ZIVAZIVU_STANDIN_SEED_DIR", "/env/seed"},
                                                 {"ZIVAZIVU_STANDIN_PROJECT", "demo-env"},
                                                 {"ZIVAZIVU_STANDIN_LOG_REQUESTS", "1"},
                                                 {"ZIVAZIVU_STANDIN_ANSWER_DELAY_MS", "150"}});

    const StandinSettings fromEnv = parse({}, env);
    EXPECT_EQ(fromEnv.appPort, 9001);
    EXPECT_EQ(fromEnv.aiPort, 9002);
    EXPECT_EQ(fromEnv.platformPort, 9003);
    EXPECT_EQ(fromEnv.documentsPort, 9004);
    EXPECT_EQ(fromEnv.sitePort, 9006);
    EXPECT_EQ(fromEnv.fontsDir, QStringLiteral("/env/fonts"));
    EXPECT_EQ(fromEnv.seedDir, QStringLiteral("/env/seed"));
    EXPECT_EQ(fromEnv.project, QStringLiteral("demo-env"));
    EXPECT_TRUE(fromEnv.logRequests);
    EXPECT_EQ(fromEnv.answerDelayMs, 150);

    // Both ways of writing a flag are used, "--ai-port 0" as two arguments and the others with
    // "=". The ports include both ends of the range, 0 and 65535.
    const StandinSettings fromFlags =
        parse({QStringLiteral("--app-port=0"), QStringLiteral("--ai-port"), QStringLiteral("0"),
               QStringLiteral("--platform-port=65535"), QStringLiteral("--documents-port=1"),
               QStringLiteral("--site-port=7"), QStringLiteral("--seed-dir=/flag/seed"),
               QStringLiteral("--fonts-dir=/flag/fonts"), QStringLiteral("--project=demo-flag"),
               QStringLiteral("--seed-day=2027-01-31"), QStringLiteral("--data-file=/flag/kept"),
               QStringLiteral("--answer-delay-ms=0")},
              env);
    // No variable is set for these two, so they show only that the flags are read.
    EXPECT_EQ(fromFlags.seedDay, QDate(2027, 1, 31));
    EXPECT_EQ(fromFlags.dataFile, QStringLiteral("/flag/kept"));
    // A flag of 0 counts as given: it must replace the 150 of the environment and not be taken for
    // a missing value. The same holds for the two ports set to 0 below.
    EXPECT_EQ(fromFlags.answerDelayMs, 0);
    EXPECT_EQ(fromFlags.appPort, 0);
    EXPECT_EQ(fromFlags.aiPort, 0);
    EXPECT_EQ(fromFlags.platformPort, 65535);
    EXPECT_EQ(fromFlags.documentsPort, 1);
    EXPECT_EQ(fromFlags.sitePort, 7);
    EXPECT_EQ(fromFlags.fontsDir, QStringLiteral("/flag/fonts"));
    EXPECT_EQ(fromFlags.seedDir, QStringLiteral("/flag/seed"));
    EXPECT_EQ(fromFlags.project, QStringLiteral("demo-flag"));
}

// Free ports change only the ports nobody named. Here the ai port keeps 9002 while the others
// become 0, which lets the system choose, and the flag and the variable must behave alike.
TEST(StandinSettings, FreePortsLeaveTheGivenPortsAsTheyAre) {
    for (const StandinSettings& settings :
         {parse({QStringLiteral("--free-ports"), QStringLiteral("--ai-port=9002")}),
          parse({}, environment({{"ZIVAZIVU_STANDIN_FREE_PORTS", "1"},
                                 {"ZIVAZIVU_STANDIN_AI_PORT", "9002"}}))}) {
        EXPECT_EQ(settings.appPort, 0);
        EXPECT_EQ(settings.aiPort, 9002);
        EXPECT_EQ(settings.platformPort, 0);
        EXPECT_EQ(settings.documentsPort, 0);
        EXPECT_EQ(settings.sitePort, 0);
        EXPECT_EQ(settings.googlePort, 0);
    }
}

// Each message begins with the flag or the variable that held the bad value, so the user knows
// where to correct it.
TEST(StandinSettings, RefusesWhatItCannotUse) {
    struct Case {
        QStringList flags;
        QProcessEnvironment env;
        const char* message;
    };
    // Several values lie just past a limit: 65536 is one above the highest port and 60001 one
    // above the longest delay. "2026-02-30" has the right form but is no day of the calendar,
    // while "15.12.2026" fails on its form.
    const Case cases[] = {
        {{QStringLiteral("--app-port=65536")}, {}, "--app-port: \"65536\" is not a port number"},
        {{QStringLiteral("--ai-port=-1")}, {}, "--ai-port: \"-1\" is not a port number"},
        {{},
         environment({{"ZIVAZIVU_STANDIN_DOCUMENTS_PORT", "web"}}),
         "ZIVAZIVU_STANDIN_DOCUMENTS_PORT: \"web\" is not a port number"},
        {{QStringLiteral("--project=")}, {}, "--project: the project is empty"},
        {{QStringLiteral("--seed-day=2026-02-30")},
         {},
         "--seed-day: \"2026-02-30\" is not a day (YYYY-MM-DD)"},
        {{},
         environment({{"ZIVAZIVU_STANDIN_SEED_DAY", "15.12.2026"}}),
         "ZIVAZIVU_STANDIN_SEED_DAY: \"15.12.2026\" is not a day (YYYY-MM-DD)"},
        {{QStringLiteral("--answer-delay-ms=-5")},
         {},
         "--answer-delay-ms: \"-5\" is not a delay of 0 to 60000 ms"},
        {{},
         environment({{"ZIVAZIVU_STANDIN_ANSWER_DELAY_MS", "far"}}),
         "ZIVAZIVU_STANDIN_ANSWER_DELAY_MS: \"far\" is not a delay of 0 to 60000 ms"},
        {{QStringLiteral("--answer-delay-ms=60001")},
         {},
         "--answer-delay-ms: \"60001\" is not a delay of 0 to 60000 ms"},
        {{QStringLiteral("--colour")}, {}, "Unknown option 'colour'."},
        {{QStringLiteral("extra")}, {}, "unexpected argument \"extra\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            parse(c.flags, c.env);
            // Reached only when parse() returned normally, which means that the bad value was
            // accepted.
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& error) {
            // The whole text is compared, so any change of wording in the parser has to be made
            // here too.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(StandinSettings, AsksForHelpAndDescribesEveryFlag) {
    // Asking for help is reported in the settings and not thrown as an error; the caller decides
    // what to do with it.
    EXPECT_TRUE(parse({QStringLiteral("--help")}).helpRequested);
    // This list is kept by hand, so a new flag is checked only once it is added here.
    for (const char* flag : {"--app-port", "--ai-port", "--platform-port", "--documents-port",
                             "--site-port", "--seed-dir", "--seed-day", "--data-file",
                             "--fonts-dir", "--project", "--log-requests", "--answer-delay-ms"})
        EXPECT_THAT(settingsHelp().toStdString(), ::testing::HasSubstr(flag));
}

} // namespace
