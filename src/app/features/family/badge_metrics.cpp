/*
 * Works out card and grid sizes from the space available and builds a card's texts from a person's
 * id, relation and age. The free functions hold the rules, and BadgeMetrics hands the sizing ones
 * to QML. The tagline builds on the relation label, and both take their wording from T().
 */
#include "features/family/badge_metrics.h"

#include "l10n/t.h"

#include <QJSEngine>

#include <algorithm>
#include <cmath>

namespace zivazivu {

QSizeF badgeSizeFor(double maxWidth, double maxHeight) {
    double width = std::min(std::max(0.8 * maxWidth, 200.0), 340.0);
    const double available = std::isinf(maxHeight) ? maxHeight : maxHeight - 90;
    double height = 1.26 * width;
    // Too tall: the height gives way and the width follows. For 400 by 400 the width 320 asks for
    // 403.2, but 310 is available, so the card is about 246 by 310.
    if (height > available) {
        height = std::max(available, 220.0);
        width = height / 1.26;
    }
    return {width, height};
}

int badgeGridColumns(int people) {
    // Six people get 3 columns and seven get 4, which makes two rows.
    return people <= 5 ? people : (people + 1) / 2;
}

double badgeGridWidth(double available, int columns) {
    const int c = std::max(columns, 1);
    return std::clamp((available - (c - 1) * 24) / c, 140.0, 250.0);
}

QString memberNumber(qint64 id) {
    return QStringLiteral("#") + QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0'));
}

QString relationLabel(const PatientProfile& person) {
    const auto t = T();
    if (person.isPrimary)
        return t->fpRelationSelf();
    if (person.relation == u"partner")
        return t->fpRelationPartner();
    if (person.relation == u"child")
        return t->fpRelationChild();
    if (person.relation == u"parent")
        return t->fpRelationParent();
    return t->fpRelationOther();
}

QString badgeTagline(const PatientProfile& person) {
    if (person.isPrimary)
        return T()->fpTagline();
    QString line = relationLabel(person);
    if (person.age)
        line += QStringLiteral(" · ") + T()->plYears(*person.age);
    return line;
}

BadgeMetrics* BadgeMetrics::create(QQmlEngine*, QJSEngine*) {
    static auto* shared = new BadgeMetrics();
    // Keeps the QML engine from deleting the object that later calls return again.
    QJSEngine::setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}

} // namespace zivazivu

#include "moc_badge_metrics.cpp"
