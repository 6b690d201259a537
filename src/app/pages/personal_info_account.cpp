// The photo and the account actions of the personal information page: a
// photo is stored on the server at once; log out and deletion sign out
// fully, so that the next account inherits nothing.
#include "pages/personal_info_page_state.h"

#include "core/auth/firebase_auth_service.h"
#include "core/error_text.h"
#include "features/reports/reports_local_store.h"
#include "integrations/picked_payload.h"
#include "l10n/t.h"
#include "pages/failure_reason.h"
#include "services/media_api.h"
#include "services/preferences_api.h"
#include "services/profile_api.h"
#include "state/app_notice.h"
#include "state/profile_state.h"
#include "state/root_navigator.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcAccount, "zivazivu.personal_info")

constexpr int kDeletionNoticeMs = 8000;
} // namespace

void PersonalInfoPageState::changeAvatar() {
    if (!m_uploading)
        changeAvatarNow();
}

// Shows the picked photo first, then uploads the bytes and links the resulting media id to the
// profile. A failure in either request takes the preview away again.
QCoro::Task<void> PersonalInfoPageState::changeAvatarNow() {
    QPointer<PersonalInfoPageState> self(this);
    std::optional<PickedPayload> picked = co_await m_pickPhoto();
    // Nothing was picked, or the page closed while the picker was open; no state has changed yet,
    // so there is nothing to undo.
    if (!picked || !self)
        co_return;
    const PickedPayload file = std::move(*picked);
    showPickedPhoto(file.bytes);
    m_uploading = true;
    announce();
    try {
        const UploadedMedia media =
            co_await MediaApi::uploadBytes(file.bytes, file.name, file.mimeType);
        boost::json::object change;
        change["avatar_media_id"] = media.id;
        const Profile stored = co_await ProfileApi::patch(std::move(change));
        // The server already holds the new photo at this point; a closed page only misses the
        // update of its own fields.
        if (!self)
            co_return;
        m_form.avatarMediaId = stored.avatarMediaId;
        m_form.avatarUrl = stored.avatarUrl;
        // The baseline follows the form, so that it keeps describing what the server holds. The
        // preview is left in place, and photoSource() goes on preferring it to the new URL.
        if (m_form.baseline) {
            m_form.baseline->avatarMediaId = stored.avatarMediaId;
            m_form.baseline->avatarUrl = stored.avatarUrl;
        }
        ProfileState::instance().setAvatarUrl(stored.avatarUrl);
    } catch (...) {
        qCWarning(lcAccount).noquote()
            << "PersonalInfoPage._changeAvatar: " + errorText(std::current_exception());
        if (!self)
            co_return;
        // Without the preview photoSource() falls back on avatarUrl, which a failed change has
        // left at the earlier photo.
        showPickedPhoto(std::nullopt);
        AppNotice::instance().show(T()->pipNuUrcaPoza(failureReason(std::current_exception())));
    }
    // Reached after success and after failure alike, so that another photo can be picked.
    m_uploading = false;
    announce();
}

void PersonalInfoPageState::removeAvatar() {
    if (canRemoveAvatar())
        removeAvatarNow();
}

QCoro::Task<void> PersonalInfoPageState::removeAvatarNow() {
    QPointer<PersonalInfoPageState> self(this);
    try {
        boost::json::object change;
        // An explicit null is sent, since a patch without the key would say nothing about the
        // photo.
        change["avatar_media_id"] = nullptr;
        co_await ProfileApi::patch(std::move(change));
        if (!self)
            co_return;
        // The photo leaves the page only once the server has accepted, so a failed removal has
        // nothing to restore.
        showPickedPhoto(std::nullopt);
        m_form.avatarMediaId.reset();
        m_form.avatarUrl.reset();
        if (m_form.baseline) {
            m_form.baseline->avatarMediaId.reset();
            m_form.baseline->avatarUrl.reset();
        }
        ProfileState::instance().setAvatarUrl(std::nullopt);
        announce();
    } catch (...) {
        qCWarning(lcAccount).noquote()
            << "PersonalInfoPage._removeAvatar: " + errorText(std::current_exception());
        if (self)
            AppNotice::instance().show(
                T()->pipNuScoatePoza(failureReason(std::current_exception())));
    }
}

void PersonalInfoPageState::logout() {
    if (!m_leaving)
        logoutNow();
}

QCoro::Task<void> PersonalInfoPageState::logoutNow() {
    QPointer<PersonalInfoPageState> self(this);
    // Set before the first wait, so a second tap finds it and does nothing; it also blocks
    // deleteAccount(). Only a failure resets it, because success leaves the page.
    m_leaving = true;
    try {
        co_await m_signOut();
    } catch (...) {
        qCWarning(lcAccount).noquote()
            << "PersonalInfoPage._logout: " + errorText(std::current_exception());
        if (self) {
            m_leaving = false;
            AppNotice::instance().show(T()->spEroareLaDeconectare());
        }
        co_return;
    }
    // Runs even if the page closed during the sign-out: it uses only the navigator, no member of
    // the page.
    RootNavigator::instance().resetTo(u"/login"_qs);
}

void PersonalInfoPageState::deleteAccount() {
    if (!m_deleting && !m_leaving)
        deleteAccountNow();
}

QCoro::Task<void> PersonalInfoPageState::deleteAccountNow() {
    QPointer<PersonalInfoPageState> self(this);
    m_deleting = true;
    announce();
    // Read before anything is deleted, because after the sign-out there is no current user left to
    // name the reports to forget.
    const std::optional<QString> account = FirebaseAuthService::instance().currentUid();
    try {
        // The qualifier picks the free function that asks the server; the bare name would find
        // this class's own deleteAccount().
        co_await zivazivu::deleteAccount();
    } catch (...) {
        qCWarning(lcAccount).noquote()
            << "PersonalInfoPage._deleteAccount: " + errorText(std::current_exception());
        if (self) {
            m_deleting = false;
            announce();
            AppNotice::instance().show(T()->pipDeleteAccountError());
        }
        // The account still exists, so the user stays signed in, the kept reports remain and the
        // deletion can be tried again.
        co_return;
    }
    // The account is gone on the server: so are its kept reports, and
    // whatever the sign-out meets, the user leaves with the notice.
    if (account)
        ReportsLocalStore::forgetAccount(*account);
    // Has its own try block, so that a failed sign-out is logged without being reported as a
    // failed deletion.
    try {
        co_await m_signOut();
    } catch (...) {
        qCWarning(lcAccount).noquote()
            << "PersonalInfoPage._deleteAccount: sign-out: " + errorText(std::current_exception());
    }
    AppNotice::instance().show(T()->pipDeleteAccountDone(), AppNotice::Tone::Neutral,
                               kDeletionNoticeMs);
    RootNavigator::instance().resetTo(u"/login"_qs);
}

} // namespace zivazivu
