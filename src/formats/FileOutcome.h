#pragma once
// What a format reader or writer reports: what happened and, for a refusal, the message and
// caption the caller shows. Readers and writers never talk to the user; the member
// that called them does, in its own order and words.

#include <string>
#include <utility>

enum class FileStatus {
  Done,       // read or written in full
  Missing,    // the file cannot be opened (a reader) or created (a writer)
  Refused,    // the file is there but its contents cannot be taken, or a write failed
  Cancelled,  // the user said no to a question on the way
  Skipped,    // a writer left its file alone, or cut it short, for want of what it needs
};

struct FileOutcome {
  FileStatus status = FileStatus::Done;
  std::string message;  // empty when there is nothing to show
  std::string caption;

  bool Ok() const { return status == FileStatus::Done; }
  bool HasMessage() const { return !message.empty(); }

  static FileOutcome Done() { return {}; }
  static FileOutcome Missing(std::string message = {}, std::string caption = {}) {
    return {FileStatus::Missing, std::move(message), std::move(caption)};
  }
  static FileOutcome Refused(std::string message = {}, std::string caption = {}) {
    return {FileStatus::Refused, std::move(message), std::move(caption)};
  }
  static FileOutcome Cancelled() { return {FileStatus::Cancelled, {}, {}}; }
  static FileOutcome Skipped() { return {FileStatus::Skipped, {}, {}}; }
  // The file could not be created or its writing failed: what a save reports to the user.
  bool WriteFailed() const {
    return status == FileStatus::Missing || (status == FileStatus::Refused && !HasMessage());
  }
};

// A reader's outcome with what it read; the record is complete only when the outcome is Ok.
template <typename Record>
struct FileRead {
  FileOutcome outcome;
  Record record;

  bool Ok() const { return outcome.Ok(); }
};
