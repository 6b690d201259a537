/*
 * Turns HTTP/2 header blocks into fields and fields into blocks. Decoder::decode walks a block
 * with Reader, looks indexes up through entryAt and adds fields to a dynamic table that lives on
 * from block to block, so one decoder must see the blocks of a connection whole and in the order
 * they came. Malformed input gives an empty optional at each level, up to decode itself. encode
 * keeps no such state: it writes literals that no table has to remember. The Huffman functions
 * share the code table, read forwards by symbol and backwards through a map.
 */
#include "http/hpack.h"

#include <array>
#include <unordered_map>

namespace zivazivu::http::hpack {
namespace {

// The code sits in the low bits, with length saying how many of them count, leading zeros
// included. The highest of those goes out first.
struct Code {
    quint32 bits;
    int length;
};

// The static Huffman code of HTTP/2's header compression, by symbol; 256
// is the end of string, which a valid string never holds.
constexpr std::array<Code, 257> kCodes{{
    {0x1ff8, 13},     {0x7fffd8, 23},   {0xfffffe2, 28},  {0xfffffe3, 28},  {0xfffffe4, 28},
    {0xfffffe5, 28},  {0xfffffe6, 28},  {0xfffffe7, 28},  {0xfffffe8, 28},  {0xffffea, 24},
    {0x3ffffffc, 30}, {0xfffffe9, 28},  {0xfffffea, 28},  {0x3ffffffd, 30}, {0xfffffeb, 28},
    {0xfffffec, 28},  {0xfffffed, 28},  {0xfffffee, 28},  {0xfffffef, 28},  {0xffffff0, 28},
    {0xffffff1, 28},  {0xffffff2, 28},  {0x3ffffffe, 30}, {0xffffff3, 28},  {0xffffff4, 28},
    {0xffffff5, 28},  {0xffffff6, 28},  {0xffffff7, 28},  {0xffffff8, 28},  {0xffffff9, 28},
    {0xffffffa, 28},  {0xffffffb, 28},  {0x14, 6},        {0x3f8, 10},      {0x3f9, 10},
    {0xffa, 12},      {0x1ff9, 13},     {0x15, 6},        {0xf8, 8},        {0x7fa, 11},
    {0x3fa, 10},      {0x3fb, 10},      {0xf9, 8},        {0x7fb, 11},      {0xfa, 8},
    {0x16, 6},        {0x17, 6},        {0x18, 6},        {0x0, 5},         {0x1, 5},
    {0x2, 5},         {0x19, 6},        {0x1a, 6},        {0x1b, 6},        {0x1c, 6},
    {0x1d, 6},        {0x1e, 6},        {0x1f, 6},        {0x5c, 7},        {0xfb, 8},
    {0x7ffc, 15},     {0x20, 6},        {0xffb, 12},      {0x3fc, 10},      {0x1ffa, 13},
    {0x21, 6},        {0x5d, 7},        {0x5e, 7},        {0x5f, 7},        {0x60, 7},
    {0x61, 7},        {0x62, 7},        {0x63, 7},        {0x64, 7},        {0x65, 7},
    {0x66, 7},        {0x67, 7},        {0x68, 7},        {0x69, 7},        {0x6a, 7},
    {0x6b, 7},        {0x6c, 7},        {0x6d, 7},        {0x6e, 7},        {0x6f, 7},
    {0x70, 7},        {0x71, 7},        {0x72, 7},        {0xfc, 8},        {0x73, 7},
    {0xfd, 8},        {0x1ffb, 13},     {0x7fff0, 19},    {0x1ffc, 13},     {0x3ffc, 14},
    {0x22, 6},        {0x7ffd, 15},     {0x3, 5},         {0x23, 6},        {0x4, 5},
    {0x24, 6},        {0x5, 5},         {0x25, 6},        {0x26, 6},        {0x27, 6},
    {0x6, 5},         {0x74, 7},        {0x75, 7},        {0x28, 6},        {0x29, 6},
    {0x2a, 6},        {0x7, 5},         {0x2b, 6},        {0x76, 7},        {0x2c, 6},
    {0x8, 5},         {0x9, 5},         {0x2d, 6},        {0x77, 7},        {0x78, 7},
    {0x79, 7},        {0x7a, 7},        {0x7b, 7},        {0x7ffe, 15},     {0x7fc, 11},
    {0x3ffd, 14},     {0x1ffd, 13},     {0xffffffc, 28},  {0xfffe6, 20},    {0x3fffd2, 22},
    {0xfffe7, 20},    {0xfffe8, 20},    {0x3fffd3, 22},   {0x3fffd4, 22},   {0x3fffd5, 22},
    {0x7fffd9, 23},   {0x3fffd6, 22},   {0x7fffda, 23},   {0x7fffdb, 23},   {0x7fffdc, 23},
    {0x7fffdd, 23},   {0x7fffde, 23},   {0xffffeb, 24},   {0x7fffdf, 23},   {0xffffec, 24},
    {0xffffed, 24},   {0x3fffd7, 22},   {0x7fffe0, 23},   {0xffffee, 24},   {0x7fffe1, 23},
    {0x7fffe2, 23},   {0x7fffe3, 23},   {0x7fffe4, 23},   {0x1fffdc, 21},   {0x3fffd8, 22},
    {0x7fffe5, 23},   {0x3fffd9, 22},   {0x7fffe6, 23},   {0x7fffe7, 23},   {0xffffef, 24},
    {0x3fffda, 22},   {0x1fffdd, 21},   {0xfffe9, 20},    {0x3fffdb, 22},   {0x3fffdc, 22},
    {0x7fffe8, 23},   {0x7fffe9, 23},   {0x1fffde, 21},   {0x7fffea, 23},   {0x3fffdd, 22},
    {0x3fffde, 22},   {0xfffff0, 24},   {0x1fffdf, 21},   {0x3fffdf, 22},   {0x7fffeb, 23},
    {0x7fffec, 23},   {0x1fffe0, 21},   {0x1fffe1, 21},   {0x3fffe0, 22},   {0x1fffe2, 21},
    {0x7fffed, 23},   {0x3fffe1, 22},   {0x7fffee, 23},   {0x7fffef, 23},   {0xfffea, 20},
    {0x3fffe2, 22},   {0x3fffe3, 22},   {0x3fffe4, 22},   {0x7ffff0, 23},   {0x3fffe5, 22},
    {0x3fffe6, 22},   {0x7ffff1, 23},   {0x3ffffe0, 26},  {0x3ffffe1, 26},  {0xfffeb, 20},
    {0x7fff1, 19},    {0x3fffe7, 22},   {0x7ffff2, 23},   {0x3fffe8, 22},   {0x1ffffec, 25},
    {0x3ffffe2, 26},  {0x3ffffe3, 26},  {0x3ffffe4, 26},  {0x7ffffde, 27},  {0x7ffffdf, 27},
    {0x3ffffe5, 26},  {0xfffff1, 24},   {0x1ffffed, 25},  {0x7fff2, 19},    {0x1fffe3, 21},
    {0x3ffffe6, 26},  {0x7ffffe0, 27},  {0x7ffffe1, 27},  {0x3ffffe7, 26},  {0x7ffffe2, 27},
    {0xfffff2, 24},   {0x1fffe4, 21},   {0x1fffe5, 21},   {0x3ffffe8, 26},  {0x3ffffe9, 26},
    {0xffffffd, 28},  {0x7ffffe3, 27},  {0x7ffffe4, 27},  {0x7ffffe5, 27},  {0xfffec, 20},
    {0xfffff3, 24},   {0xfffed, 20},    {0x1fffe6, 21},   {0x3fffe9, 22},   {0x1fffe7, 21},
    {0x1fffe8, 21},   {0x7ffff3, 23},   {0x3fffea, 22},   {0x3fffeb, 22},   {0x1ffffee, 25},
    {0x1ffffef, 25},  {0xfffff4, 24},   {0xfffff5, 24},   {0x3ffffea, 26},  {0x7ffff4, 23},
    {0x3ffffeb, 26},  {0x7ffffe6, 27},  {0x3ffffec, 26},  {0x3ffffed, 26},  {0x7ffffe7, 27},
    {0x7ffffe8, 27},  {0x7ffffe9, 27},  {0x7ffffea, 27},  {0x7ffffeb, 27},  {0xffffffe, 28},
    {0x7ffffec, 27},  {0x7ffffed, 27},  {0x7ffffee, 27},  {0x7ffffef, 27},  {0x7fffff0, 27},
    {0x3ffffee, 26},  {0x3fffffff, 30},
}};

constexpr int kEndOfString = 256;

// The key holds the length in its upper half and the bits in its lower, because the value alone is
// ambiguous while a code is still being read: the first five bits of 101000 are 10100, or 0x14,
// which is a code only at six bits, as 010100. The map is built once, on the first call.
const std::unordered_map<quint64, int>& symbolsByCode() {
    static const std::unordered_map<quint64, int> symbols = [] {
        std::unordered_map<quint64, int> map;
        for (int symbol = 0; symbol < int(kCodes.size()); ++symbol)
            map.emplace(quint64(kCodes[symbol].length) << 32 | kCodes[symbol].bits, symbol);
        return map;
    }();
    return symbols;
}

struct StaticEntry {
    const char* name;
    const char* value;
};

// The order is part of the protocol: index 1 on the wire is the first element, so moving, adding
// or removing an entry would change what received indexes mean.
constexpr std::array<StaticEntry, 61> kStaticTable{{
    {":authority", ""},
    {":method", "GET"},
    {":method", "POST"},
    {":path", "/"},
    {":path", "/index.html"},
    {":scheme", "http"},
    {":scheme", "https"},
    {":status", "200"},
    {":status", "204"},
    {":status", "206"},
    {":status", "304"},
    {":status", "400"},
    {":status", "404"},
    {":status", "500"},
    {"accept-charset", ""},
    {"accept-encoding", "gzip, deflate"},
    {"accept-language", ""},
    {"accept-ranges", ""},
    {"accept", ""},
    {"access-control-allow-origin", ""},
    {"age", ""},
    {"allow", ""},
    {"authorization", ""},
    {"cache-control", ""},
    {"content-disposition", ""},
    {"content-encoding", ""},
    {"content-language", ""},
    {"content-length", ""},
    {"content-location", ""},
    {"content-range", ""},
    {"content-type", ""},
    {"cookie", ""},
    {"date", ""},
    {"etag", ""},
    {"expect", ""},
    {"expires", ""},
    {"from", ""},
    {"host", ""},
    {"if-match", ""},
    {"if-modified-since", ""},
    {"if-none-match", ""},
    {"if-range", ""},
    {"if-unmodified-since", ""},
    {"last-modified", ""},
    {"link", ""},
    {"location", ""},
    {"max-forwards", ""},
    {"proxy-authenticate", ""},
    {"proxy-authorization", ""},
    {"range", ""},
    {"referer", ""},
    {"refresh", ""},
    {"retry-after", ""},
    {"server", ""},
    {"set-cookie", ""},
    {"strict-transport-security", ""},
    {"transfer-encoding", ""},
    {"user-agent", ""},
    {"vary", ""},
    {"via", ""},
    {"www-authenticate", ""},
}};

// The first of the :status entries, counted from 1. Only its name is used, since encode writes the
// number out even where an entry for that status exists.
constexpr quint64 kStatusName = 8;

// Reads the parts of one block from its start.
class Reader {
public:
    // Keeps a view and no copy, so the block must outlive the reader.
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    // Needs at least one byte left; callers check atEnd first.
    quint8 peek() const { return quint8(m_bytes[m_pos]); }

