/*
 * Builds the about-box text from the version line, the notice, an optional atomic-weights note and
 * the latest-version sentence. The version-check reply is cleaned first: its byte order mark is
 * dropped, each byte that starts no valid UTF-8 sequence becomes U+FFFD, and the result is cut on
 * a character boundary.
 */
#include "app/about_text.h"

#include "core/text/words.h"

#include "core/text/messages.h"
#include "core/text/text_limits.h"

namespace carvex {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the valid UTF-8 sequence starting at `pos`, or 0 when the byte there starts none.
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range is narrowed after E0 (no overlong forms), ED (no surrogates), F0
        // (no overlong forms) and F4 (nothing past U+10FFFF); later continuation bytes take the
        // full range 80 to BF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string LatestVersionText(std::string_view received) {
    received = WithoutByteOrderMark(received);
    std::string valid;
    // Collection stops once the bound is passed, so long input is never copied whole, and the
    // final cut trims the overshoot. An invalid byte advances one position: the final bytes E2 28
    // give U+FFFD, then "(".
    for (std::size_t pos = 0; pos < received.size() && valid.size() <= kMaxLatestVersionLength;) {
        const std::size_t length = SequenceLength(received, pos);
        if (length == 0) {
            valid += kReplacement;
            ++pos;
        } else {
            valid.append(received.substr(pos, length));
            pos += length;
        }
    }
    return std::string(CutAtCharacterBoundary(valid, kMaxLatestVersionLength));
}

std::string BuildAboutText(const std::optional<std::string>& latestVersion,
                           const Message& atomicWeights, const Message::Translator& translate) {
    std::string text = std::string("Carvex version ") + kProgramVersion + "\n\n" +
                       messages::AboutNotice().Text(translate);
    if (!atomicWeights.empty()) {
        text += "\n" + atomicWeights.Text(translate);
    }
    text += "\n" + (latestVersion ? messages::LatestVersion(LatestVersionText(*latestVersion))
                                  : messages::LatestVersionUnknown())
                       .Text(translate);
    return text;
}

}  // namespace carvex
