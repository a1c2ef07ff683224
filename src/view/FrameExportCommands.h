#pragma once
// The playback dialog's export buttons: Extract Frame Data saves its current frame as a results
// file of the history's module, Export Image its frame range as numbered bitmaps beside the
// project file, Create AVI the same range as a movie (with a TIFF and a world file per frame
// when asked). Each frame is read into the module's variables, drawn and saved before the next
// is read, so one frame is in memory at a time. Nothing happens without an open player.
//
// The movie's frames are drawn before the movie file is asked for; their bitmaps wait in a
// private folder of the data folder, which goes on every path.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "view/FrameReader.h"

class CCommandRouter;
class CHistoryCommands;
class CHistoryPlayback;
class CPictureExport;
class CProject;
class CVariableDisplay;
class IHistoryHost;
struct CViewContext;
struct CViewState;

class CFrameExportCommands {
 public:
  static constexpr const char* kSaveErrorCaption = "QOVA_GUI-File Save Error";
  static constexpr int kMoviePeriod = 100;

  CFrameExportCommands(CViewContext& context, CViewState& state, IHistoryHost& host,
                       CHistoryCommands& history, CVariableDisplay& display,
                       CPictureExport& pictures);

  // The three commands, with the frame commands' rule that the history commands give them.
  void Register(CCommandRouter& router);
  // The frames are read through `reader` from now on (tests give a stub).
  void UseFrameReader(std::unique_ptr<IFrameReader> reader) { m_reader = std::move(reader); }

  void OnExtractFrameData();
  void OnExportImage();
  void OnCreateAvi();

  // "-" and the frame number with at least four digits: -0007, -1000, -12345.
  static std::string FramePart(int frame);

 private:
  struct FrameRange {
    int start = 1, step = 0, end = 0;
    double min = 0.0, max = 0.0;
  };

  CProject* CurrentProject() const;
  // The dialog's range after its controls were read; the view takes its range mode.
  FrameRange TakeRange(CHistoryPlayback& player);
  // The frames the range names that the history holds.
  std::vector<int> FramesOf(const FrameRange& range, CProject& project) const;
  // Reads the frame, follows a bank-erosion frame's mesh, draws and saves the picture.
  bool DrawAndSaveFrame(CProject& project, int frame, const FrameRange& range,
                        const std::string& bitmap);
  // The frames' bitmaps, the movie and the TIFFs; the bitmaps go as they are added.
  void WriteMovie(const std::string& moviePath, const std::vector<int>& frames,
                  const std::string& bitmapStem, int delay, bool tiffs);

  CViewContext& m_context;
  CViewState& m_state;
  IHistoryHost& m_host;
  CHistoryCommands& m_history;
  CVariableDisplay& m_display;
  CPictureExport& m_pictures;
  std::unique_ptr<IFrameReader> m_reader;
};
