#include "check/pdf_text.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>
#include <climits>
#include <memory>

#include "core/text/check_messages.h"

namespace carvex {
namespace {

// The library's complaints about a damaged file stay off the terminal: the reader says in one
// line what could not be read.
void Quiet(const std::string&, void*) {}

}  // namespace

PdfText ReadPdfText(const std::string& bytes) {
    PdfText read;
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        read.problem = messages::PdfTooLarge();
        return read;
    }
    poppler::set_debug_error_function(Quiet, nullptr);
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size())));
    if (!document) {
        read.problem = messages::PdfNotRead();
        return read;
    }
    if (document->is_locked()) {
        read.problem = messages::PdfLocked();
        return read;
    }
    for (int index = 0; index < document->pages(); ++index) {
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        if (!page) {
            read.pages.emplace_back();
            continue;
        }
        // In the order the text was written, so a subscript stays inside its formula.
        const poppler::byte_array utf8 =
            page->text(poppler::rectf(), poppler::page::raw_order_layout).to_utf8();
        read.pages.emplace_back(utf8.begin(), utf8.end());
    }
    return read;
}

}  // namespace carvex
