/*
 * Keeps the trail as a string list under one preference key: record() scrubs, stamps and logs an
 * event, then appends it and drops the oldest ones. trace() writes source locations in the layout
 * that callerSummary() takes apart, so the two formats have to change together. Without an
 * installed preferences store events are only logged and read() gives an empty list.
 */
#include "core/auth/auth_diag.h"

#include "core/auth/redact.h"
#include "core/clock.h"
#include "core/log.h"
#include "core/preferences_store.h"

#include <QRegularExpression>

namespace zivazivu {
namespace {

// Where the application's sources start inside a frame's path.
constexpr QLatin1StringView kSourceRoot("src/app/");

QString entry(const QString& event) {
    // ISO text has the form yyyy-MM-ddTHH:mm:ss. Skipping 5 characters drops the year and its
    // dash, and the next 14 are MM-ddTHH:mm:ss.
    const QString iso = Clock::instance().now().toLocalTime().toString(Qt::ISODate);
    return iso.mid(5, 14) + u' ' + event;
}

// "QCoro::Task<void> zivazivu::AuthService::handleUnauthorized(...)" reads
// as "AuthService::handleUnauthorized".
QString functionName(const char* signature) {
    QString name = QString::fromUtf8(signature);
    // The parameters go first, since their spaces would mislead the search for the last space,
    // which is there to drop the return type.
    name.truncate(name.indexOf(u'(') < 0 ? name.size() : name.indexOf(u'('));
    name = name.mid(name.lastIndexOf(u' ') + 1);
    if (name.startsWith(QLatin1String("zivazivu::")))
        name.remove(0, 10);
    return name;
}

} // namespace

void AuthDiag::record(const QString& event) {
    // The trail is shown on the login page to whoever signs in next: no
    // secret may reach it, nor the id of the account it was recorded for.
    static const QRegularExpression accountId(QStringLiteral("(uid=)[^\\s,)]+"));
    QString shown = withoutSecrets(event);
    // "uid=abc, retry" becomes "uid=…, retry". Only an id labelled "uid=" is recognised, so events
    // have to write it that way.
    shown.replace(accountId, QStringLiteral("\\1…"));
    const QString line = entry(shown);
    qCDebug(lcAuth).noquote() << "🧭 AuthDiag:" << line;
    if (!PreferencesStore::isInstalled())
        return;
    QStringList events = read();
    events.append(line);
    // A loop rather than a single removal also shortens a stored list that is over the limit by
    // more than one.
    while (events.size() > kMaxEntries)
        events.removeFirst();
    PreferencesStore::instance().setValue(QLatin1String(kKey), events);
}

QStringList AuthDiag::read() {
    if (!PreferencesStore::isInstalled())
        return {};
    return PreferencesStore::instance().value(QLatin1String(kKey)).toStringList();
}

void AuthDiag::clear() {
    if (PreferencesStore::isInstalled())
        PreferencesStore::instance().remove(QLatin1String(kKey));
}

QString AuthDiag::callerSummary(const QString& stackTrace) {
    static const QRegularExpression frameNumber(QStringLiteral("^\\s*#\\d+\\s+"));
    QStringList kept;
    for (const QString& line : stackTrace.split(u'\n', Qt::SkipEmptyParts)) {
        // Frames from outside the application's sources are skipped and do not count towards the
        // two.
        const qsizetype root = line.indexOf(kSourceRoot);
        if (root < 0)
            continue;
        QString shortened = line;
        shortened.remove(frameNumber);
        // "#0  f (/src/app/core/x.cpp:12:3)" has lost its number by now; the text up to the
        // parenthesis and the text after the source root join as "f (core/x.cpp:12:3)". Without a
        // parenthesis, open is -1 and only the path part stays.
        const qsizetype open = shortened.lastIndexOf(u'(', shortened.indexOf(kSourceRoot));
        const qsizetype start = shortened.indexOf(kSourceRoot);
        shortened = shortened.left(open + 1) + shortened.mid(start + kSourceRoot.size());
        kept.append(shortened.trimmed());
        if (kept.size() == 2)
            break;
    }
    return kept.join(QStringLiteral(" < "));
}

QString AuthDiag::trace(const std::source_location& inner, const std::source_location& caller) {
    QStringList frames;
    int number = 0;
    // The inner place comes first because callerSummary() reads from the top and stops after two
    // frames.
    for (const std::source_location* where : {&inner, &caller}) {
        frames.append(
            QStringLiteral("#%1  %2 (%3:%4:%5)")
                .arg(number++)
                .arg(functionName(where->function_name()), QString::fromUtf8(where->file_name()))
                .arg(where->line())
                .arg(where->column()));
    }
    return frames.join(u'\n');
}

} // namespace zivazivu
