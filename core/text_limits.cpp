#include "core/text_limits.h"

namespace carvex {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string_view CutAtCharacterBoundary(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    while (end > 0 && IsContinuationByte(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

void AppendWithinLimit(std::string& target, std::string_view text, std::size_t limit) {
    if (target.size() >= limit) {
        return;
    }
    target += CutAtCharacterBoundary(text, limit - target.size());
}

std::size_t CountBlocks(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    for (std::size_t end = text.find(kBlockEnd); end != std::string_view::npos;
         end = text.find(kBlockEnd, pos)) {
        ++count;
        pos = end + kBlockEnd.size();
    }
    return count + (pos < text.size() ? 1 : 0);
}

std::size_t PrependBlocksWithinLimit(std::string& target, std::string_view text,
                                     std::size_t limit) {
    std::string combined;
    combined.reserve(text.size() + target.size());
    combined.append(text);
    combined.append(target);
    if (combined.size() <= limit) {
        target = std::move(combined);
        return 0;
    }
    // The last block end within the limit; whole blocks before it stay.
    const std::size_t searchFrom = limit >= kBlockEnd.size() ? limit - kBlockEnd.size() : 0;
    const std::size_t lastEnd = std::string_view(combined).rfind(kBlockEnd, searchFrom);
    const std::size_t keep = lastEnd == std::string_view::npos
                                 ? CutAtCharacterBoundary(combined, limit).size()
                                 : lastEnd + kBlockEnd.size();
    const std::size_t dropped = CountBlocks(std::string_view(combined).substr(keep));
    combined.resize(keep);
    target = std::move(combined);
    return dropped;
}

void PrependWithinLimit(std::string& target, std::string_view text, std::size_t limit) {
    std::string combined(CutAtCharacterBoundary(text, limit));
    AppendWithinLimit(combined, target, limit);
    target = std::move(combined);
}

}  // namespace carvex