    // An integer whose first byte keeps prefixBits low bits for it.
    std::optional<quint64> integer(int prefixBits) {
        if (atEnd())
            return std::nullopt;
        const quint64 mask = (1u << prefixBits) - 1;
        quint64 value = quint8(m_bytes[m_pos++]) & mask;
        // All prefix bits set mean that more bytes follow; anything less is the value itself.
        if (value < mask)
            return value;
        // Each further byte adds seven bits, lowest first, and its top bit says whether another
        // follows. With a prefix of 7, the bytes 7f 80 01 give 127 + 0 + 128 = 255. The bound
        // allows nine such bytes, whose sum stays below 2 to the 63rd, so value cannot overflow; a
        // longer run is refused.
        for (int shift = 0; shift <= 56; shift += 7) {
            if (atEnd())
                return std::nullopt;
            const quint8 byte = quint8(m_bytes[m_pos++]);
            value += quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return value;
        }
        return std::nullopt;
    }

    std::optional<QByteArray> string() {
        if (atEnd())
            return std::nullopt;
        // Read before integer() moves past the byte, which holds this flag above the length.
        const bool huffman = peek() & 0x80;
        const std::optional<quint64> length = integer(7);
        // Compared as unsigned before the cast to qsizetype, so a huge length is refused here
        // instead of turning negative.
        if (!length || *length > quint64(m_bytes.size() - m_pos))
            return std::nullopt;
        const QByteArrayView raw = m_bytes.sliced(m_pos, qsizetype(*length));
        m_pos += qsizetype(*length);
        if (huffman)
            return decodeHuffman(raw);
        return raw.toByteArray();
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// The counterpart of Reader::integer. firstBits carries the flags above the prefix and must leave
// the prefix bits clear. With 4 prefix bits, 20 becomes 0f 05, the full prefix of 15 and then the
// remaining 5.
void appendInteger(QByteArray& out, quint8 firstBits, int prefixBits, quint64 value) {
    const quint64 mask = (1u << prefixBits) - 1;
    if (value < mask) {
        out.append(char(firstBits | value));
        return;
    }
    out.append(char(firstBits | mask));
    value -= mask;
    // A value equal to mask skips the loop but still gets its closing zero byte, because the full
    // prefix tells the reader to expect one: 15 becomes 0f 00.
    while (value >= 0x80) {
        out.append(char(0x80 | (value & 0x7f)));
        value >>= 7;
    }
    out.append(char(value));
}

// The top bit of the length stays clear, which marks the text as plain and not Huffman coded.
void appendString(QByteArray& out, QByteArrayView text) {
    appendInteger(out, 0x00, 7, quint64(text.size()));
    out.append(text);
}

// What one field counts towards the table's size or a list limit.
qsizetype entrySize(QByteArrayView name, QByteArrayView value) {
    return name.size() + value.size() + 32;
}

} // namespace

// Collects one bit at a time and looks the result up after each. No code is the start of another,
// so the first match is the symbol. Empty input passes the padding check with nothing left over
// and gives an empty text.
std::optional<QByteArray> decodeHuffman(QByteArrayView bytes) {
    const auto& symbols = symbolsByCode();
    QByteArray text;
    quint32 code = 0;
    int length = 0;
    for (const char byte : bytes) {
        for (int bit = 7; bit >= 0; --bit) {
            code = code << 1 | ((quint8(byte) >> bit) & 1);
            ++length;
            // The shortest code has five bits, so earlier lookups could not match.
            if (length < 5)
                continue;
            const auto found = symbols.find(quint64(length) << 32 | code);
            if (found != symbols.end()) {
                if (found->second == kEndOfString)
                    return std::nullopt;
                text.append(char(found->second));
                code = 0;
                length = 0;
            } else if (length >= 30) {
                // The longest code has 30 bits; without a match by then none can follow, and code
                // would soon run out of its 32 bits.
                return std::nullopt;
            }
        }
    }
    // What is left is padding: fewer than eight bits, all ones (the start
    // of the end-of-string code).
    if (length > 7 || code != (1u << length) - 1)
        return std::nullopt;
    return text;
}

// Codes are packed without gaps. At most seven bits wait when the next code of up to 30 arrives,
// so the 64 bits of pending are ample; bits already written stay above the others and are cut off
// by the cast to char.
QByteArray encodeHuffman(QByteArrayView text) {
    QByteArray out;
    quint64 pending = 0;
    int bits = 0;
    for (const char c : text) {
        const Code& code = kCodes[quint8(c)];
        pending = pending << code.length | code.bits;
        bits += code.length;
        while (bits >= 8) {
            bits -= 8;
            out.append(char(pending >> bits));
        }
    }
    // Fills the last byte with ones, which decodeHuffman accepts as padding. After the five-bit
    // code 00000 three bits are free, and the byte becomes 07.
    if (bits > 0)
        out.append(char(pending << (8 - bits) | ((1u << (8 - bits)) - 1)));
    return out;
}

Decoder::Decoder(qsizetype listLimit)
    : m_listLimit(listLimit) {}

// An empty optional means the block is malformed and the table may be left half updated, so later
// blocks cannot be relied on. A block that is merely too long is still read to its end, and comes
// back with overLimit set and no fields.
std::optional<Decoder::Block> Decoder::decode(QByteArrayView block) {
    Reader reader(block);
    Block decoded;
    qsizetype listSize = 0;
    // Once the limit is passed overLimit stays set, and fields are counted but no longer stored.
    // The size includes the overhead from entrySize, so many tiny fields reach the limit too.
    const auto keep = [&](const QByteArray& name, const QByteArray& value) {
        listSize += entrySize(name, value);
        decoded.overLimit = decoded.overLimit || listSize > m_listLimit;
        if (!decoded.overLimit)
            decoded.fields.push_back({name, value});
    };
    bool fieldSeen = false;
    while (!reader.atEnd()) {
        const quint8 first = reader.peek();
        // A set top bit stands for a whole field by index: 82 is index 2, ":method" with "GET".
        // Index 0 is refused by entryAt.
        if (first & 0x80) {
            const std::optional<quint64> index = reader.integer(7);
            const std::optional<Entry> entry = index ? entryAt(*index) : std::nullopt;
            if (!entry)
                return std::nullopt;
            keep(entry->name, entry->value);
            fieldSeen = true;
            continue;
        }
        if ((first & 0xe0) == 0x20) {
            // A size update may only open a block.
            const std::optional<quint64> size = reader.integer(5);
            // A size above kTableLimit is an error and is not cut down to fit. Several updates in
            // a row pass, since they do not set fieldSeen.
            if (fieldSeen || !size || *size > quint64(kTableLimit))
                return std::nullopt;
            m_maxSize = qsizetype(*size);
            // Shrinking takes effect at once, because the peer drops the same entries and numbers
            // the rest accordingly.
            evictTo(m_maxSize);
            continue;
        }
        // Two literal forms are left: 01 at the top adds the field to the table, 00 does not. In
        // the latter the fourth bit, which marks a field never to be indexed, lies outside the
        // 4-bit prefix and is passed over.
        const bool indexed = first & 0x40;
        const std::optional<quint64> nameIndex = reader.integer(indexed ? 6 : 4);
        if (!nameIndex)
            return std::nullopt;
        std::optional<QByteArray> name;
        // Index 0 says that the name follows as a string, ahead of the value. An unknown index
        // leaves name empty, which the check on value below turns into a failure.
        if (*nameIndex == 0) {
            name = reader.string();
        } else if (const std::optional<Entry> entry = entryAt(*nameIndex)) {
            name = entry->name;
        }
        std::optional<QByteArray> value = name ? reader.string() : std::nullopt;
        if (!value)
            return std::nullopt;
        keep(*name, *value);
        fieldSeen = true;
        // Done even when the list is over its limit, as later blocks may refer to the entry. It
        // comes after keep because the strings are moved away here.
        if (indexed)
            insert({std::move(*name), std::move(*value)});
    }
    // Fields stored before the limit was passed go as well, so the caller never gets part of a
    // list.
    if (decoded.overLimit)
        decoded.fields.clear();
    return decoded;
}

// Indexes 1 to 61 are the static table and the dynamic one follows, newest first: 62 gives 62 - 61
// - 1 = 0, the front. The entry is returned as a copy, so a name taken from it survives if the
// insertion that follows evicts the original.
std::optional<Decoder::Entry> Decoder::entryAt(quint64 index) const {
    if (index == 0)
        return std::nullopt;
    if (index <= kStaticTable.size()) {
        const StaticEntry& entry = kStaticTable[index - 1];
        return Entry{entry.name, entry.value};
    }
    const quint64 dynamic = index - kStaticTable.size() - 1;
    if (dynamic >= m_table.size())
        return std::nullopt;
    return m_table[dynamic];
}

// Makes room before adding. With a maximum of 100 and an entry of 41, old entries go until at most
// 59 is in use.
void Decoder::insert(Entry entry) {
    const qsizetype size = entrySize(entry.name, entry.value);
    // An entry larger than the table empties it and is not kept.
    evictTo(m_maxSize - size);
    if (size > m_maxSize)
        return;
    // New entries go to the front, which shifts each older one up by one index, as the peer's
    // numbering does.
    m_table.push_front(std::move(entry));
    m_size += size;
}

// Drops the oldest entries, at the back, until the total fits. A negative size, from an entry
// larger than the table, counts as 0 and empties it. m_size must remain the sum of entrySize over
// the table.
void Decoder::evictTo(qsizetype size) {
    while (!m_table.empty() && m_size > std::max<qsizetype>(size, 0)) {
        m_size -= entrySize(m_table.back().name, m_table.back().value);
        m_table.pop_back();
    }
}

// The status comes first, because HTTP/2 wants pseudo-header fields ahead of the others: 200
// becomes 08 03 and the three digits. The other fields carry name index 0 and both strings in
// full, with the name in lower case as HTTP/2 requires. Nothing enters the peer's table, so each
// block can be read on its own.
QByteArray encode(int status, const Headers& headers) {
    QByteArray out;
    appendInteger(out, 0x00, 4, kStatusName);
    appendString(out, QByteArray::number(status));
    for (const Header& header : headers) {
        appendInteger(out, 0x00, 4, 0);
        appendString(out, header.name.toLower());
        appendString(out, header.value);
    }
    return out;
}

} // namespace zivazivu::http::hpack
