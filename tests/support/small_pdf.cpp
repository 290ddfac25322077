/*
 * Builds a small PDF in memory from pages of lines of text runs, for tests that read PDFs. The
 * objects are a catalog, a page tree, one Helvetica font, and then a page and its content stream
 * for each page, with numbers fixed so page i is object 4 + 2i and its content 5 + 2i. Each
 * object's byte offset is recorded as it is written, and the offsets feed the cross-reference
 * table and trailer at the end.
 */
#include "tests/support/small_pdf.h"

#include <cstdio>

namespace carvex::testing {
namespace {

// A PDF string literal: brackets and backslashes escaped.
std::string Literal(const std::string& text) {
    // Escaping brackets keeps an unbalanced bracket in the text from ending the string early.
    std::string literal = "(";
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            literal += '\\';
        }
        literal += c;
    }
    return literal + ")";
}

std::string ContentOf(const PdfPage& page) {
    // The text object uses font F1 at size 10 with a leading of 14 and starts at 72, 740.
    std::string content = "BT /F1 10 Tf 14 TL 72 740 Td\n";
    for (const PdfLine& line : page) {
        for (const PdfRun& run : line) {
            // A subscript run sets a text rise of -2. Every other run resets the rise to 0, so one
            // subscript does not carry into the next run.
            content +=
                std::string(run.subscript ? "-2 Ts " : "0 Ts ") + Literal(run.text) + " Tj\n";
        }
        // The rise is reset before T* moves down by the leading to start the next line.
        content += "0 Ts T*\n";
    }
    return content + "ET\n";
}

}  // namespace

std::string SmallPdf(const std::vector<PdfPage>& pages) {
    // Objects: 1 catalog, 2 page tree, 3 font, then a page and its content for each page.
    std::vector<std::string> objects;
    std::string kids;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // With two pages this gives "4 0 R 6 0 R ", which points at the page objects created
        // below.
        kids += std::to_string(4 + 2 * i) + " 0 R ";
    }
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " +
                      std::to_string(pages.size()) + " >>");
    objects.push_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string content = ContentOf(pages[i]);
        objects.push_back(
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << "
            "/Font << /F1 3 0 R >> >> /Contents " +
            std::to_string(5 + 2 * i) + " 0 R >>");
        // The Length is the content's byte count, which a reader uses to find where the stream
        // ends.
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
                          content + "endstream");
    }
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended, so it points at the start of "n 0
        // obj".
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // There are objects + 1 entries because entry 0 is the head of the free list.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        // Each entry is exactly 20 bytes: a 10-digit offset, a space, a 5-digit generation, a
        // space, "n", a space and a newline.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace carvex::testing
