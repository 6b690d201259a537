#include "services/failure_message.h"

#include "core/error_text.h"
#include "core/network/http_failure.h"
#include "l10n/t.h"
#include "models/read_failure.h"
#include "services/service_failure.h"

namespace zivazivu {

namespace {

QString statusMessage(int status) {
    if (status >= 500)
        return T()->netEroareLaServerCodul(status);
    if (status >= 400)
        return T()->netServerulARefuzatCererea(status);
    return T()->netRaspunsulServeruluiNuAPutut();
}

QString httpMessage(const HttpFailure& failure) {
    switch (failure.kind()) {
    case HttpFailure::Kind::ConnectTimeout:
    case HttpFailure::Kind::SendTimeout:
    case HttpFailure::Kind::ReceiveTimeout:
        return T()->netServerulNuARaspunsLaTimp();
    case HttpFailure::Kind::ConnectionError:
    case HttpFailure::Kind::BadCertificate:
        return T()->netNuExistaConexiuneLaServer();
    case HttpFailure::Kind::Cancel:
        return T()->netCerereaAFostIntrerupta();
    case HttpFailure::Kind::BadResponse:
    case HttpFailure::Kind::Unknown:
        break;
    }
    return statusMessage(failure.status());
}

} // namespace

QString failureMessage(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        return httpMessage(http);
    } catch (const TimeLimitFailure&) {
        return T()->netServerulNuARaspunsLaTimp();
    } catch (const ServiceFailure& service) {
        if (service.kind() == ServiceFailure::Kind::Status)
            return statusMessage(service.status());
        return service.message();
    } catch (const TypeFailure&) {
        return T()->netRaspunsulServeruluiNuAPutut();
    } catch (const FormatFailure&) {
        return T()->netRaspunsulServeruluiNuAPutut();
    } catch (...) {
        return errorText(std::current_exception());
    }
}

} // namespace zivazivu
