#pragma once

#include <vector>

#include "core/text/message.h"
#include "core/text/status.h"

namespace carvex {

// What the user hears of one run, a GO or a batch record: how the formula was read where that
// may surprise (warnings), then why nothing was reported (the refusal, or that no amount comes
// near). The window says them in its status line, carvex-batch on standard error.
struct RunNote {
    enum class Kind { kWarning, kRefusal };
    Kind kind = Kind::kWarning;
    Message text;
};

std::vector<RunNote> RunNotes(const Status& status, bool reported,
                              const std::vector<Message>& warnings);

}  // namespace carvex
