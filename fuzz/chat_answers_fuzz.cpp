// The AI server's conversation answers: a chat history page (an array, or
// an object holding one), the chat's conversation list and the journal's.
// Each reads or refuses as a reader may; nothing else escapes.
#include "fuzz_input.h"

#include "ai/chat/chat_api.h"
#include "ai/chat/conversation_api.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readValue(data, size, [](const boost::json::value& answer) {
        fuzz::refusable([&] {
            const ChatHistoryPage page = ChatApi::historyPage(answer);
            // A page's offset follows the messages it holds.
            if (page.nextOffset != int(page.messages.size()) ||
                page.hasMore != (page.messages.size() == std::size_t(ChatApi::kHistoryPage)))
                std::abort();
        });
        if (!answer.is_array())
            return;
        for (const boost::json::value& item : answer.get_array()) {
            if (!item.is_object())
                continue;
            fuzz::refusable([&] { chat::Conversation::fromJson(item.get_object()); });
            fuzz::refusable([&] { journal::Conversation::fromJson(item.get_object()); });
        }
    });
    return 0;
}
