/*
 * Drives the personal information page: it loads the profile and settings, holds the edits in
 * m_form and saves them. start() runs load() and loadCountries() side by side; the setters change
 * the form and announce() makes the bindings read everything again. A save sends the profile first
 * and the height second, since the height belongs to the settings, then takes the server's answer
 * as the new baseline. Coroutines hold the page through a QPointer and check it after a wait
 * before touching members, because the page can close meanwhile.
 */
#include "pages/personal_info_page_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "core/network/http_failure.h"
#include "core/url_launcher.h"
#include "features/blood_type/blood_type_value.h"
#include "features/profile/flag_emoji.h"
#include "features/profile/nationality_sheet_model.h"
#include "features/profile/profile_completeness.h"
#include "features/symptoms/symptom_photo.h"
#include "features/symptoms/symptom_photo_images.h"
#include "l10n/current_locale.h"
#include "l10n/letter_case.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "pages/failure_reason.h"
#include "services/preferences_api.h"
#include "services/profile_api.h"
#include "services/settings_api.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/profile_cache.h"
#include "state/profile_state.h"
#include "state/sign_out.h"

#include <QLoggingCategory>
#include <QPointer>

#include <cmath>
#include <utility>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcPersonalInfo, "zivazivu.personal_info")

constexpr std::chrono::milliseconds kJustSaved{1400};

// The local date, not the UTC one: at 22:30 UTC a user two hours ahead is already in the next day,
// which matters for ages and for the picker's last day.
QDate today() {
    return Clock::instance().now().toLocalTime().date();
}

// The values are passed by position, last name before first name, so their order must follow the
// type that ProfileCompleteness::of takes.
ProfileCompleteness completenessOf(const PersonalInfoForm& form, bool hasPhoto) {
    return ProfileCompleteness::of({form.birth, form.gender, hasPhoto, form.height,
                                    form.nationality, form.lastName, form.firstName});
}

// The copy only serves when the server cannot be reached: a failed write is
// logged and costs the page nothing else.
void keepLocalCopy(const Profile& profile, const QString& step) {
    try {
        ProfileCache::save(profile);
    } catch (const std::exception& error) {
        qCWarning(lcPersonalInfo).noquote()
            << step + QStringLiteral(": the local copy was not written: ") +
                   QString::fromUtf8(error.what());
    }
}

