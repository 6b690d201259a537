/*
 * Turns a file's bytes into a JSON object by checking encoding, syntax and top-level shape in that
 * order.
 */
#include "features/export/import_screen_state.h"

#include "models/read_failure.h"

#include <QStringConverter>

namespace zivazivu {

boost::json::object readBundle(const QByteArray& bytes) {
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // The parser takes any bytes inside strings; UTF-16 and other encodings
    // are refused here.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(text);
    // A zero byte is valid UTF-8, so the decoder alone would accept UTF-16 text without a mark:
    // "{" stored as 7B 00 decodes without an error.
    if (decoder.hasError() || text.contains('\0'))
        throw FormatFailure("import: not UTF-8 text");
    boost::system::error_code error;
    boost::json::value parsed = boost::json::parse(
        boost::json::string_view(text.data(), static_cast<std::size_t>(text.size())), error);
    if (error)
        throw FormatFailure("import: not JSON");
    if (!parsed.is_object())
        throw TypeFailure("import: not a JSON object");
    return std::move(parsed.get_object());
}

} // namespace zivazivu
