/*
 * Recognises one particular refusal among a server's answers and reads its limit and field. Each
 * check that fails gives none, so the caller can go on to treat the answer as any other.
 */
#include "core/network/length_refusal.h"

#include <boost/json.hpp>

#include <limits>

namespace zivazivu {

std::optional<LengthRefusal> lengthRefusal(int status, const boost::json::value& body) {
    if (status != 422 || !body.is_object())
        return std::nullopt;
    const boost::json::object& object = body.get_object();
    const boost::json::value* detail = object.if_contains("detail");
    if (!detail || !detail->is_string() || detail->get_string() != "too_long")
        return std::nullopt;
    const boost::json::value* limit = object.if_contains("max_length");
    if (!limit)
        return std::nullopt;
    boost::system::error_code error;
    const auto maxLength = limit->to_number<std::int64_t>(error);
    // The range is checked before the narrowing to int below: 200 and 200.0 pass, while 200.5,
    // "200", 0 and 3000000000 give none.
    if (error || maxLength < 1 || maxLength > std::numeric_limits<int>::max())
        return std::nullopt;
    LengthRefusal refusal;
    refusal.maxLength = static_cast<int>(maxLength);
    if (const boost::json::value* field = object.if_contains("field"); field && field->is_string())
        refusal.field = QString::fromUtf8(field->get_string().data(),
                                          static_cast<qsizetype>(field->get_string().size()));
    return refusal;
}

} // namespace zivazivu
