#pragma once

namespace carvex {

// The product's pages on the web. The reserved example.org domain stands in until the product
// has its own site.
inline constexpr const char* kHomePageAddress = "http://example.org/carvex/";
inline constexpr const char* kOnlineHelpAddress = "http://example.org/carvex/help.html";
inline constexpr const char* kVersionFileAddress = "http://example.org/carvex/version.txt";

}  // namespace carvex
