/*
 * Steps through the frames of a history file and keeps the dialog's fields in line with what is
 * shown. The stepping methods and the slider read the fields, set the current frame and call
 * ShowFrame, which reads the data, writes the fields back, repaints and asks for a redraw. Play
 * checks the typed values first and then runs the same path in a blocking loop. The widget is
 * reached only through callbacks, which are tested before each call because an empty std::function
 * throws when called.
 */
#include "dialogs/HistoryPlayback.h"

#include <algorithm>

#include "io/Paths.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/CaseFlowHistory.h"
#include "project/HistoryFrames.h"
#include "project/Project.h"
#include "view/CommandIds.h"

namespace {

constexpr int kFlow3DType = 6;
constexpr int kSuspendedLoad3DType = 8;

// Returns at once when no platform or clock is set, so playback then runs without delays.
void Pause(int milliseconds) {
  if (g_pPlatform && g_pPlatform->clock) g_pPlatform->clock->Sleep(milliseconds);
}

void ShowPlaybackMessage(const std::string& text) {
  ShowError(text, CHistoryPlayback::kMessageCaption);
}

}  // namespace

CHistoryPlayback::CHistoryPlayback(int historyType, int rangeMode, int frameCount,
                                   CProject* project, double customMin, double customMax)
    : m_historyType(historyType), m_rangeMode(rangeMode), m_project(project) {
  m_fields.frameCount = frameCount;
  // With the start frame at its default of 1, Play covers the whole history unless the user
  // narrows it.
  m_fields.endFrame = frameCount;
  m_fields.customMin = customMin;
  m_fields.customMax = customMax;
}

std::string CHistoryPlayback::Caption() const { return HistoryCaption(m_historyType); }

void CHistoryPlayback::ReadFields() {
  if (readFields) readFields();
}

void CHistoryPlayback::WriteFields() {
  if (writeFields) writeFields();
}

void CHistoryPlayback::SetFrameCount(int n) {
  m_fields.frameCount = n;
  m_fields.endFrame = n;
  m_fields.currentFrame = 1;
  WriteFields();
}

void CHistoryPlayback::SetHistoryType(int type) {
  m_historyType = type;
  WriteFields();
}

// True also when there is nothing to read (no project, an unknown type or a type without a
// reader), so ShowFrame still asks for a redraw and no message appears.
bool CHistoryPlayback::ReadFrame(int type, int frame) {
  if (!m_project || !FindHistoryType(type) || !FindHistoryType(type)->reader) return true;
  const HistoryFrameRequest request{
      0, frame, std::string(), m_rangeMode, m_fields.customMin, m_fields.customMax};
  if (ReadHistoryFrame(*m_project, type, request)) return true;
  // A short last record, or a history that went away: nothing was changed.
  ShowPlaybackMessage("Frame " + std::to_string(frame) +
                      " of the history file is incomplete and cannot be shown.");
  return false;
}

// Frames count from 1, and only whole ones are accepted, so ReadFrame is not asked for a companion
// frame the file does not hold, which would bring up its message.
bool CHistoryPlayback::HasFrame(int type, int frame) const {
  const HistoryTypeEntry* entry = FindHistoryType(type);
  if (!m_project || !entry) return false;
  const HistoryStream& history = m_project->History(entry->kind);
  return history.stream.IsOpen() && frame >= 1 && frame <= WholeHistoryFrames(history);
}

// The companion is read before the main frame and its outcome is ignored here: only a failed read
// of the main history holds back the redraw. The fields are written and repainted in either case.
void CHistoryPlayback::ShowFrame(int frame, bool withCompanion) {
  if (!FindHistoryType(m_historyType)) return;
  // A 3D flow frame shows the suspended load of the same step beside it, and the other way
  // round, when the case has that history.
  if (withCompanion && m_historyType == kFlow3DType && HasFrame(kSuspendedLoad3DType, frame))
    ReadFrame(kSuspendedLoad3DType, frame);
  if (withCompanion && m_historyType == kSuspendedLoad3DType && HasFrame(kFlow3DType, frame))
    ReadFrame(kFlow3DType, frame);
  const bool read = ReadFrame(m_historyType, frame);
  WriteFields();
  // Comes after WriteFields so that the new frame number is visible even during Play, which does
  // not return between frames.
  if (repaintNow) repaintNow();
  if (read && redraw) redraw(kPlayFrame);
}

