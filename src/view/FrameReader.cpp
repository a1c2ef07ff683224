/*
 * Keeps no state: each call goes to the history-type table's functions, and a type the table does
 * not list is treated like a listed one whose reader is empty.
 */
#include "view/FrameReader.h"

#include "project/HistoryFrames.h"

bool CHistoryTableReader::HasReader(int historyType) const {
  const HistoryTypeEntry* entry = FindHistoryType(historyType);
  return entry && entry->reader;
}

int CHistoryTableReader::FrameCount(CProject& project, int historyType) const {
  return HistoryFrameCount(project, historyType);
}

int CHistoryTableReader::ReadFrame(CProject& project, int historyType,
                                   const HistoryFrameRequest& request) {
  return ReadHistoryFrame(project, historyType, request);
}
