#include "check/pdf_text.h"

#include "core/text/check_messages.h"

namespace carvex {

// A build without a PDF library (the Windows one) reads texts only, and says so.
PdfText ReadPdfText(const std::string&) {
    return {{}, messages::PdfNotReadByThisBuild()};
}

}  // namespace carvex
