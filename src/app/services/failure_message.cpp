#include "services/failure_message.h"

#include "core/error_text.h"
#include "core/network/http_failure.h"
#include "l10n/t.h"
#include "models/read_failure.h"
#include "services/service_failure.h"

namespace zivazivu {

namespace {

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
    case HttpFailure::Kind::BadResponse:
    case HttpFailure::Kind::Unknown:
        break;
    }
    return statusMessage(texts, failure.status());
}

} // namespace

QString failureMessage(std::exception_ptr failure) {
    return failureMessage(*T(), std::move(failure));
}

QString failureMessage(const AppLocalizations& texts, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        return httpMessage(texts, http);
    } catch (const TimeLimitFailure&) {
        return texts.netServerulNuARaspunsLaTimp();
    } catch (const ServiceFailure& service) {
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

} // namespace zivazivu
