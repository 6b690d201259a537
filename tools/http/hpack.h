// Header compression of HTTP/2: the decoder of a connection's request
// header blocks, with its dynamic table, and the encoder of answers, which
// indexes nothing so that the client's table never changes.
#pragma once

#include "http/http_message.h"

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <optional>

namespace zivazivu::http::hpack {

class Decoder {
public:
    // The table size this side announces (SETTINGS_HEADER_TABLE_SIZE).
    static constexpr qsizetype kTableLimit = 4096;

    struct Block {
        Headers fields;
        // The fields came to more than the list limit: those past it were
        // read for the table's sake and dropped.
        bool overLimit = false;
    };

    // listLimit bounds the decoded fields of one block as the peer counts
    // them (SETTINGS_MAX_HEADER_LIST_SIZE): a few bytes that name a large
    // table entry again and again would otherwise decode to any size.
    explicit Decoder(qsizetype listLimit);

    // The fields of one whole header block in order, names as sent; nullopt
    // for a block that breaks the format, after which the connection's
    // table can no longer be trusted.
    std::optional<Block> decode(QByteArrayView block);

private:
    struct Entry {
        QByteArray name;
        QByteArray value;
    };

    std::optional<Entry> entryAt(quint64 index) const;
    void insert(Entry entry);
    void evictTo(qsizetype size);

    qsizetype m_listLimit;
    std::deque<Entry> m_table; // newest first
    qsizetype m_size = 0;
    qsizetype m_maxSize = kTableLimit;
};

// Literal fields without indexing, names lower-cased as HTTP/2 requires.
QByteArray encode(int status, const Headers& headers);

// The Huffman code's decoding; nullopt for bits that are no valid string.
std::optional<QByteArray> decodeHuffman(QByteArrayView bytes);
// Used by the tests, which speak as a client.
QByteArray encodeHuffman(QByteArrayView text);

} // namespace zivazivu::http::hpack
