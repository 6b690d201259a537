/*
 * Shapes model objects into plain maps for display and picks the notice for a failure. Nothing is
 * kept between calls: a result depends on the arguments, the current translations and the format
 * passed in.
 */
#include "pages/medical_history/disease_views.h"

#include "core/network/http_failure.h"
#include "features/allergies/allergy_form.h"
#include "features/medical_history/record_sections/list_sections.h"
#include "features/symptoms/symptom_photo_images.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QStringList>

namespace zivazivu {

using namespace Qt::StringLiterals;

DiseaseFailure diseaseFailure(std::exception_ptr failure, const QString& otherText) {
    const auto t = T();
    try {
        // Rethrown so that the handlers can sort it by type; `failure` must therefore not be null.
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        // Tested before the kind, or a 401 could end as the general server error of the default
        // branch.
        if (http.status() == 401)
            return {t->dsAutentificareNecesara()};
        switch (http.kind()) {
        case HttpFailure::Kind::ConnectTimeout:
        case HttpFailure::Kind::SendTimeout:
        case HttpFailure::Kind::ReceiveTimeout:
            return {t->dpEroareRetea()};
        default:
            return {t->dpEroareLaServer()};
        }
    } catch (...) {
        return {otherText};
    }
}

QVariantMap diseaseCard(const DiseaseEntry& entry, const LocaleFormat& format) {
    QStringList lines;
    // The record's codes in the interface's language; a word typed in
    // stays as typed.
    if (entry.severity && !entry.severity->isEmpty()) {
        // An empty label makes the line fall back to the stored value, so the severity is not left
        // blank.
        const QString severity = severityLabel(entry.severity);
        lines.append(T()->dpSeveritateVal(severity.isEmpty() ? *entry.severity : severity));
    }
    if (entry.status && !entry.status->isEmpty())
        lines.append(statusLabel(*entry.status));
    if (entry.note && !entry.note->isEmpty())
        lines.append(*entry.note);
    // An onset is formatted with a skeleton that depends on its precision, the creation day with a
    // fixed one, both in local time; with neither date the text is empty. The attachment is the
    // first id, so {7, 9} gives 7, and DiseasesPageState::resolve() ignores the -1 that stands for
    // none.
    return {{u"key"_s, u"disease-%1"_s.arg(entry.id)},
            {u"id"_s, entry.id},
            {u"name"_s, entry.name},
            {u"details"_s, lines.join(u'\n')},
            {u"external"_s, entry.external},
            // A condition stands under its onset; under the day it was
            // written down only without one.
            {u"created"_s,
             entry.onsetDate   ? format.skeleton(entry.onsetDate->toLocalTime(),
                                                 precisionSkeleton(entry.onsetPrecision, u"yMMMd"_s))
             : entry.createdAt ? format.skeleton(entry.createdAt->toLocalTime(), u"yMMMdd"_s)
                               : QString()},
            {u"attachment"_s, entry.attachments.empty() ? qint64(-1) : entry.attachments.front()}};
}

QVariantMap attachmentLook(const UploadedMedia& media) {
    if (media.mime.startsWith(u"image/"))
        return {{u"state"_s, u"image"_s}, {u"source"_s, storedPhotoSource(media.url)}};
    // Only an image carries a source; another file is described by its MIME type alone.
    return {{u"state"_s, u"file"_s}, {u"mime"_s, media.mime}};
}

} // namespace zivazivu