// The blood type of the account's own person among the people, none while
// they hold no such person or it has none.
std::optional<QString> holderBloodType() {
    for (const PatientProfile& person : ActiveProfileState::instance().profiles()) {
        // The first primary person decides, even when their blood type is empty; the people after
        // them are not looked at.
        if (person.isPrimary)
            return person.bloodType && !person.bloodType->isEmpty() ? person.bloodType
                                                                    : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// Only wires the page up; loading waits for start(). The photo picker and the sign-out are held as
// functions, so that setPickPhoto() and setSignOut() can replace them.
PersonalInfoPageState::PersonalInfoPageState(QObject* parent)
    : QObject(parent)
    , m_settings(std::make_unique<UserSettings>())
    , m_nationalitySheet(std::make_unique<NationalitySheetModel>())
    , m_pickPhoto([] { return pickSymptomPhoto(); })
    , m_signOut([] { return signOutEverything(); }) {
    connect(&ProfileState::instance(), &ProfileState::changed, this,
            &PersonalInfoPageState::changed);
    // Dates, ages and field names follow the language.
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this,
            &PersonalInfoPageState::changed);
    // Taken as the starting point, so that followHolderBloodType() reacts only to a blood type
    // that differs from the one known now.
    m_holderBlood = holderBloodType();
    connect(&ActiveProfileState::instance(), &ActiveProfileState::changed, this,
            &PersonalInfoPageState::followHolderBloodType);
}

PersonalInfoPageState::~PersonalInfoPageState() {
    // Drops the preview's entry in PendingPhotoImages, whose key is lost with the page.
    showPickedPhoto(std::nullopt);
}

// The old entry is dropped before its key is overwritten, since m_pickedPhoto is where the page
// keeps that key. Called with none, it only clears the preview.
void PersonalInfoPageState::showPickedPhoto(const std::optional<QByteArray>& bytes) {
    if (!m_pickedPhoto.isEmpty())
        PendingPhotoImages::drop(m_pickedPhoto);
    m_pickedPhoto = bytes ? PendingPhotoImages::put(*bytes) : QString();
}

void PersonalInfoPageState::setPickPhoto(PickPhoto pick) {
    m_pickPhoto = std::move(pick);
}

void PersonalInfoPageState::setSignOut(SignOut signOut) {
    m_signOut = std::move(signOut);
}

SearchSheetModel* PersonalInfoPageState::nationalitySheetModel() {
    return m_nationalitySheet.get();
}

void PersonalInfoPageState::announce() {
    Q_EMIT changed();
}

QString PersonalInfoPageState::displayName() const {
    // The outer trim removes the joining space when one name is missing: an empty first name and
    // "Pop" give "Pop". With both empty the account's name is shown.
    const QString name = (m_form.firstName.trimmed() + u' ' + m_form.lastName.trimmed()).trimmed();
    return name.isEmpty() ? ProfileState::instance().name() : name;
}

QString PersonalInfoPageState::email() const {
    return ProfileState::instance().email();
}

QString PersonalInfoPageState::birthText() const {
    if (!m_form.birth)
        return {};
    return capitalized(LocaleFormat::current().skeleton(*m_form.birth, u"yMMMMd"_qs));
}

QString PersonalInfoPageState::ageText() const {
    return m_form.birth ? T()->plYears(ageFrom(*m_form.birth, today())) : QString();
}

QString PersonalInfoPageState::pickerInitial() const {
    const QDate now = today();
    // Without a birth date the picker opens thirty years back. A stored date in the future is
    // brought back to today, which is also the last day pickerLast() allows.
    const QDate initial = m_form.birth.value_or(now.addYears(-30));
    return (initial > now ? now : initial).toString(u"yyyy-MM-dd"_qs);
}

QString PersonalInfoPageState::pickerLast() const {
    return today().toString(u"yyyy-MM-dd"_qs);
}

QString PersonalInfoPageState::nationalityName() const {
    if (!m_form.nationality)
        return {};
    for (const Country& country : m_countries) {
        if (country.code == *m_form.nationality)
            return country.nativeName;
    }
    // Until the country list has arrived, or for a code it does not hold, the code itself is
    // shown.
    return *m_form.nationality;
}

QString PersonalInfoPageState::nationalityFlag() const {
    return flagEmoji(m_form.nationality);
}

QString PersonalInfoPageState::bloodTypeText() const {
    return m_form.bloodType ? bloodTypeLabel(*m_form.bloodType) : QString();
}

QString PersonalInfoPageState::heightText() const {
    // The ruler stands somewhere even without a height: the readout says none
    // was entered, as the weigh-in does, so that its place is not read as one.
    return m_form.height ? QString::number(std::lround(*m_form.height)) + u" cm"_qs
                         : T()->bcNesetata();
}

// The photo just picked wins over the stored one. A stored URL is handed to the page only if
// UrlLauncher allows it; otherwise the source is empty.
QString PersonalInfoPageState::photoSource() const {
    if (!m_pickedPhoto.isEmpty())
        return PendingPhotoImages::source(m_pickedPhoto);
    const QString url = m_form.avatarUrl.value_or(QString());
    return !url.isEmpty() && UrlLauncher::isAllowed(QUrl(url)) ? url : QString();
}

// Asks whether there is a photo, not whether it can be shown: a URL that photoSource() turns down
// still counts towards completeness.
bool PersonalInfoPageState::hasPhoto() const {
    return !m_pickedPhoto.isEmpty() || !m_form.avatarUrl.value_or(QString()).isEmpty();
}

int PersonalInfoPageState::done() const {
    return completenessOf(m_form, hasPhoto()).done();
}

int PersonalInfoPageState::total() const {
    return int(completenessOf(m_form, hasPhoto()).fields.size());
}

double PersonalInfoPageState::ratio() const {
    return completenessOf(m_form, hasPhoto()).ratio();
}

QVariantList PersonalInfoPageState::missing() const {
    QVariantList list;
    for (const ProfileField& field : completenessOf(m_form, hasPhoto()).missing())
        list.append(QVariantMap{{u"key"_qs, field.key}, {u"label"_qs, field.label}});
    return list;
}

void PersonalInfoPageState::setInView(bool inView) {
    if (m_inView == inView)
        return;
    m_inView = inView;
    Q_EMIT inViewChanged();
    // The exchange empties the held notice as it is shown, so coming back into view a second time
    // does not repeat it.
    if (m_inView && !m_heldNotice.isEmpty())
        AppNotice::instance().show(std::exchange(m_heldNotice, QString()));
}

// Holds one text at most: a later notice replaces an earlier one that was never seen.
void PersonalInfoPageState::noticeWhenInView(const QString& text) {
    if (m_inView)
        AppNotice::instance().show(text);
    else
        m_heldNotice = text;
}

// Runs once, however often the page calls it. Neither load is awaited, so the countries may arrive
// before or after the profile.
void PersonalInfoPageState::start() {
    if (m_started)
        return;
    m_started = true;
    load();
    loadCountries();
}

// Fills the form from the server's profile, or from the local copy when that fails, and then reads
// the settings for the height. m_loading ends only after both steps.
QCoro::Task<void> PersonalInfoPageState::load() {
    QPointer<PersonalInfoPageState> self(this);
    std::optional<Profile> profile;
    bool notice = false;
    try {
        profile = co_await ProfileApi::getMe();
    } catch (...) {
        notice = true;
        qCWarning(lcPersonalInfo).noquote()
            << "PersonalInfoPage._load: " + errorText(std::current_exception());
    }
    // Done before the check of the page, so a profile that arrived is kept for later even if the
    // page has closed.
    if (profile)
        keepLocalCopy(*profile, QStringLiteral("PersonalInfoPage._load"));
    if (!self)
        co_return;
    if (!profile)
        profile = ProfileCache::read();
    // With neither a server answer nor a local copy the form keeps its defaults and has no
    // baseline, and dirty() then reports no changes.
    if (profile)
        m_form.apply(*profile);
    if (notice)
        noticeWhenInView(T()->pipNuAmPututContactaServerul());
    const std::optional<UserSettings> settings = co_await SettingsApi::read();
    if (!self)
        co_return;
    // Remembers whether m_settings came from the server or is only a set of defaults; saveNow()
    // must not build on the defaults.
    m_settingsRead = settings.has_value();
    *m_settings = settings.value_or(UserSettings());
    // Both heights start equal, so loading does not count as a change. A height that is zero,
    // negative or not finite becomes none in both.
    m_form.height = usableHeight(m_settings->heightCm);
    m_form.savedHeight = m_form.height;
    m_loading = false;
    announce();
}

QCoro::Task<void> PersonalInfoPageState::loadCountries() {
    QPointer<PersonalInfoPageState> self(this);
    try {
        QList<Country> countries = co_await getCountries();
        // An empty list is ignored like a failed request: names then stay as codes.
        if (self && !countries.isEmpty()) {
            m_countries = std::move(countries);
            announce();
        }
    } catch (...) {
        qCWarning(lcPersonalInfo).noquote()
            << "PersonalInfoPage._loadCountries: " + errorText(std::current_exception());
    }
}

void PersonalInfoPageState::setFirstName(const QString& text) {
    if (m_form.firstName == text)
        return;
    m_form.firstName = text;
    announce();
}

void PersonalInfoPageState::setLastName(const QString& text) {
    if (m_form.lastName == text)
        return;
    m_form.lastName = text;
    announce();
}

void PersonalInfoPageState::chooseBirthDate(int year, int month, int day) {
    const QDate date(year, month, day);
    // QDate rejects impossible days such as 30 February. Choices are also refused during a save,
    // because the server's answer is then applied over the form and would overwrite them.
    if (!date.isValid() || m_saving)
        return;
    m_form.birth = date;
    announce();
}

void PersonalInfoPageState::chooseGender(const QString& gender) {
    // The same three texts as storedGenders() in personal_info_form.cpp. The lists must change
    // together, or apply() would turn a gender chosen here into "Nespecificat" after the save.
    static const QStringList kGenders{u"Feminin"_qs, u"Masculin"_qs, u"Nespecificat"_qs};
    if (m_saving || !kGenders.contains(gender))
        return;
    m_form.gender = gender;
    announce();
}

void PersonalInfoPageState::chooseNationality(const QString& code) {
    if (m_saving)
        return;
    // An empty code means that the user cleared the choice.
    m_form.nationality = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    announce();
}

void PersonalInfoPageState::chooseBloodType(const QString& code) {
    if (m_saving)
        return;
    m_form.bloodType = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    announce();
}

// The profile's blood type is the holder's own person's: one stored from
// the person menu or the emergency card shows here too, unless the user
// has chosen another one on this page meanwhile.
void PersonalInfoPageState::followHolderBloodType() {
    std::optional<QString> held = holderBloodType();
    // The signal comes for other changes to the people as well; the page goes on only when the
    // holder's blood type is a different one.
    if (held == m_holderBlood)
        return;
    m_holderBlood = held;
    if (!m_form.baseline || m_saving)
        return;
    const QString before = m_form.baseline->bloodType.value_or(QString());
    if (held.value_or(QString()) == before)
        return;
    // The form follows only while it still shows the baseline's value. If the baseline was A and
    // the user picked B, a held value of 0 leaves B in the form as an unsaved change.
    if (m_form.bloodType.value_or(QString()) == before)
        m_form.bloodType = held;
    // The baseline moves in both cases, so that dirty() compares with what is stored now. The move
    // comes last because the form may have copied the value just before.
    m_form.baseline->bloodType = std::move(held);
    announce();
}

void PersonalInfoPageState::setHeight(double value) {
    if (m_saving || !std::isfinite(value))
        return;
    // Whole centimetres are kept: 172.6 becomes 173. Movements that round to the same number end
    // below without a signal.
    const double rounded = std::round(value);
    if (m_form.height == rounded)
        return;
    m_form.height = rounded;
    announce();
}

// To be called before the sheet opens: the model receives the country list and the choice as they
// are at that moment and does not follow later ones by itself.
void PersonalInfoPageState::prepareNationalitySheet() {
    m_nationalitySheet->setCountries(m_countries);
    m_nationalitySheet->setCurrent(m_form.nationality);
}

// Maps a field's key to the part of the page to scroll to. Both names share the "identity" part,
// the keys in the list are their own anchors, and an unknown key gives an empty text.
QString PersonalInfoPageState::anchorOf(const QString& key) {
    if (key == u"name" || key == u"firstName")
        return u"identity"_qs;
    static const QStringList kOwn{u"photo"_qs, u"birth"_qs, u"gender"_qs, u"nationality"_qs,
                                  u"height"_qs};
    return kOwn.contains(key) ? key : QString();
}

void PersonalInfoPageState::save() {
    // Also ignored during the 1.4 seconds in which the page confirms the last save.
    if (m_saving || m_justSaved)
        return;
    saveNow();
}

QCoro::Task<void> PersonalInfoPageState::saveNow() {
    // Checked before m_saving is set, so this early return has no state to put back. A name made
    // of spaces counts as missing.
    if (m_form.lastName.trimmed().isEmpty() || m_form.firstName.trimmed().isEmpty()) {
        AppNotice::instance().show(T()->pipCompleteazaNumeleSiPrenumele());
        Q_EMIT scrollRequested(u"identity"_qs);
        co_return;
    }
    QPointer<PersonalInfoPageState> self(this);
    m_saving = true;
    announce();
    // A snapshot of the form: it is what travels, and also what the local copy receives if the
    // save fails.
    const Profile sent = m_form.toProfile(today());
    const std::optional<double> height = m_form.height;
    // Read before the wait: a page closed while the profile travels still
    // has its height saved.
    const bool heightChanged = height && height != m_form.savedHeight;
    std::optional<UserSettings> base;
    // Copied, because m_settings belongs to the page and the height may be saved after the page
    // has gone.
    if (m_settingsRead)
        base = *m_settings;
    std::optional<Profile> saved;
    // Kept for later because a catch block cannot contain co_await, and because the notice is due
    // only once the local copy and the form are up to date.
    std::exception_ptr failure;
    try {
        saved = co_await ProfileApi::save(sent);
    } catch (...) {
        failure = std::current_exception();
    }
    std::optional<UserSettings> settings;
    // The height goes only after a stored profile. If either request fails, savedHeight stays as
    // it was, so the next save tries the height again.
    if (saved && heightChanged) {
        try {
            // Defaults of a failed read must never overwrite the server's.
            if (!base)
                base = co_await SettingsApi::read();
            if (!base)
                throw std::runtime_error(T()->pipNuExistaConexiuneLaServer().toStdString());
            // The settings are saved as a whole: copyWith() changes the height on top of the
            // values read, which is why a real base is required.
            settings = co_await SettingsApi::save(base->copyWith(height));
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // After a failure the local copy holds the user's edits instead of the server's answer. It is
    // written before the check of the page, so that closing the page does not lose it.
    keepLocalCopy(saved ? *saved : sent, QStringLiteral("PersonalInfoPage._save"));
    if (!self)
        co_return;
    if (settings) {
        *m_settings = *settings;
        m_settingsRead = true;
        // Takes the height the server returned, or the one sent if the answer has no usable
        // height, so that the form does not stay changed after a successful save.
        m_form.savedHeight = usableHeight(settings->heightCm).value_or(*height);
    }
    if (saved) {
        // The answer becomes the new baseline, even when the height failed afterwards; dirty()
        // then still reports the height alone. The account's profile and the people are reloaded
        // to show the new values elsewhere.
        m_form.apply(*saved);
        ProfileState::instance().refresh();
        ActiveProfileState::instance().load(true);
    }
    // Covers a half-done save as well: with the profile stored and the height refused, the user
    // still gets the failure notice and no confirmation.
    if (failure) {
        qCWarning(lcPersonalInfo).noquote() << "PersonalInfoPage._save: " + errorText(failure);
        AppNotice::instance().show(T()->pipNuSASalvatP1(failureReason(failure)));
    } else {
        m_justSaved = true;
        endJustSavedLater();
    }
    m_saving = false;
    announce();
}

void PersonalInfoPageState::endJustSavedLater() {
    QPointer<PersonalInfoPageState> self(this);
    // The page is passed as a parameter, not captured: parameters are copied into the coroutine's
    // frame, whereas captures would die with this temporary lambda at its first wait.
    [](QPointer<PersonalInfoPageState> page) -> QCoro::Task<void> {
        co_await Clock::instance().sleep(kJustSaved);
        if (!page)
            co_return;
        page->m_justSaved = false;
        page->announce();
    }(self);
}

} // namespace zivazivu

#include "moc_personal_info_page_state.cpp"
