/*
 * Checks the e-mail form before it is sent and turns sign-in failures into localised texts.
 * Password reasons are matched by substring after lower-casing, Google codes by exact comparison.
 * An empty optional means that nothing stops the form, or that nothing is to be shown.
 */
#include "pages/login_errors.h"

#include "core/auth/email_address.h"
#include "l10n/t.h"

#include <QStringList>

namespace zivazivu {

std::optional<QString> signInFormError(const QString& email, const QString& password) {
    // Trimmed for the check only; the caller trims again when it sends. The password is tested
    // untrimmed, so one made of spaces passes.
    const QString trimmed = email.trimmed();
    if (trimmed.isEmpty())
        return T()->rsEmailUlEsteObligatoriu();
    if (!isEmailAddress(trimmed))
        return T()->lpEmailInvalid();
    if (password.isEmpty())
        return T()->rsParolaEsteObligatorie();
    return std::nullopt;
}

QString passwordSignInErrorText(const QString& reason) {
    // Substring tests let a reason carry more than the code: "TOO_MANY_ATTEMPTS_TRY_LATER" matches
    // "too_many_attempts" below.
    const QString lower = reason.toLower();
    if (lower.contains(u"invalid_login_credentials") || lower.contains(u"invalid_password"))
        return T()->lpEmailSauParolaIncorecta();
    if (lower.contains(u"email_not_found") || lower.contains(u"user_not_found"))
        return T()->lpContulNuExista();
    if (lower.contains(u"too_many_attempts"))
        return T()->lpPreaMulteIncercariIncearcaMai();
    if (lower.contains(u"user_disabled"))
        return T()->lpContulAFostDezactivat();
    if (lower.contains(u"invalid_email"))
        return T()->lpEmailInvalid();
    if (lower.contains(u"missing_password"))
        return T()->rsParolaEsteObligatorie();
    return T()->lpEroareAuthCod(lower);
}

std::optional<QString> googleSignInErrorText(const QString& code, const QString& message) {
    // Endings that are no error to tell the user about, such as a popup they closed; the whole
    // code must match, case included.
    static const QStringList silent{
        QStringLiteral("popup-closed-by-user"), QStringLiteral("cancelled-popup-request"),
        QStringLiteral("web-context-canceled"), QStringLiteral("user-canceled"),
        QStringLiteral("redirect-in-progress")};
    if (silent.contains(code))
        return std::nullopt;
    if (code == u"account-exists-with-different-credential")
        return T()->lpAceastaAdresaAreDejaCont();
    if (code == u"popup-blocked")
        return T()->lpPopupBlocat();
    if (code == u"network-request-failed")
        return T()->lpFaraConexiuneLaInternet();
    if (code == u"user-disabled")
        return T()->lpContulAFostDezactivat();
    if (code == u"operation-not-allowed")
        return T()->lpAutentificareaCuGoogleNuE();
    if (code == u"keychain-error")
        return T()->lpPeMacosInModulDe();
    // A message, when there is one, follows the quoted code after a colon; the full stop is added
    // in both cases.
    QString text = T()->lpEroareGoogleCod(code);
    if (!message.isEmpty())
        text += QStringLiteral(": ") + message;
    return text + u'.';
}

} // namespace zivazivu
