/*
 * Edits one person's colour, sex, birth date and photo. Each setter checks its input and hands a
 * request to run, which sends it and puts the answered person into both the shared state and the
 * local copy. Colour choices show at once through m_pending and may overlap, while the other saves
 * set m_busy and hold back further edits. Request numbers keep a late answer from undoing a newer
 * one.
 */
#include "features/family/profile_photo_sheet_state.h"

#include "core/clock.h"
#include "features/family/add_profile_sheet_state.h"
#include "features/family/badge_metrics.h"
#include "features/family/log.h"
#include "features/family/person_view.h"
#include "features/symptoms/symptom_photo.h"
#include "features/weighin/growth_limits.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/media_api.h"
#include "services/profiles_api.h"
#include "state/active_profile_state.h"
#include "state/profile_colors.h"

#include <QPointer>

namespace zivazivu {
ProfilePhotoSheetState::ProfilePhotoSheetState(QObject* parent)
    : ProfilePhotoSheetState(nullptr, parent) {}

// The photo picker is held as a callable member, which pickPhoto copies when it starts.
ProfilePhotoSheetState::ProfilePhotoSheetState(ActiveProfileState* state, QObject* parent)
    : QObject(parent)
    , m_state(state ? *state : ActiveProfileState::instance())
    , m_pickPhoto([] { return pickSymptomPhoto(); }) {
    connect(&m_state, &ActiveProfileState::changed, this, &ProfilePhotoSheetState::changed);
}

// An id the state doesn't know leaves the person shown before in place.
void ProfilePhotoSheetState::setPersonId(qint64 id) {
    if (std::optional<PatientProfile> person = m_state.find(id))
        setPerson(std::move(*person));
}

// Also reopens the sheet: m_shown is set again, so answers count for the view once more.
void ProfilePhotoSheetState::setPerson(PatientProfile person) {
    m_person = std::move(person);
    m_pending.reset();
    m_busy = false;
    m_shown = true;
    m_error.clear();
    Q_EMIT changed();
}

// The people as they would be with this sheet's colour choice, without changing the shared state.
// The callers make sure that m_person is set.
QList<PatientProfile> ProfilePhotoSheetState::preview(bool automatic) const {
    PatientProfile self = *m_person;
    if (automatic)
        self.color.reset();
    else if (m_pending)
        self.color = m_pending->isEmpty() ? std::nullopt : m_pending;
    // A person who isn't in the shared list is coloured alone.
    if (!m_state.find(self.id))
        return {self};
    QList<PatientProfile> list = m_state.profiles();
    for (PatientProfile& entry : list) {
        if (entry.id == self.id)
            entry = self;
    }
    return list;
}

QVariantList ProfilePhotoSheetState::colors() const {
    if (!m_person)
        return {};
    // Colours are assigned over the whole list and not for one person, so the preview has to carry
    // the others too.
    const auto assigned = assignProfileColors(preview(false));
    return colorList(assigned.value(m_person->id, profilePalette().first()).colors);
}

QVariantList ProfilePhotoSheetState::swatches() const {
    if (!m_person)
        return {};
    // A waiting choice wins over the saved colour, so the mark moves as soon as a swatch is
    // pressed.
    const std::optional<QString> selected =
        m_pending ? (m_pending->isEmpty() ? std::nullopt : m_pending) : m_person->color;
    // Worked out with the person's own colour removed, so the automatic swatch shows what that
    // choice would really give.
    const auto automatic = assignProfileColors(preview(true)).value(m_person->id);
    // The automatic swatch comes first and has an empty key, which setColor reads back as no fixed
    // colour.
    QVariantList out{QVariantMap{{QStringLiteral("key"), QString()},
                                 {QStringLiteral("colors"), colorList(automatic.colors)},
                                 {QStringLiteral("selected"), !selected},
                                 {QStringLiteral("label"), T()->cdColorAuto()}}};
    for (const ProfileColor& color : profilePalette())
        out.append(QVariantMap{{QStringLiteral("key"), color.key},
                               {QStringLiteral("colors"), colorList(color.colors)},
                               {QStringLiteral("selected"), selected == color.key},
                               {QStringLiteral("label"), QString()}});
    return out;
}

QVariantMap ProfilePhotoSheetState::person() const {
    return m_person ? personView(*m_person, m_state) : QVariantMap();
}

QString ProfilePhotoSheetState::relationLine() const {
    if (!m_person)
        return {};
    QString line = relationLabel(*m_person);
    // The primary person gets the relation alone, without an age.
    if (m_person->isPrimary || !m_person->birthDate)
        return line;
    const QDate birth = m_person->birthDate->date();
    const QDate today = Clock::instance().now().toLocalTime().date();
    // A birth date after today gives a negative month count, and then no age is added.
    if (monthsOld(birth, today) >= 0)
        line += QStringLiteral(" · ") + whoAgeLabel(birth, today);
    return line;
}

// False both for no value and for the stored "Nespecificat", so the label asks the user to choose
// in either case.
bool ProfilePhotoSheetState::hasSex() const {
    return m_person && m_person->gender && *m_person->gender != u"Nespecificat";
}

QString ProfilePhotoSheetState::gender() const {
    return m_person ? m_person->gender.value_or(QString()) : QString();
}

QString ProfilePhotoSheetState::sexLabel() const {
    if (!hasSex())
        return T()->fpAlegeSexul();
    if (*m_person->gender == u"Feminin")
        return T()->obSexFemale();
    if (*m_person->gender == u"Masculin")
        return T()->obSexMale();
    // Reached only by a stored value other than the ones tested above.
    return T()->obSexUnspecified();
}

QString ProfilePhotoSheetState::birthText() const {
    if (!m_person || !m_person->birthDate)
        return T()->obBirthDatePick();
    return LocaleFormat::current().skeleton(m_person->birthDate->date(), QStringLiteral("yMMMd"));
}

// Opens the picker on the saved birth date if there is one, otherwise on a start worked out from
// today's local date.
QDateTime ProfilePhotoSheetState::pickerStart() const {
    if (m_person && m_person->birthDate)
        return m_person->birthDate->date().startOfDay();
    return birthPickerStart(Clock::instance().now().toLocalTime().date()).startOfDay();
}

void ProfilePhotoSheetState::setColor(const QString& key) {
    if (!m_person || m_busy)
        return;
    const std::optional<QString> choice = key.isEmpty() ? std::nullopt : std::optional(key);
    if (choice == m_person->color)
        return;
    // Set before run, whose changed signal then already shows the new colour while the request is
    // under way.
    m_pending = key;
    run(Kind::Colour, [choice](qint64 id) { return ProfilesApi::setColor(id, choice); });
}

void ProfilePhotoSheetState::setGender(const QString& gender) {
    if (!m_person || m_busy || gender.isEmpty() || gender == m_person->gender)
        return;
    run(Kind::Field, [gender](qint64 id) { return ProfilesApi::setGender(id, gender); });
}

void ProfilePhotoSheetState::setBirthDate(int year, int month, int day) {
    // QDate refuses impossible days such as 31 February, and nothing is sent for them.
    const QDate date(year, month, day);
    if (!m_person || m_busy || !date.isValid())
        return;
    run(Kind::Field, [date](qint64 id) { return ProfilesApi::setBirthDate(id, date); });
}

// The primary person's photo can't be picked here. m_busy isn't set while the picker is open, only
// once run starts the upload.
void ProfilePhotoSheetState::pickPhoto() {
    if (!m_person || m_busy || m_person->isPrimary)
        return;
    [](QPointer<ProfilePhotoSheetState> self, PickPhoto pick) -> QCoro::Task<void> {
        std::optional<PickedPayload> picked;
        try {
            picked = co_await pick();
        } catch (const std::exception& error) {
            qCWarning(lcFamily).noquote() << "Picking the photo failed:" << error.what();
        }
        // Everything is checked again after the picker: the user may have picked nothing, closed
        // the sheet or started another save meanwhile.
        if (!picked || !self || !self->m_shown || !self->m_person || self->m_busy)
            co_return;
        self->run(Kind::Photo,
                  [file = std::move(*picked)](qint64 id) -> QCoro::Task<PatientProfile> {
                      const UploadedMedia media =
                          co_await MediaApi::uploadBytes(file.bytes, file.name, file.mimeType);
                      co_return co_await ProfilesApi::setAvatar(id, media.id);
                  });
    }(this, m_pickPhoto);
}

void ProfilePhotoSheetState::removePhoto() {
    if (!m_person || m_busy)
        return;
    run(Kind::Photo, [](qint64 id) { return ProfilesApi::setAvatar(id, std::nullopt); });
}

// Sends one save and applies its answer. The caller must have m_person set and, since run doesn't
// look at m_busy itself, must have checked that too.
void ProfilePhotoSheetState::run(Kind kind, Save request) {
    const quint64 number = ++m_requests;
    // Colour saves don't block, so the user can try several swatches in a row.
    if (kind != Kind::Colour)
        m_busy = true;
    m_error.clear();
    Q_EMIT changed();
    [](QPointer<ProfilePhotoSheetState> self, Kind kind, Save request, qint64 id,
       quint64 number) -> QCoro::Task<void> {
        try {
            PatientProfile answer = co_await request(id);
            if (!self)
                co_return;
            // Answers older than the last applied one are dropped. If requests 1 and 2 are out and
            // 2 answers first, m_applied becomes 2 and the answer to 1 is ignored.
            if (number > self->m_applied) {
                self->m_applied = number;
                // The shared state takes the answer even when the sheet is closed, because the
                // server has saved it; only the sheet's own copy waits on m_shown.
                self->m_state.replace(answer);
                if (self->m_shown)
                    self->m_person = std::move(answer);
            }
            // Only the newest request may clear the preview. Otherwise the answer to an earlier
            // swatch would make the colour jump back while the later one is still being saved.
            if (self->m_shown && kind == Kind::Colour && number == self->m_requests)
                self->m_pending.reset();
        } catch (const std::exception& error) {
            qCWarning(lcFamily).noquote() << "Saving the look failed:" << error.what();
            if (!self || !self->m_shown)
                co_return;
            if (kind == Kind::Colour) {
                // A failed older colour request leaves the newer choice on show; if the newest
                // fails, the preview returns to the saved colour.
                if (number == self->m_requests)
                    self->m_pending.reset();
                self->m_error = T()->fpColorError();
            } else {
                self->m_error = kind == Kind::Photo ? T()->fpPhotoError() : T()->hdSyncFailed();
            }
        }
        if (self && self->m_shown) {
            // A colour answer must not clear m_busy, as it may belong to a field or photo save
            // still under way.
            if (kind != Kind::Colour)
                self->m_busy = false;
            Q_EMIT self->changed();
        }
    }(this, kind, std::move(request), m_person->id, number);
}

} // namespace zivazivu

#include "moc_profile_photo_sheet_state.cpp"
