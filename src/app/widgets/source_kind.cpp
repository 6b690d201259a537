/*
 * Sorts a reading's source key into a kind, from which the label and the glyph are then chosen, so
 * both follow the same classification.
 */
#include "widgets/source_kind.h"

namespace zivazivu {

SourceKind::Value sourceKindOf(const QString& key) {
    if (key == u"galaxy_watch")
        return SourceKind::GalaxyWatch;
    if (key == u"apple_watch")
        return SourceKind::AppleWatch;
    if (key == u"watch" || key == u"healthkit" || key == u"healthconnect")
        return SourceKind::Watch;
    if (key == u"manual")
        return SourceKind::Manual;
    // Unknown and empty keys end here; the comparison is exact, including case.
    return SourceKind::Other;
}

QString SourceKinds::fixedLabel(const QString& key) {
    switch (sourceKindOf(key)) {
    case SourceKind::GalaxyWatch:
        return QStringLiteral("Galaxy Watch");
    case SourceKind::AppleWatch:
        return QStringLiteral("Apple Watch");
    default:
        // The remaining kinds return the key itself, so "manual" stays "manual".
        return key;
    }
}

QString SourceKinds::glyph(const QString& key) {
    switch (sourceKindOf(key)) {
    case SourceKind::Manual:
        return QStringLiteral("\ue1f9");
    case SourceKind::Other:
        return QStringLiteral("\ue163");
    default:
        // All three watch kinds share this glyph.
        return QStringLiteral("\ue1ad");
    }
}

} // namespace zivazivu

#include "moc_source_kind.cpp"
