// Doctor share links of the person's record ("/shares") and the import of
// a picked FHIR bundle ("/import/fhir/...").
#pragma once

#include "models/fhir_import.h"
#include "models/share_link.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace zivazivu {

class SharesApi {
public:
    SharesApi() = delete;

    static QCoro::Task<std::vector<ShareLink>> list();
    // A blank label is left out; another one is sent trimmed.
    static QCoro::Task<ShareLink> create(int days = 30,
                                         std::optional<QString> label = std::nullopt);
    static QCoro::Task<void> revoke(qint64 id);
};

class ImportApi {
public:
    ImportApi() = delete;

    // The bundle travels as it was read from the file; the person named is
    // the one whose record it is set against, the active one when none is.
    static QCoro::Task<ImportPreview> preview(boost::json::object bundle,
                                              std::optional<qint64> personId = std::nullopt);
    static QCoro::Task<ImportResult> apply(boost::json::object bundle, std::vector<qint64> select,
                                           std::optional<qint64> personId = std::nullopt);
};

} // namespace zivazivu
