#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/message.h"
#include "core/text/number_text.h"

// Marks an English template for the translation tools, which read it in the context of the
// messages' namespace (messages::kContext). Only the messages' own files write templates.
#define CARVEX_TEXT(text) text

// The pieces the product's messages are built from; for the messages' own files only.
namespace carvex::messages {

inline Message Words(const char* english, std::vector<Message> arguments = {}) {
    return Message(english, std::move(arguments));
}

inline Message Verbatim(std::string_view text) {
    return Message::Verbatim(std::string(text));
}

inline Message Number(std::uint64_t value) {
    return Message::Verbatim(std::to_string(value));
}

// "0.32 %"
inline Message Percent(double value) {
    return Message::Verbatim(FormatFixed(value, 2) + " %");
}

// "A", "A and B", "A, B and C".
inline Message ListOf(const std::vector<Message>& items) {
    Message list = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        list = i + 1 == items.size() ? Words(CARVEX_TEXT("%1 and %2"), {list, items[i]})
                                     : Words(CARVEX_TEXT("%1, %2"), {list, items[i]});
    }
    return list;
}

}  // namespace carvex::messages
