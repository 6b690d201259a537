// The insight card of the server-driven home: a headline, a tone, one or
// two signals as small tiles with a figure and a tiny chart, and the
// question handed to the assistant on a tap.
#pragma once

#include <boost/json/object.hpp>

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

class AppLocalizations;

struct SunweaveSignal {
    QString key;
    std::optional<QString> label;
    std::optional<double> value;
    std::optional<QString> unit;
    std::vector<double> series;
    std::vector<int> highlight;
    std::optional<double> refLow;
    std::optional<double> refHigh;

    // None when the value is not an object or "value", "series",
    // "highlight" or a reference holds something else than numbers.
    static std::optional<SunweaveSignal> fromJson(const boost::json::value* value);
    // "lab", "bp", "glucose" and "sleep" draw a line, the others bars.
    bool drawsLine() const;
    // The tile's icon glyph: one per kind, "medication" and "doses" sharing
    // theirs, one for any other kind.
    QString icon() const;
};

struct SunweaveTile {
    SunweaveSignal signal;
    QString label;
    QString value;
};

struct SunweaveView {
    QString heading; // upper case
    QColor tone;
    QString title;
    QString question;
    std::optional<QString> promptKey;
    std::vector<SunweaveTile> tiles; // one or two
};

// None when signal "a" cannot be read: the card takes no space.
std::optional<SunweaveView> sunweaveView(const AppLocalizations& t, const boost::json::object& data,
                                         const QString& localeTag);

// Whole numbers without separators; others with one decimal at most in the
// locale's decimal sign.
QString sunweaveNumber(double value, const QString& localeTag);

} // namespace zivazivu
