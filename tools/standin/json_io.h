// JSON in and out of the stand-in's exchanges.
#pragma once

#include "http/exchange.h"

#include <boost/json.hpp>

#include <QString>

#include <optional>
#include <stdexcept>

namespace zivazivu::standin {

// Thrown by a route handler to answer with status and a JSON body.
class HttpError : public std::runtime_error {
public:
    HttpError(int status, boost::json::value body);
    int status;
    boost::json::value body;
};

void respondJson(http::Exchange& exchange, int status, const boost::json::value& body,
                 http::Headers headers = {});

// The body, when it is JSON.
std::optional<boost::json::value> parseJson(const QByteArray& bytes);
// The request's body as a JSON object; throws HttpError 400 otherwise.
boost::json::object requestObject(const http::Request& request);

// The object in the slot, which becomes an empty one when it holds anything else.
boost::json::object& objectAt(boost::json::value& slot);

// An edited entry's member set from the body. A date the body changes loses
// the precision its import gave it ("onset_date_precision"): whoever set the
// new one chose a day.
void patchMember(boost::json::object& entry, std::string_view key,
                 const boost::json::value& member);

boost::json::string toJson(const QString& s);
QString fromJson(const boost::json::string& s);

// The request as GET /_standin/requests lists it.
boost::json::object describeRequest(const http::Request& request);

} // namespace zivazivu::standin
