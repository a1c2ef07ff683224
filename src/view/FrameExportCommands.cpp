/*
 * Turns history frames into files: a results file of the current frame, numbered bitmaps of a
 * range, or a movie of that range. Both range commands take the player's fields through TakeRange,
 * expand them with FramesOf and pass each frame to DrawAndSaveFrame. The movie draws its whole
 * range into a temporary folder before it asks for a file name, and WriteMovie then uses up those
 * bitmaps one by one.
 */
#include "view/FrameExportCommands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "dialogs/HistoryPlayback.h"
#include "export/AviWriter.h"
#include "formats/BitmapFile.h"
#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/HistoryCommands.h"
#include "view/HistoryHost.h"
#include "view/PictureExport.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// This type has no entry in kResultsFileDialogs, so extracting its frame data does nothing.
constexpr int kBankErosionType = 2;

struct ResultsFileDialog {
  int historyType;
  const char* title;
  const char* extension;
  const char* filter;
};

// The results file each history's frame is saved as; the bank-erosion and 3D suspended-load
// histories have none.
constexpr ResultsFileDialog kResultsFileDialogs[] = {
    {0, "Save as Flow Result File", "flw", "Flow Result Files (*.flw)|*.flw||"},
    {1, "Save as Sediment Result File", "sdm", "Sediment Result Files (*.sdm)|*.sdm||"},
    {3, "Save as Water Quality Result File", "wq_mdw",
     "Water Quality Result Files (*.wq_mdw)|*.wq_mdw||"},
    {4, "Save as Chemical Result File", "ch_mdw", "Chemical Result Files (*.ch_mdw)|*.ch_mdw||"},
    {5, "Save as Cohesive Sediment Result File", "cs_mdw",
     "Cohesive Sediment Result Files (*.cs_mdw)|*.cs_mdw||"},
    {6, "Save as Flow 3D Result File", "flw3d", "Flow Result Files (*.flw3d)|*.flw3d||"},
    {7, "Save as Concentration 3D Result File", "con3d",
     "Concentration Result Files (*.con3d)|*.con3d||"},
};

const ResultsFileDialog* ResultsFileDialogOf(int historyType) {
  for (const ResultsFileDialog& dialog : kResultsFileDialogs)
    if (dialog.historyType == historyType) return &dialog;
  return nullptr;
}

void ShowMovieError() {
  ShowError("Failed to write the AVI file !", CFrameExportCommands::kSaveErrorCaption);
}

// A folder of the movie's own inside the data folder, for the frames waiting to be added: never
// one that holds anything of the user's, and gone with everything in it however the command
// ends.
class CFrameFolder {
 public:
  // Tries ".movie-frames-1" up to ".movie-frames-999" and keeps the first one it creates itself.
  // If none can be made the path stays empty, which Made() reports.
  explicit CFrameFolder(const std::string& dataFolder) {
    for (int n = 1; n < 1000 && m_path.empty(); ++n) {
      const std::filesystem::path candidate =
          std::filesystem::path(dataFolder) / (".movie-frames-" + std::to_string(n));
      std::error_code error;
      // create_directory returns true only when this call made the folder. For a folder that
      // already exists it returns false without an error, so the loop goes on to the next number
      // and the destructor never removes a folder found there.
      if (std::filesystem::create_directory(candidate, error)) m_path = candidate.string();
      // A name already taken is worth another number; other errors would most likely meet every
      // candidate, so the search ends.
      if (error && error != std::errc::file_exists) break;
    }
    std::error_code ignored;
    if (!m_path.empty())
      std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
  }
  ~CFrameFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  // A copy would remove the folder in its destructor while the other object still used it.
  CFrameFolder(const CFrameFolder&) = delete;
  CFrameFolder& operator=(const CFrameFolder&) = delete;

