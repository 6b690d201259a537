#include "features/wellbeing/mood_glyphs.h"

#include <array>
#include <utility>

namespace zivazivu {

namespace {

// Catalogue code point → shipped code point (the Lucide name beside it);
// the first is the default mood icon.
constexpr std::array<std::pair<char32_t, char32_t>, 25> kShipped{{
    {0xF4E0, 0xE164}, // smile
    {0xF386, 0xE300}, // laugh
    {0xF356, 0xE2D7}, // heart-handshake
    {0xF31D, 0xE0DB}, // frown
    {0xF101, 0xE038}, // activity
    {0xF12B, 0xE2FC}, // angry
    {0xF564, 0xE19F}, // user
    {0xF10D, 0xE193}, // triangle-alert
    {0xF528, 0xE180}, // target
    {0xF48D, 0xE286}, // rocket
    {0xF394, 0xE1C2}, // lightbulb
    {0xF231, 0xE214}, // cloud-fog
    {0xF359, 0xE082}, // circle-help
    {0xF485, 0xE146}, // repeat
    {0xF3C8, 0xE114}, // meh
    {0xF233, 0xE08C}, // cloud-lightning
    {0xF190, 0xE1B4}, // zap
    {0xF50F, 0xE178}, // sun
    {0xF191, 0xE056}, // battery-low
    {0xF4CB, 0xE2FD}, // annoyed
    {0xF5A3, 0xE61D}, // bandage
    {0xF590, 0xE283}, // waves
    {0xF412, 0xE3E7}, // orbit
    {0xF577, 0xE2F7}, // utensils-crossed
    {0xF3EB, 0xE11E}, // moon
}};

QString textOf(char32_t code) {
    return QString::fromUcs4(&code, 1);
}

} // namespace

QString lucideGlyph(char32_t catalogueIcon) {
    for (const auto& [from, to] : kShipped) {
        if (from == catalogueIcon)
            return textOf(to);
    }
    return textOf(kShipped.front().second);
}

std::vector<char32_t> shippedLucideCodes() {
    std::vector<char32_t> codes;
    for (const auto& [from, to] : kShipped)
        codes.push_back(to);
    return codes;
}

QString materialGlyph(char32_t code) {
    return textOf(code);
}

} // namespace zivazivu
