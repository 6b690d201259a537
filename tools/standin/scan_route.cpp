#include "standin/scan_route.h"

#include "standin/caller.h"
#include "standin/json_io.h"
#include "standin/media_reader.h"

#include <QHash>
#include <QRegularExpression>

#include <memory>

namespace zivazivu::standin {

using boost::json::array;
using boost::json::object;
using boost::json::value;

array labValuesIn(const QString& text) {
    static const QRegularExpression kLine(
        QStringLiteral(R"(^\s*([A-Za-zĂÂÎȘȚăâîșț][\wĂÂÎȘȚăâîșț]*)\s+(\d+(?:[.,]\d+)?)\s+(\S+))"),
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    array labs;
    for (auto it = kLine.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        labs.push_back(object{{"marker", toJson(m.captured(1))},
                              {"value", m.captured(2).replace(u',', u'.').toDouble()},
                              {"unit", toJson(m.captured(3))}});
    }
    return labs;
}

void addScanRoute(Router& router, const MediaLibrary& media) {
    auto used = std::make_shared<QHash<QString, int>>();
    router.add(
        "POST", QStringLiteral("/ai/scan"),
        [&media, used](http::Exchange& exchange, const PathParams&) {
            const QString caller = requireCaller(exchange.request()).email;
            const object body = requestObject(exchange.request());
            if ((*used)[caller] >= kScanQuota)
                throw HttpError(429, {{"detail", {{"code", "scan_quota_exceeded"}}}});
            QStringList texts;
            QString title;
            const value* ids = body.if_contains("media_ids");
            if (ids && ids->is_array())
                for (const value& id : ids->as_array()) {
                    const StoredMedia* stored = id.is_int64() ? media.find(id.as_int64()) : nullptr;
                    if (!stored || stored->owner != caller)
                        continue;
                    if (title.isEmpty())
                        title = stored->fileName.section(u'.', 0, 0);
                    texts.append(readMediaText(stored->bytes,
                                               fromJson(stored->record.at("mime").as_string())));
                }
            if (texts.isEmpty())
                throw HttpError(422, {{"detail", "no_readable_media"}});
            ++(*used)[caller];
            const QString text = texts.join(u'\n').trimmed();
            const array labs = labValuesIn(text);
            respondJson(exchange, 200,
                        object{{"document_type", labs.empty() ? "other" : "lab_report"},
                               {"title", toJson(title)},
                               {"summary", toJson(text.left(400))},
                               {"labs", labs},
                               {"profile_id",
                                body.contains("profile_id") ? body.at("profile_id") : value()}});
        });
}

} // namespace zivazivu::standin
