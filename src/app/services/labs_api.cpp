/*
 * Lists laboratory results, from the platform or else from the server, and saves drafts entered by
 * hand as one batch.
 */
#include "services/labs_api.h"

#include "services/platform_first.h"
#include "services/rest_request.h"

namespace zivazivu {

using namespace Qt::StringLiterals;

QCoro::Task<std::vector<LabResult>> LabsApi::list() {
    // An imported result the reader cannot take must not hide the others.
    co_return co_await platformFirst(PlatformLists::instance().labs, u"/labs/"_s,
                                     json::NonObjects::Skip, json::Unreadable::Skip);
}

QCoro::Task<std::vector<LabResult>> LabsApi::createMany(std::vector<LabResultDraft> drafts) {
    // The drafts keep their order and go out in a single request. With no drafts the request is
    // still sent, with "items" as an empty list.
    boost::json::array items;
    for (const LabResultDraft& draft : drafts)
        items.push_back(draft.toJson());
    RestRequest request("POST", u"/labs/batch"_s, {},
                        boost::json::object{{"items", std::move(items)}});
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<LabResult>(answer.body);
}

} // namespace zivazivu
