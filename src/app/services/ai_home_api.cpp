/*
 * Posts the user's choices on the assistant's cards. Both methods put the id in the path and the
 * choice in a JSON body, wait at most kTimeLimit, accept only status 200 and then read the answer,
 * which must be an object.
 */
#include "services/ai_home_api.h"

#include "services/limited_request.h"

namespace zivazivu {

// Question 7 is posted to "/home/ai/question/7/answer" with the chosen option under "answer".
QCoro::Task<AiQuestionData> AiHomeApi::answer(qint64 questionId, QString option) {
    RestRequest request{"POST",
                        QStringLiteral("/home/ai/question/") + rest::segment(questionId) +
                            QStringLiteral("/answer"),
                        {},
                        boost::json::object{{"answer", json::toJson(option)}}};
    const RestAnswer answer = co_await rest::sendLimited(std::move(request), kTimeLimit);
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Answer: "), answer.body);
    co_return AiQuestionData::fromJson(rest::expectObject(answer.body, rest::Answer::Required));
}

// Accepting and refusing are the same request; only the boolean in the body differs. The links
// come wrapped in an object, so listFrom() unpacks them.
QCoro::Task<std::vector<AiLinkData>> AiHomeApi::decide(qint64 linkId, bool accept) {
    RestRequest request{"POST",
                        QStringLiteral("/home/ai/links/") + rest::segment(linkId),
                        {},
                        boost::json::object{{"accept", accept}}};
    const RestAnswer answer = co_await rest::sendLimited(std::move(request), kTimeLimit);
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Link: "), answer.body);
    co_return AiLinkData::listFrom(rest::expectObject(answer.body, rest::Answer::Required));
}

} // namespace zivazivu
