/*
 * Turns a stored exception into a sentence for the user. failureMessage looks for a length refusal
 * first, then picks a text by exception type, and by status code where the type alone does not
 * settle it. saveFailure uses the same length check but falls back on the form's own message. The
 * exception pointers must not be null, since they are rethrown to find their type.
 */
#include "services/failure_message.h"

#include "core/error_text.h"
#include "core/network/http_failure.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "models/read_failure.h"
#include "services/service_failure.h"

#include <algorithm>

namespace zivazivu {

namespace {

// The order of the checks matters: 503 is a server error and 404 a refusal, while a status below
// 400, such as 200, means that the answer came but could not be used.
QString statusMessage(const AppLocalizations& texts, int status) {
    if (status >= 500)
        return texts.netEroareLaServerCodul(status);
    if (status >= 400)
        return texts.netServerulARefuzatCererea(status);
    return texts.netRaspunsulServeruluiNuAPutut();
}

QString httpMessage(const AppLocalizations& texts, const HttpFailure& failure) {
    switch (failure.kind()) {
    case HttpFailure::Kind::ConnectTimeout:
    case HttpFailure::Kind::SendTimeout:
    case HttpFailure::Kind::ReceiveTimeout:
        return texts.netServerulNuARaspunsLaTimp();
    case HttpFailure::Kind::ConnectionError:
    case HttpFailure::Kind::BadCertificate:
        return texts.netNuExistaConexiuneLaServer();
    case HttpFailure::Kind::Cancel:
        return texts.netCerereaAFostIntrerupta();
    // These two kinds say too little by themselves, so the status decides below.
    case HttpFailure::Kind::BadResponse:
    case HttpFailure::Kind::Unknown:
        break;
    }
    return statusMessage(texts, failure.status());
}

// The limit written as the language of the texts writes numbers.
QString tooLongMessage(const AppLocalizations& texts, const LengthRefusal& refusal) {
    return texts.netTextulEPreaLung(
        refusal.maxLength, LocaleFormat(texts.catalogueLocale()).number(refusal.maxLength));
}

} // namespace

QString failureMessage(std::exception_ptr failure) {
    return failureMessage(*T(), std::move(failure));
}

QString failureMessage(const AppLocalizations& texts, std::exception_ptr failure) {
    // Must come before the dispatch by type: a length refusal is also an HttpFailure or a
    // ServiceFailure and would otherwise get the general sentence for its status.
    if (const std::optional<LengthRefusal> refusal = lengthRefusalOf(failure))
        return tooLongMessage(texts, *refusal);
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        return httpMessage(texts, http);
    } catch (const TimeLimitFailure&) {
        return texts.netServerulNuARaspunsLaTimp();
    } catch (const ServiceFailure& service) {
        // Just the Status kind has a code to translate; the other kinds bring their own message.
        if (service.kind() == ServiceFailure::Kind::Status)
            return statusMessage(texts, service.status());
        return service.message();
    } catch (const TypeFailure&) {
        return texts.netRaspunsulServeruluiNuAPutut();
    } catch (const FormatFailure&) {
        return texts.netRaspunsulServeruluiNuAPutut();
    } catch (...) {
        return errorText(std::current_exception());
    }
}

std::optional<LengthRefusal> lengthRefusalOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        // A failure without a response has no body to look for a refusal in, and ends as none.
        if (http.response())
            return lengthRefusal(http.status(), http.response()->body);
    } catch (const ServiceFailure& service) {
        if (service.kind() == ServiceFailure::Kind::Status)
            return lengthRefusal(service.status(), service.body());
    } catch (...) {
    }
    return std::nullopt;
}

SaveFailure saveFailure(std::exception_ptr failure, const QString& otherwise) {
    if (const std::optional<LengthRefusal> refusal = lengthRefusalOf(failure))
        return {refusal->field, tooLongMessage(*T(), *refusal)};
    return {{}, otherwise};
}

QString SaveFailure::at(QStringView key, std::initializer_list<QStringView> apart) const {
    // A refused field without its own place in the form is treated as the empty key. With apart
    // holding "title" and "note", a refusal of "note" shows at "note" alone, while one of "unit"
    // shows at the empty key. Each failure thus appears at one key, provided the form asks for the
    // empty one too.
    const bool shownApart =
        std::find(apart.begin(), apart.end(), QStringView(field)) != apart.end();
    return (shownApart ? QStringView(field) : QStringView()) == key ? text : QString();
}

} // namespace zivazivu
