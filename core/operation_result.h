#pragma once

#include <string>

namespace carvex {

// The outcome of an operation that can fail: code 0 is success, any other code a failure that
// the caller can tell apart; message is the text the program shows the user for it (may be empty).
struct OperationResult {
    int code = 0;
    std::string message;

    bool ok() const { return code == 0; }
};

}  // namespace carvex
