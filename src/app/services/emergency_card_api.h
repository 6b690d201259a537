// The active person's emergency card on the app server ("/emergency-card"):
// the card as the server keeps it, a change of what it shows, how often its
// link was opened, and a new link in place of the old one. Cards travel as
// the decoded JSON objects; the server is their only writer.
#pragma once

#include <boost/json/object.hpp>

#include <QCoroTask>

#include <stdexcept>

namespace zivazivu {

// A successful answer that carries no card.
class NoCardFailure : public std::runtime_error {
public:
    NoCardFailure()
        : std::runtime_error("the server answered without a card") {}
};

class EmergencyCardApi {
public:
    EmergencyCardApi() = delete;

    // A person without a card (404) gets one made, then read again.
    static QCoro::Task<boost::json::object> get();
    // change: one switch, or the contact with "show_emergency_contact".
    static QCoro::Task<boost::json::object> patch(boost::json::object change);
    static QCoro::Task<int> viewCount();
    static QCoro::Task<boost::json::object> rotate();
};

} // namespace zivazivu
