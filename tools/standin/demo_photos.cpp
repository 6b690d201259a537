/*
 * Mends the photo lists of one person's symptom notes in the store, then draws pictures for seed
 * notes left bare. One pass over the notes drops photos the media library can't find and gathers
 * pointers to the bare notes. Those pointers are then sorted and written through, so the notes
 * array must not grow, shrink or be reordered until the last picture is attached.
 */
#include "standin/demo_photos.h"

#include "standin/person_scope.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

constexpr auto kHolder = "demo@zivazivu.test";
constexpr auto kHolderPerson = "101";

// A skin-toned picture with a reddish patch, as a rash photographed close.
QByteArray drawn(int index, const char* format) {
    QImage image(960, 720, QImage::Format_RGB32);
    image.fill(QColor(0xE8, 0xC4, 0xA8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre moves right by 180 pixels per index, from x 300 to 660 for indices 0 to 2, so the
    // pictures differ and the radius of 220 still fits the width of 960.
    QRadialGradient patch(QPointF(300 + 180 * index, 360), 220);
    patch.setColorAt(0, QColor(0xC8, 0x4A, 0x4A));
    // Same colour as the background, so the patch fades out without an edge.
    patch.setColorAt(1, QColor(0xE8, 0xC4, 0xA8));
    painter.setBrush(patch);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(300 + 180 * index, 360), 220, 180);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return bytes;
}

} // namespace

void addDemoPhotos(JsonStore& store, MediaLibrary& media) {
    value* lists = store["record"].as_object().if_contains(kHolderPerson);
    value* notes =
        lists && lists->is_object() ? lists->as_object().if_contains("symptoms") : nullptr;
    if (!notes || !notes->is_array())
        return;
    std::vector<object*> bare;
    for (value& note : notes->as_array()) {
        object& entry = note.as_object();
        value& photos = entry["photos"];
        if (!photos.is_array())
            photos = array{};
        array kept;
        for (const value& photo : photos.as_array()) {
            const value* id = photo.is_object() ? photo.as_object().if_contains("id") : nullptr;
            if (id && id->is_int64() && media.find(id->as_int64()))
                kept.push_back(photo);
        }
        photos = std::move(kept);
        // A note the user wrote keeps the photos it was given, none included.
        if (photos.as_array().empty() && entry.at("id").to_number<qint64>() < kFirstCreatedId)
            bare.push_back(&entry);
    }
    // Compares the timestamps as text, which puts the newest first as long as they share one ISO
    // form; notes with equal times keep their stored order.
    std::stable_sort(bare.begin(), bare.end(), [](const object* a, const object* b) {
        return a->at("created_at").as_string() > b->at("created_at").as_string();
    });
    const std::pair<const char*, const char*> kinds[] = {
        {"JPEG", "image/jpeg"}, {"PNG", "image/png"}, {"WEBP", "image/webp"}};
    // The limit of 3 is also the length of kinds, so it can't be raised alone.
    for (std::size_t n = 0; n < std::min<std::size_t>(3, bare.size()); ++n) {
        const auto& [format, mime] = kinds[n];
        const QString name =
            QStringLiteral("simptom-%1.%2")
                .arg(n + 1)
                .arg(QString::fromLatin1(format).toLower().replace(u"jpeg"_qs, u"jpg"_qs));
        const object& record =
            media.keep(drawn(int(n), format), name, mime, QString::fromLatin1(kHolder));
        (*bare[n])["photos"] = array{object{
            {"id", record.at("id")}, {"url", record.at("url")}, {"width", 960}, {"height", 720}}};
    }
}

} // namespace zivazivu::standin
