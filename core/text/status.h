#pragma once

#include <optional>
#include <utility>

#include "core/text/message.h"

namespace carvex {

// Why an operation produced nothing.
enum class FailureKind {
    kNone,         // no failure: the kind of a status that is ok
    kFile,         // a file could not be opened, read or written
    kDataFile,     // the reference data file is damaged or over capacity
    kFormula,      // the formula holds neither carbon nor hydrogen
    kSearchRange,  // the search ranges are beyond what a search can finish
    kMode,         // a record's mode is neither estimation nor calculation
    kRecord,       // a batch line or field is longer than the format allows
    kUsage,        // a command line the program does not understand
    kNumber,       // a field that is not a number, or not one the field can hold
    kCancelled,    // the user stopped the work
};

// Done, or failed with the message the program shows for it.
class [[nodiscard]] Status {
  public:
    Status() = default;
    Status(FailureKind kind, Message message) : m_failure(Failure{kind, std::move(message)}) {}

    bool ok() const { return !m_failure; }
    // kNone and an empty message for a status that is ok.
    FailureKind kind() const { return m_failure ? m_failure->kind : FailureKind::kNone; }
    const Message& message() const {
        static const Message kNothingToSay;
        return m_failure ? m_failure->message : kNothingToSay;
    }

  private:
    struct Failure {
        FailureKind kind;
        Message message;
    };
    std::optional<Failure> m_failure;
};

}  // namespace carvex
