#include "http/hpack.h"

#include <gtest/gtest.h>

using namespace zivazivu::http;

namespace {

Headers fields(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    Headers headers;
    for (const auto& [name, value] : pairs)
        headers.push_back({name, value});
    return headers;
}

constexpr qsizetype kNoListLimit = 1 << 20;

std::optional<Headers> decoded(hpack::Decoder& decoder, const QByteArray& block) {
    const auto decodedBlock = decoder.decode(block);
    if (!decodedBlock)
        return std::nullopt;
    EXPECT_FALSE(decodedBlock->overLimit);
    return decodedBlock->fields;
}

} // namespace

// The header compression's own examples: three requests on one connection,
// plain and Huffman-coded, each block indexing into the next.
TEST(HpackDecoder, DecodesTheRequestsOfOneConnectionWithItsDynamicTable) {
    struct Case {
        const char* name;
        std::vector<QByteArray> blocks;
    };
    const std::vector<Headers> expected{
        fields({{":method", "GET"},
                {":scheme", "http"},
                {":path", "/"},
                {":authority", "www.example.com"}}),
        fields({{":method", "GET"},
                {":scheme", "http"},
                {":path", "/"},
                {":authority", "www.example.com"},
                {"cache-control", "no-cache"}}),
        fields({{":method", "GET"},
                {":scheme", "https"},
                {":path", "/index.html"},
                {":authority", "www.example.com"},
                {"custom-key", "custom-value"}}),
    };
    for (const Case& c : {
             Case{"plain",
                  {QByteArray::fromHex("828684410f7777772e6578616d706c652e636f6d"),
                   QByteArray::fromHex("828684be58086e6f2d6361636865"),
                   QByteArray::fromHex(
                       "828785bf400a637573746f6d2d6b65790c637573746f6d2d76616c7565")}},
             Case{"huffman",
                  {QByteArray::fromHex("828684418cf1e3c2e5f23a6ba0ab90f4ff"),
                   QByteArray::fromHex("828684be5886a8eb10649cbf"),
                   QByteArray::fromHex("828785bf408825a849e95ba97d7f8925a849e95bb8e8b4bf")}},
         }) {
        SCOPED_TRACE(c.name);
        hpack::Decoder decoder(kNoListLimit);
        for (std::size_t i = 0; i < c.blocks.size(); ++i)
            EXPECT_EQ(decoded(decoder, c.blocks[i]), expected[i]) << "block " << i;
    }
}

// The compression's answer examples on a table cut to 256 bytes: each block
// evicts the oldest entries to make room, and the indexes that follow name
// what is left.
TEST(HpackDecoder, EvictsTheOldestEntriesWhenTheTableIsFull) {
    hpack::Decoder decoder(kNoListLimit);
    const char* date21 = "Mon, 21 Oct 2013 20:13:21 GMT";
    const char* location = "https://www.example.com";
    // A size update to 256 opens the first block.
    EXPECT_EQ(
        decoded(decoder, QByteArray::fromHex("3fe101"
                                             "4803333032580770726976617465611d4d6f6e2c20323120"
                                             "4f637420323031332032303a31333a323120474d546e1768"
                                             "747470733a2f2f7777772e6578616d706c652e636f6d")),
        fields({{":status", "302"},
                {"cache-control", "private"},
                {"date", date21},
                {"location", location}}));
    // ":status: 307" pushes out ":status: 302"; 63..65 name the other three.
    EXPECT_EQ(decoded(decoder, QByteArray::fromHex("4803333037c1c0bf")),
              fields({{":status", "307"},
                      {"cache-control", "private"},
                      {"date", date21},
                      {"location", location}}));
    EXPECT_EQ(decoded(decoder, QByteArray::fromHex(
                                   "88c1611d4d6f6e2c203231204f637420323031332032303a31333a32322047"
                                   "4d54c05a04677a69707738666f6f3d4153444a4b48514b425a584f5157454f"
                                   "50495541585157454f49553b206d61782d6167653d333630303b2076657273"
                                   "696f6e3d31")),
              fields({{":status", "200"},
                      {"cache-control", "private"},
                      {"date", "Mon, 21 Oct 2013 20:13:22 GMT"},
                      {"location", location},
                      {"content-encoding", "gzip"},
                      {"set-cookie", "foo=ASDJKHQKBZXOQWEOPIUAXQWEOIU; max-age=3600; version=1"}}));
    // Only the last block's three entries are left; 65 is past them.
    EXPECT_EQ(decoder.decode(QByteArray::fromHex("c1")), std::nullopt);
}

// A block whose fields decode past the list limit is still read whole, so
// that the table stays in step; its fields are dropped.
TEST(HpackDecoder, ABlockPastTheListLimitKeepsTheTableInStep) {
    const QByteArray value(100, 'v');
    // "x" with its value into the table (133 bytes as counted), named twice
    // more by its index.
    const QByteArray block =
        QByteArray::fromHex("400178") + char(value.size()) + value + QByteArray::fromHex("bebe");
    struct Case {
        qsizetype limit;
        bool overLimit;
    };
    for (const Case& c : {Case{399, false}, Case{398, true}}) {
        SCOPED_TRACE(c.limit);
        hpack::Decoder decoder(c.limit);
        const auto first = decoder.decode(block);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->overLimit, c.overLimit);
        EXPECT_EQ(first->fields.size(), c.overLimit ? 0u : 3u);
        const auto next = decoder.decode(QByteArray::fromHex("be"));
        ASSERT_TRUE(next);
        EXPECT_EQ(next->fields, fields({{"x", value.constData()}}));
    }
}

TEST(HpackDecoder, RefusesBrokenBlocks) {
    for (const char* hex : {
             "be",             // an index past both tables
             "80",             // index 0
             "418cf1e3c2e5f2", // a string longer than the block
             "4183f1e3c3",     // Huffman padding that is not all ones
             "3fe21f",         // a table larger than announced
             "82"
             "20", // a size update after a field
             "ff", // an integer cut short
         }) {
        SCOPED_TRACE(hex);
        hpack::Decoder decoder(kNoListLimit);
        EXPECT_EQ(decoder.decode(QByteArray::fromHex(hex)), std::nullopt);
    }
}

TEST(HpackHuffman, EveryByteComesBackAndPaddingIsChecked) {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    EXPECT_EQ(hpack::decodeHuffman(hpack::encodeHuffman(all)), all);
    EXPECT_EQ(hpack::encodeHuffman("no-cache"), QByteArray::fromHex("a8eb10649cbf"));
    // Eight or more bits of padding hold a whole byte of nothing.
    EXPECT_EQ(hpack::decodeHuffman(QByteArray::fromHex("a8eb10649cbfff")), std::nullopt);
}

TEST(HpackEncoder, AnswersIndexNothingAndLowerCaseTheNames) {
    const QByteArray block = hpack::encode(404, fields({{"Content-Type", "text/plain"}}));
    EXPECT_EQ(block.toHex(), QByteArray("0803343034"
                                        "000c636f6e74656e742d747970650a746578742f706c61696e"));
    hpack::Decoder decoder(kNoListLimit);
    EXPECT_EQ(decoded(decoder, block),
              fields({{":status", "404"}, {"content-type", "text/plain"}}));
}