  bool Made() const { return !m_path.empty(); }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace

CFrameExportCommands::CFrameExportCommands(CViewContext& context, CViewState& state,
                                           IHistoryHost& host, CHistoryCommands& history,
                                           CVariableDisplay& display, CPictureExport& pictures)
    : m_context(context),
      m_state(state),
      m_host(host),
      m_history(history),
      m_display(display),
      m_pictures(pictures),
      m_reader(std::make_unique<CHistoryTableReader>()) {}

// No update rule is registered with these commands, so each handler checks for the player and the
// project itself.
void CFrameExportCommands::Register(CCommandRouter& router) {
  router.Register(kExtractFrameData, [this] { OnExtractFrameData(); });
  router.Register(kExportImage, [this] { OnExportImage(); });
  router.Register(kCreateAVI, [this] { OnCreateAvi(); });
}

// Frame 7 gives "-0007". Four digits are a minimum, so 12345 gives "-12345".
std::string CFrameExportCommands::FramePart(int frame) {
  char text[24];
  std::snprintf(text, sizeof text, "-%04d", frame);
  return text;
}

CProject* CFrameExportCommands::CurrentProject() const {
  return m_context.projects ? m_context.projects->GetProject(m_context.settings->projectBasePath)
                            : nullptr;
}

void CFrameExportCommands::OnExtractFrameData() {
  CHistoryPlayback* player = m_host.HistoryPlayer();
  if (!player) return;
  const int frame = player->CurrentFrame();
  const int type = m_state.m_nHistoryType;
  const ResultsFileDialog* dialog = ResultsFileDialogOf(type);
  CProject* project = CurrentProject();
  if (!dialog || !project || !m_reader->HasReader(type)) return;
  // Frames count from 1, so 0 or a number beyond the history's count ends the command before the
  // dialog opens.
  if (frame < 1 || frame > m_reader->FrameCount(*project, type)) return;
  FileDialogRequest request;
  request.title = dialog->title;
  request.filter = dialog->filter;
  request.defaultExtension = dialog->extension;
  request.defaultName = std::string("*.") + dialog->extension;
  const std::optional<std::string> chosen = AskSaveFileName(request);
  if (!chosen) return;
  CWaitCursor wait;
  HistoryFrameRequest read;
  // The write flag and outFile are set only for this command; DrawAndSaveFrame leaves both at
  // their defaults.
  read.writeFlag = 1;
  read.frame = frame;
  read.outFile = *chosen;
  read.rangeMode = m_state.m_nHistoryRange;
  read.min = m_state.m_dHistoryMin;
  read.max = m_state.m_dHistoryMax;
  m_reader->ReadFrame(*project, type, read);
}

// The range mode goes into the view state, where DrawAndSaveFrame reads it, while the limits
// travel in the returned range. A caller therefore has to take the range before it draws.
CFrameExportCommands::FrameRange CFrameExportCommands::TakeRange(CHistoryPlayback& player) {
  player.UpdateFieldsFromControls();
  m_state.m_nHistoryRange = player.RangeMode();
  FrameRange range;
  range.start = player.StartFrame();
  range.step = player.Step();
  range.end = player.EndFrame();
  range.min = player.CustomMin();
  range.max = player.CustomMax();
  return range;
}

std::vector<int> CFrameExportCommands::FramesOf(const FrameRange& range, CProject& project) const {
  std::vector<int> frames;
  const int type = m_state.m_nHistoryType;
  if (!m_reader->HasReader(type)) return frames;
  // The history's readers take frames 1 .. its count; the others are no frames of it.
  const long long last = std::min(range.end, m_reader->FrameCount(project, type));
  // The step counts the frames left out between two taken ones: start 1, step 1 and end 6 give 1,
  // 3, 5. A negative step counts as 0, and long long keeps the sums from overflowing near the
  // largest int.
  const long long advance = std::max(range.step, 0) + 1LL;
  // A start below 1 still sets the rhythm: from 0 with step 1 the frames are 2, 4, 6.
  for (long long frame = range.start; frame <= last; frame += advance)
    if (frame >= 1) frames.push_back(static_cast<int>(frame));
  return frames;
}

// The order matters: the frame is read first, the display is refreshed from it, and only then is
// the view saved. Otherwise the bitmap would show the frame before.
bool CFrameExportCommands::DrawAndSaveFrame(CProject& project, int frame, const FrameRange& range,
                                            const std::string& bitmap) {
  HistoryFrameRequest read;
  read.frame = frame;
  read.rangeMode = m_state.m_nHistoryRange;
  read.min = range.min;
  read.max = range.max;
  m_reader->ReadFrame(project, m_state.m_nHistoryType, read);
  if (m_state.m_nHistoryType == kBankErosionType) m_history.FollowBankErosionFrame(frame);
  m_display.RefreshVariableDisplay();
  return m_pictures.SaveViewAsBitmap(bitmap);
}

void CFrameExportCommands::OnExportImage() {
  CHistoryPlayback* player = m_host.HistoryPlayer();
  if (!player) return;
  const FrameRange range = TakeRange(*player);
  CWaitCursor wait;
  CProject* project = CurrentProject();
  if (!project || range.start > range.end) return;
  for (const int frame : FramesOf(range, *project)) {
    const std::string name = m_context.settings->projectBasePath + FramePart(frame) + ".BMP";
    // The first picture that cannot be saved ends the export; the bitmaps already written stay.
    if (!DrawAndSaveFrame(*project, frame, range, name)) return;
  }
}

void CFrameExportCommands::OnCreateAvi() {
  CHistoryPlayback* player = m_host.HistoryPlayer();
  if (!player) return;
  const FrameRange range = TakeRange(*player);
  // A delay of 0 or less becomes 1, so the writer is always given a positive one.
  const int delay = player->Delay() <= 0 ? 1 : player->Delay();
  const bool tiffs = player->TiffFlag() != 0;
  CWaitCursor wait;
  CProject* project = CurrentProject();
  if (!project) return;

  const std::string& basePath = m_context.settings->projectBasePath;
  const std::string dataFolder =
      m_state.m_strCaseFolder.empty() ? FolderOf(basePath) : m_state.m_strCaseFolder;
  // Being a local object, the folder goes with its bitmaps on every return below, including a
  // cancelled file dialog.
  CFrameFolder folder(dataFolder);
  if (!folder.Made()) {
    ShowError("Cannot open file to save bitmap!", kSaveErrorCaption);
    return;
  }
  const std::string projectName =
      m_state.m_strProjectName.empty() ? FileNameOf(basePath) : m_state.m_strProjectName;
  const std::string bitmapStem = folder.Path() + "/" + projectName;
  // A range without frames does not end the command: the dialog still opens and WriteMovie runs
  // with an empty list.
  const std::vector<int> frames =
      range.start > range.end ? std::vector<int>() : FramesOf(range, *project);
  for (const int frame : frames)
    if (!DrawAndSaveFrame(*project, frame, range, bitmapStem + FramePart(frame) + ".BMP")) return;

  FileDialogRequest request;
  request.title = "Save as AVI File";
  request.filter = "AVI Files (*.avi)|*.avi||";
  request.defaultName = "*.avi";
  request.defaultExtension = "AVI";
  const std::optional<std::string> chosen = AskSaveFileName(request);
  if (!chosen) return;
  WriteMovie(*chosen, frames, bitmapStem, delay, tiffs);
}

// Expects a bitmap for each frame under bitmapStem, named with the same FramePart as when it was
// drawn, and deletes each one once it has been used.
void CFrameExportCommands::WriteMovie(const std::string& moviePath, const std::vector<int>& frames,
                                      const std::string& bitmapStem, int delay, bool tiffs) {
  CAviWriter writer;
  std::unique_ptr<CAviMovie> movie = writer.Open(moviePath, kMoviePeriod);
  if (!movie) {
    ShowMovieError();
    return;
  }
  // The TIFFs go beside the movie under its name: "run.avi" with frame 7 gives "run-0007.tif" and
  // "run-0007.tfw".
  const std::string tiffStem = std::filesystem::path(moviePath).replace_extension().string();
  for (const int frame : frames) {
    const std::string bitmap = bitmapStem + FramePart(frame) + ".BMP";
    {
      // The inner block frees the decoded picture before the TIFF export starts. A bitmap that
      // cannot be read is passed on as a null image.
      const BitmapRead read = ReadBitmapFile(bitmap);
      writer.AddFrame(movie.get(), read.Ok() ? &read.image : nullptr, delay);
    }
    if (tiffs)
      m_pictures.ExportGeoTiffFrame(bitmap, tiffStem + FramePart(frame) + ".tif",
                                    tiffStem + FramePart(frame) + ".tfw");
    // Removed only now because the TIFF export takes the same bitmap as its source. Deleting as it
    // goes keeps the folder shrinking while the movie grows, and a failed removal is left to the
    // folder's destructor.
    std::error_code ignored;
    std::filesystem::remove(bitmap, ignored);
  }
  // Closing takes over the movie, and a failure reported here is shown with the same message as a
  // failed open.
  if (writer.Close(std::move(movie)) != CAviWriter::kOk) ShowMovieError();
}
