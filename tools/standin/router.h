// Routes requests by method and path pattern ("/profiles/{id}/activate").
#pragma once

#include "http/exchange.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zivazivu::standin {

// Each {name} of a pattern matches one whole segment, percent-decoded, so an
// encoded "/" stays inside its parameter.
using PathParams = QHash<QString, QString>;
using RouteHandler = std::function<void(http::Exchange&, const PathParams&)>;

class Router {
public:
    void add(QByteArray method, const QString& pattern, RouteHandler handler);

    // Answers through the route that matches; 404 {"error":"not_found"} when
    // no pattern fits, 405 when only the method differs, and the status of an
    // HttpError a handler throws.
    void dispatch(http::Exchange& exchange) const;

private:
    struct Route {
        QByteArray method;
        QStringList segments; // a parameter as "{name}"
        RouteHandler handler;
    };

    static std::optional<PathParams> match(const Route& route, const QStringList& segments);

    std::vector<Route> m_routes;
};

} // namespace zivazivu::standin
