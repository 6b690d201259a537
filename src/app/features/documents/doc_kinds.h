// The five kinds a medical document is sorted under, how a free-text
// document type and a suggested title are read as one, and what part of the
// body a document is about.
#pragma once

#include "features/medical_history/body_regions.h"
#include "models/medical_document_entry.h"

#include <QColor>
#include <QString>

#include <optional>

namespace zivazivu {

enum class DocKind { lab, prescription, letter, imaging, other };

inline constexpr DocKind kDocKinds[] = {DocKind::lab, DocKind::prescription, DocKind::letter,
                                        DocKind::imaging, DocKind::other};

// The kind of a document_type text; none reads as "".
DocKind docKindOf(const std::optional<QString>& documentType);
// The document_type a document of that kind is saved with.
QString docKindWire(DocKind kind);
// The kind a suggested title points to: plain substring tests, lab first.
DocKind guessKind(const QString& text);

namespace DocKindInfo {
QString label(DocKind kind);
QString shortLabel(DocKind kind);
QColor color(DocKind kind);
} // namespace DocKindInfo

// The region whose stem occurs earliest in the document's folded texts;
// none without a match (general is never the answer).
std::optional<BodyRegion> documentRegion(const MedicalDocumentEntry& document);

} // namespace zivazivu
