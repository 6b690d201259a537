/*
 * Chooses the message shown for a failed symptom request. A length refusal is recognised first, an
 * HttpFailure is then worded by its kind and its status, and all else goes to the shared
 * failureMessage. The order of the tests matters, as the later ones rely on the earlier ones
 * having returned.
 */
#include "features/symptoms/symptom_failure.h"

#include "core/network/http_failure.h"
#include "services/failure_message.h"

#include <boost/json.hpp>

namespace zivazivu {
namespace {

QString textForm(const boost::json::value& value) {
    // Taken directly, since serialize() would put quotes and escapes around the text.
    if (value.is_string())
        return QString::fromStdString(std::string(value.as_string()));
    return QString::fromStdString(boost::json::serialize(value));
}

QString describeHttp(const AppLocalizations& texts, const HttpFailure& failure) {
    using Kind = HttpFailure::Kind;
    switch (failure.kind()) {
    case Kind::ConnectTimeout:
    case Kind::SendTimeout:
    case Kind::ReceiveTimeout:
    case Kind::ConnectionError:
        // Decided by kind, before the status is looked at.
        return texts.pipNuExistaConexiuneLaServer();
    default:
        break;
    }
    const int status = failure.status();
    if (status == 401)
        return texts.spSesiuneaAExpiratAutentificaTe();
    if (status == 413)
        return texts.pipPozaEPreaMareMaximum();
    if (status == 422) {
        // Counts on a 422 failure carrying its response.
        const boost::json::value& body = failure.response()->body;
        // A body that is not an object, or has no "detail", leads to the message without detail. A
        // detail that is a list or an object is shown as its JSON.
        const boost::json::value* detail =
            body.is_object() ? body.as_object().if_contains("detail") : nullptr;
        if (detail && !detail->is_null())
            return texts.spDateInvalideDetaliu(textForm(*detail));
        return texts.spDateInvalide();
    }
    // A failure of the connection of another kind (a certificate the
    // client does not trust) reads as one; the transport's text stays in the
    // log.
    if (status == 0)
        return failure.message().isEmpty() ? texts.spEroareDeRetea()
                                           : texts.pipNuExistaConexiuneLaServer();
    // An answer that came without an error status failed to be read.
    if (status < 400)
        return texts.pipRaspunsulNuAPututFiCitit();
    // Left for the error statuses without wording of their own, such as 404 or 500.
    return texts.pipServerulARaspunsCuCodul(QString::number(status));
}

} // namespace

QString describeSymptomFailure(const AppLocalizations& texts, std::exception_ptr failure) {
    if (lengthRefusalOf(failure))
        return failureMessage(texts, failure);
    try {
        // `failure` must hold an exception: rethrowing a null pointer is undefined.
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        return describeHttp(texts, http);
    } catch (...) {
        return failureMessage(texts, std::current_exception());
    }
}

} // namespace zivazivu
