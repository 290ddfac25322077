#include "program/run_notes.h"

#include "core/text/messages.h"

namespace carvex {

std::vector<RunNote> RunNotes(const Status& status, bool reported,
                              const std::vector<Message>& warnings) {
    std::vector<RunNote> notes;
    for (const Message& warning : warnings) {
        notes.push_back({RunNote::Kind::kWarning, warning});
    }
    if (!status.ok()) {
        notes.push_back({RunNote::Kind::kRefusal, status.message()});
    } else if (!reported) {
        notes.push_back({RunNote::Kind::kRefusal, messages::NoAmountComesNear()});
    }
    return notes;
}

}  // namespace carvex
