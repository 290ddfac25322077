#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/message.h"
#include "core/version.h"

namespace carvex {

// The about box holds at most this many bytes of text.
inline constexpr std::size_t kMaxAboutTextLength = 255;
// The latest-version text the box shows is at most this long.
inline constexpr std::size_t kMaxLatestVersionLength = 31;

// "Carvex version " and kProgramVersion, two line feeds and our notice; then, when given, a line
// feed and the note on the atomic weights in force; then a line feed and, when the version check
// answered, "The latest version is <received text>." (in Japanese "最新バージョンは<received
// text>です。") with the received text as it came (cut to 31 bytes on a character boundary, bytes
// that are not UTF-8 replaced), else that it could not be checked. The words are in the language of
// `translate`.
std::string BuildAboutText(const std::optional<std::string>& latestVersion,
                           const Message& atomicWeights = {},
                           const Message::Translator& translate = {});

// The received text made fit for the sentence: valid UTF-8, at most 31 bytes.
std::string LatestVersionText(std::string_view received);

}  // namespace carvex
