#pragma once
// The history types the playback knows, 0 to 8: the history each plays, the caption its player
// shows and its frame reader on the project. The player, the project-file reader and the frame
// exports reach the histories through this table alone. A type whose reader is not built yet
// has none: it reads nothing and has no frames.

#include <string>

#include "project/HistoryStreams.h"

class CProject;

inline constexpr int kHistoryTypeCount = 9;

struct HistoryTypeEntry {
  int type;
  const char* caption;
  HistoryKind kind;
  int (CProject::*reader)(const HistoryFrameRequest& request);
  // The results file a frame is written as with the write flag; null where none is named.
  const char* frameFileExtension = nullptr;
};

// Null for a type outside 0 .. 8.
const HistoryTypeEntry* FindHistoryType(int type);
// The caption of the type; empty outside 0 .. 8.
std::string HistoryCaption(int type);
// The frames the project holds of the type's history; 0 outside 0 .. 8 or without one open.
int HistoryFrameCount(CProject& project, int type);
// The type's frame reader on the project; 0 when the type has none or the frame was not read.
int ReadHistoryFrame(CProject& project, int type, const HistoryFrameRequest& request);
