#pragma once

#include <string>
#include <vector>

namespace carvex::testing {

// One run of text on a line of a page: set on the baseline, or lowered as a subscript.
struct PdfRun {
    std::string text;  // Latin-1 bytes (0xB7 is the middle dot)
    bool subscript = false;
};
using PdfLine = std::vector<PdfRun>;
using PdfPage = std::vector<PdfLine>;

// A PDF of the pages, each line set in Helvetica as the runs say, as a word processor writes
// a formula with subscripts: the bytes of the file.
std::string SmallPdf(const std::vector<PdfPage>& pages);

}  // namespace carvex::testing
