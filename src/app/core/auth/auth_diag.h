// A short persistent trail of sign-in events (the newest 10), so that a user
// signed out unexpectedly can show from the login screen what happened. Each
// new sign-in starts it afresh, so that it never shows an earlier account's.
#pragma once

#include <QString>
#include <QStringList>

#include <source_location>

namespace zivazivu {

class AuthDiag {
public:
    AuthDiag() = delete;

    static constexpr const char* kKey = "auth_diag_events";
    static constexpr int kMaxEntries = 10;

    // Logs the event and keeps it; a storage failure is swallowed.
    static void record(const QString& event);
    static QStringList read();
    static void clear();

    // The two innermost frames of the application's own code in a stack
    // trace ("#0  f (/src/app/core/x.cpp:12:3)" per line), joined by " < ".
    static QString callerSummary(const QString& stackTrace);
    // A trace of the recording place and its caller, innermost first.
    static QString trace(const std::source_location& inner, const std::source_location& caller);
};

} // namespace zivazivu
