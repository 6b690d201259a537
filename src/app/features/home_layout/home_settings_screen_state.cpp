/*
 * Holds the home preferences read from the server and turns them into rows for QML. load() starts
 * read(), and a change goes through setGoal() or choose() into save(); both coroutines replace
 * m_preferences with the server's answer and emit changed(), which makes the properties be read
 * again. Until a first answer arrives there are no goal or card rows and changes are ignored.
 * m_busy lets one save run at a time, and m_saves tells a read whether a save has started since it
 * began.
 */
#include "features/home_layout/home_settings_screen_state.h"

#include "core/log.h"
#include "core/network/http_failure.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/pregnancy_relevance.h"
#include "theme/glyphs.h"

#include <QPointer>
#include <QVariantMap>

namespace zivazivu {
namespace {

struct Goal {
    const char* id;
    QString (AppLocalizations::*label)() const;
    const QString Glyphs::*icon;
};

// Table order is display order. The ids are the strings looked up in the stored goals, and the
// labels are member pointers so that the text is fetched anew whenever the rows are built.
const Goal kGoals[] = {
    {"treatment", &AppLocalizations::hqGoalTreatment, &Glyphs::pill},
    {"fitness", &AppLocalizations::hqGoalFitness, &Glyphs::watch},
    {"pregnancy", &AppLocalizations::hqGoalPregnancy, &Glyphs::baby},
    {"condition", &AppLocalizations::hqGoalCondition, &Glyphs::folderHeart},
    {"general", &AppLocalizations::hqGoalGeneral, &Glyphs::fileHeart},
};

QString menuValueOf(const std::optional<QString>& choice) {
    // An empty choice equals neither text, so it falls through to "auto", as does a value the menu
    // does not have.
    if (choice == u"show" || choice == u"hide")
        return *choice;
    return QStringLiteral("auto");
}

QString choiceLabel(const AppLocalizations& t, const QString& menuValue) {
    if (menuValue == u"show")
        return t.hssMereu();
    if (menuValue == u"hide")
        return t.hssNiciodata();
    return t.hssAutomat();
}

// What a log line may say of a failure: its kind, status and message, never
// the answer's body or headers.
QString failureLine(std::exception_ptr failure) {
    try {
        // `failure` must not be null; both callers pass current_exception() from inside a catch
        // block. Handlers are tried in order, so the one that knows the status stands first.
        std::rethrow_exception(failure);
    } catch (const HttpFailure& e) {
        // The message goes in last, so that a "%1" or "%2" inside it is not taken for a place
        // marker by a later arg().
        return QStringLiteral("%1, status %2: %3")
            .arg(HttpFailure::kindName(e.kind()))
            .arg(e.status())
            .arg(e.message());
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

// The first person marked primary, else the active one.
std::optional<PatientProfile> primaryPerson(const ActiveProfileState& people) {
    for (const PatientProfile& person : people.profiles()) {
        if (person.isPrimary)
            return person;
    }
    return people.active();
}

} // namespace

HomeSettingsScreenState::Dependencies HomeSettingsScreenState::defaultDependencies() {
    // Filled by position: read, save, pregnancyRelevant, the order in which the struct declares
    // them.
    return {
        [] { return HomeApi::preferences(); },
        [](std::optional<QStringList> goals, std::optional<std::vector<HomeWidgetChange>> widgets) {
            return HomeApi::savePreferences(std::move(goals), std::move(widgets));
        },
        [] { return pregnancyRelevantFor(primaryPerson(ActiveProfileState::instance())); },
    };
}

HomeSettingsScreenState::HomeSettingsScreenState(QObject* parent)
    : HomeSettingsScreenState(defaultDependencies(), parent) {}

HomeSettingsScreenState::HomeSettingsScreenState(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies)) {}

QVariantList HomeSettingsScreenState::goals() const {
    QVariantList rows;
    if (!m_preferences)
        return rows;
    const auto t = T();
    const Glyphs glyphs;
    const bool pregnancy = m_dependencies.pregnancyRelevant();
    for (const Goal& goal : kGoals) {
        const QString id = QString::fromLatin1(goal.id);
        // Only the row is left out. A "pregnancy" goal already stored stays in m_preferences, and
        // setGoal() sends it along with the others.
        if (id == u"pregnancy" && !pregnancy)
            continue;
        rows.append(QVariantMap{{"id", id},
                                {"label", (t.get()->*goal.label)()},
                                {"icon", glyphs.*goal.icon},
                                {"on", m_preferences->goals.contains(id)}});
    }
    return rows;
}

QVariantList HomeSettingsScreenState::widgets() const {
    QVariantList rows;
    if (!m_preferences)
        return rows;
    const auto t = T();
    for (const HomeWidgetChoice& card : m_preferences->choices) {
        const QString value = menuValueOf(card.choice);
        rows.append(QVariantMap{{"id", card.id},
                                {"label", card.label},
                                {"hint", card.hint},
                                {"fixed", card.fixed},
                                {"choice", value},
                                {"choiceLabel", choiceLabel(*t, value)}});
    }
    return rows;
}

// Needs no preferences, so the menu has its entries before the first load.
QVariantList HomeSettingsScreenState::choices() const {
    const auto t = T();
    QVariantList items;
    for (const char* value : {"auto", "show", "hide"}) {
        const QString menuValue = QString::fromLatin1(value);
        items.append(QVariantMap{{"value", menuValue}, {"label", choiceLabel(*t, menuValue)}});
    }
    return items;
}

void HomeSettingsScreenState::load() {
    // The returned task is dropped: a QCoro task starts at once and runs on to its end without its
    // handle.
    read();
}

void HomeSettingsScreenState::setGoal(const QString& id, bool on) {
    if (m_busy || !m_preferences)
        return;
    // Works on a copy, so the rows keep showing the stored goals until the server has answered.
    // The whole list is sent, not just the goal that changed.
    QStringList goals = m_preferences->goals;
    if (on && !goals.contains(id))
        goals.append(id);
    if (!on)
        goals.removeAll(id);
    save(goals, std::nullopt, QStringLiteral("goals"));
}

void HomeSettingsScreenState::choose(const QString& cardId, const QString& menuValue) {
    if (m_busy || !m_preferences)
        return;
    // "auto" is sent as an empty choice, the reverse of what menuValueOf() does when reading.
    std::optional<QString> choice;
    if (menuValue == u"show" || menuValue == u"hide")
        choice = menuValue;
    save(std::nullopt, std::vector<HomeWidgetChange>{{cardId, choice}}, cardId);
}

QCoro::Task<void> HomeSettingsScreenState::read() {
    // The object can be destroyed while the request runs. The pointer then turns null, and after
    // each wait it is checked before a member is touched.
    QPointer<HomeSettingsScreenState> self(this);
    const quint64 savesBefore = m_saves;
    // The copy lives in the coroutine's frame, so the callable and what it captured outlast the
    // object if that goes away during the wait.
    const auto readPreferences = m_dependencies.read;
    m_refreshing = true;
    Q_EMIT changed();
    try {
        QCoro::Task<HomePreferences> request = readPreferences();
        HomePreferences preferences = co_await std::move(request);
        if (!self)
            co_return;
        // An answer older than the latest save would show its change undone.
        if (m_saves == savesBefore)
            m_preferences = std::move(preferences);
    } catch (...) {
        // Logged before the check of `self`, which is fine because the line uses no member.
        qCDebug(lcApp).noquote() << "HomeSettings: preferințele nu s-au putut citi: "
                                 << failureLine(std::current_exception());
        if (!self)
            co_return;
        m_failed = true;
    }
    // Reached after an answer, a dropped answer and a failure alike, so the refreshing mark does
    // not stay on.
    m_refreshing = false;
    Q_EMIT changed();
}

// Does not look at m_busy itself: a caller must have checked it, and that m_preferences is there.
// The arguments are taken by value because references could dangle once the coroutine is
// suspended.
QCoro::Task<void>
HomeSettingsScreenState::save(std::optional<QStringList> goals,
                              std::optional<std::vector<HomeWidgetChange>> widgets,
                              QString busyId) {
    QPointer<HomeSettingsScreenState> self(this);
    const auto savePreferences = m_dependencies.save;
    // Counted before the request goes out. A read that began at 0 finds 1 when its answer comes
    // and drops it, even if this save later fails.
    ++m_saves;
    // Set before the first wait, hence before setGoal() or choose() returns, so a second tap finds
    // it and does nothing.
    m_busy = busyId;
    Q_EMIT changed();
    try {
        QCoro::Task<HomePreferences> request =
            savePreferences(std::move(goals), std::move(widgets));
        HomePreferences stored = co_await std::move(request);
        if (!self)
            co_return;
        m_preferences = std::move(stored);
    } catch (...) {
        qCDebug(lcApp).noquote() << "HomeSettings: salvarea a eșuat: "
                                 << failureLine(std::current_exception());
        if (!self)
            co_return;
        AppNotice::instance().show(T()->hssNuAmPututSalvaIncearca(), AppNotice::Tone::Error);
    }
    // After a failure m_preferences is untouched, so this signal puts the controls back to the
    // last known state and frees them for another try.
    m_busy.reset();
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_home_settings_screen_state.cpp"
