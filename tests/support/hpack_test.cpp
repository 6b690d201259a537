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
        hpack::Decoder decoder;
        for (std::size_t i = 0; i < c.blocks.size(); ++i)
            EXPECT_EQ(decoder.decode(c.blocks[i]), expected[i]) << "block " << i;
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
        hpack::Decoder decoder;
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
    hpack::Decoder decoder;
    EXPECT_EQ(decoder.decode(block), fields({{":status", "404"}, {"content-type", "text/plain"}}));
}