void CHistoryPlayback::ShowFirstFrame() {
  // The typed values must be taken in before the frame is shown, because ShowFrame writes all
  // fields back and would overwrite them with the old ones. The other stepping methods and the
  // slider do the same.
  ReadFields();
  m_fields.currentFrame = 1;
  ShowFrame(m_fields.currentFrame, true);
}

void CHistoryPlayback::ShowLastFrame() {
  ReadFields();
  m_fields.currentFrame = m_fields.frameCount;
  ShowFrame(m_fields.currentFrame, true);
}

void CHistoryPlayback::ShowPreviousFrame() {
  ReadFields();
  // Stops at the first frame: from frame 1 the result is max(0, 1) = 1, and that frame is read
  // again.
  m_fields.currentFrame = std::max(m_fields.currentFrame - 1, 1);
  ShowFrame(m_fields.currentFrame, true);
}

void CHistoryPlayback::ShowNextFrame() {
  ReadFields();
  // Stops at the last frame: with 10 frames, frame 10 gives min(11, 10) = 10.
  m_fields.currentFrame = std::min(m_fields.currentFrame + 1, m_fields.frameCount);
  ShowFrame(m_fields.currentFrame, true);
}

void CHistoryPlayback::OnSlider(int position) {
  ReadFields();
  m_fields.currentFrame = position;
  ShowFrame(m_fields.currentFrame, true);
}

// Plays from the start to the end frame. The checks stop at the first value refused, so one
// message appears per attempt, and only the value it concerns goes back to what it was; other
// typed values stay.
void CHistoryPlayback::Play() {
  // Must be copied before ReadFields, which replaces the values that a refusal puts back.
  const Fields before = m_fields;
  // A delay outside its range has had its message; Play goes on with what was read.
  ReadFields();
  // A reference, so values restored or changed through f are what WriteFields and ShowFrame see.
  Fields& f = m_fields;
  const std::string count = std::to_string(f.frameCount);
  bool refused = true;
  if (f.startFrame < 1 || f.startFrame > f.frameCount) {
    ShowPlaybackMessage("The starting frame should be from 1 to " + count + ".");
    f.startFrame = before.startFrame;
  } else if (f.endFrame < 1 || f.endFrame > f.frameCount) {
    ShowPlaybackMessage("The ending frame should be from 1 to " + count + ".");
    f.endFrame = before.endFrame;
  } else if (f.startFrame >= f.endFrame) {
    ShowPlaybackMessage("The starting frame should be before the ending frame.");
    f.startFrame = before.startFrame;
    f.endFrame = before.endFrame;
  } else if (f.delay < 0) {
    ShowPlaybackMessage("Delay time shoould be greater or equal to zero.");
    f.delay = before.delay;
  } else {
    refused = false;
  }
  if (refused) {
    // Puts the restored value back into the dialog in place of the refused one.
    WriteFields();
    return;
  }
  {
    CWaitCursor wait;
    ReadFields();
    // Each frame read and drawn in turn, the delay after each; nothing else runs meanwhile.
    for (int frame = f.startFrame; frame <= f.endFrame; frame += f.step + 1) {
      // The step is the number of frames skipped between two shown: start 1, end 10 and step 2
      // show frames 1, 4, 7 and 10.
      f.currentFrame = frame;
      // The companion history is left out while playing; it is read once, for the end frame, after
      // the loop.
      ShowFrame(frame, false);
      Pause(f.delay * 1000);
      if (f.step < 0) break;  // a negative skip would never reach the end
    }
    if (m_historyType == kFlow3DType && HasFrame(kSuspendedLoad3DType, f.endFrame))
      ReadFrame(kSuspendedLoad3DType, f.endFrame);
    if (m_historyType == kSuspendedLoad3DType && HasFrame(kFlow3DType, f.endFrame))
      ReadFrame(kFlow3DType, f.endFrame);
    // Only the number returns to 1; no frame is read for it.
    f.currentFrame = 1;
    WriteFields();
  }
}

// The mode is stored before the redraw is requested, and every later frame request carries it to
// the reader.
void CHistoryPlayback::SetRangeMode(int mode, int radio) {
  m_rangeMode = mode;
  if (redraw) redraw(radio);
}

void CHistoryPlayback::OnLocalRange() { SetRangeMode(0, kLocalRadio); }

void CHistoryPlayback::OnGlobalRange() { SetRangeMode(1, kGlobalRadio); }

void CHistoryPlayback::OnCustomizedRange() { SetRangeMode(2, kCustomizedRadio); }

void CHistoryPlayback::OnExportTiffImages() { m_tiffFlag = m_tiffFlag ? 0 : 1; }
