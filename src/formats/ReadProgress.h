#pragma once
// How a long read shows that it is moving: it says how many steps there will be once the
// file's counts are known, then takes each step. What the user sees (the status-bar progress
// bar and its caption) is the caller's; a read without a progress runs silently.

class IReadProgress {
 public:
  virtual ~IReadProgress() = default;
  virtual void Begin(int steps) = 0;
  virtual void Step() = 0;
};
