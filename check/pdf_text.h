#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/message.h"

namespace carvex {

// Whether the bytes are a PDF file (they begin with its header).
inline bool LooksLikePdf(std::string_view bytes) {
    return bytes.starts_with("%PDF-");
}

// The text of a PDF, one UTF-8 string per page in reading order, or why it could not be read
// (a damaged or password-protected file, or a build that reads no PDF).
struct PdfText {
    std::vector<std::string> pages;
    std::optional<Message> problem;
};
PdfText ReadPdfText(const std::string& bytes);

}  // namespace carvex
