// The application's transport: the shared app-server client.
#pragma once

#include "services/rest_request.h"

namespace zivazivu {

class DioRestTransport final : public RestTransport {
public:
    QCoro::Task<RestAnswer> send(RestRequest request) override;
};

} // namespace zivazivu
