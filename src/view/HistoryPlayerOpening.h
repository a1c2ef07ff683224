#pragma once
// What the project file's reader asks of the history commands (CHistoryCommands implements it)
// for a history file it brings back.

class IHistoryPlayerOpening {
 public:
  virtual ~IHistoryPlayerOpening() = default;
  // The history player for `historyType` (0 flow, 1 sediment, 6 3D flow, 8 3D sediment) with
  // the project's frame count of that kind; made when missing, shown either way.
  virtual void ShowHistoryPlayer(int historyType, int frameCount) = 0;
};
