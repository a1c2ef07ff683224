#pragma once
// The frame's saved bar layout as the profile keeps it. The window system's own layout record
// accepts anything: it skips a bar it does not know and restores a record cut short as far as
// it goes. So the record is wrapped with the ids of the bars it speaks of and its length, and a
// wrapped record is checked whole before any of it is applied.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct BarStateRecord {
  std::vector<int> barIds;
  bool statusBarShown = true;  // the status bar is no part of the window system's record
  std::vector<std::uint8_t> layout;
};

std::vector<std::uint8_t> EncodeBarState(const BarStateRecord& record);

// The record, when it is whole and every bar it names is one of `frameBars`; nothing otherwise.
std::optional<BarStateRecord> DecodeBarState(std::span<const std::uint8_t> bytes,
                                             std::span<const int> frameBars);
