#pragma once
// A case "river" to throw arbitrary bytes at the model-file readers: the set-up shared by the
// libFuzzer targets in this folder and by the test that replays the inputs they found.
//
// Each case lives in a fresh temporary folder: the project base path <folder>/river and the
// case folder <folder>/river_Case-1, which is the working directory for as long as the case
// lives, so that a series file named without a folder in a node-string file is looked for in
// the case and nowhere else. The case has a settings object and a data store of its own and a
// platform that answers every message box with its first button and lets everything else a
// test platform would fail on pass (a file dialog is cancelled), so that every path through a
// reader can be reached.
//
// Each Run... member writes the bytes as the family's file or files and calls the program's
// entry points for them as a session would: read, then write back. Each entry point of the
// program is called from one place in FuzzCase.cpp.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

// The mesh of the case: NI x NJ nodes 10 m apart whose outer ring are boundary nodes, with one
// dead node inside, at (NI - 2, NJ - 2); or with every node dead.
struct FuzzMesh {
  int ni = 5;
  int nj = 4;
  bool allDead = false;
};

// Answers every message box with its first button. What a test platform reports as a failure
// (a file dialog, a program started, a progress bar misused) is only written down.
class CFuzzPlatform : public CScriptedPlatform {
 public:
  CFuzzPlatform();

  MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                     MessageIcon icon) override;
  const std::vector<std::string>& Surprises() const { return m_surprises; }

 private:
  std::vector<std::string> m_surprises;
};

enum class ParameterFamily { Flow, Sediment, WindAndThreeD, Cohesive, Chemical, WaterQuality };

class CFuzzCase {
 public:
  explicit CFuzzCase(FuzzMesh mesh = {});
  ~CFuzzCase();
  CFuzzCase(const CFuzzCase&) = delete;
  CFuzzCase& operator=(const CFuzzCase&) = delete;

  std::string ProjectBase() const;
  std::string CaseFolder() const;
  // <case folder>/river<extension>
  std::string CaseFile(std::string_view extension) const;
  // Writes the bytes into the case folder under that name; the path written.
  std::string WriteCaseFile(const std::string& name, std::string_view bytes) const;
  static std::string ReadFile(const std::string& path);

  CProject& Project() { return m_project; }
  CCaseDataList& Store() { return m_store; }
  CGlobalSettings& Settings() { return m_settings; }
  const CFuzzPlatform& Platform() const { return m_platform; }
  const FuzzMesh& Mesh() const { return m_mesh; }

  // The case mesh written as the project's geometry file and loaded; 1 when loaded.
  int LoadCaseMesh();

  // --- geometry: river.geo in the project folder and, when given, river.fuz beside it. The
  // check runs first; the mesh load is reached by more than the checked path (a case opened
  // again, a case activated), so it is given the files whatever the check said. A loaded mesh
  // is saved again.
  struct GeometryRun {
    int checked = 0;
    int loaded = 0;
    int saved = 0;
  };
  GeometryRun RunGeometryFiles(std::string_view geometry, std::optional<std::string_view> layers);

  // --- bed: the case's bed file over the case mesh, then saved; the result of the save.
  int RunBedFile(std::string_view bed);

  // --- node strings: the case's node-string file over the case mesh, then saved, which goes
  // on to the solver boundary files.
  struct NodeStringRun {
    int loaded = 0;
    bool solverFilesWritten = false;
  };
  NodeStringRun RunNodeStringFile(std::string_view nodeStrings);
  // The project's node-string file brought into the case by the import (no mesh needed).
  void RunNodeStringImport(std::string_view nodeStrings);

  // --- series: one series file (or the size-class file) of a fixed node-string file whose
  // inlet and two outlets name all of them, the others good; then as RunNodeStringFile.
  static const std::vector<std::string>& SeriesExtensions();
  NodeStringRun RunSeriesFile(std::string_view extension, std::string_view bytes);

  // --- structures: .ldk, .levee and .pdis (each absent when not given) over the case mesh,
  // read in that order, then saved.
  struct StructureRun {
    int dikesLoaded = 0, leveesLoaded = 0, dischargesLoaded = 0;
    int dikesSaved = 0, leveesSaved = 0, dischargesSaved = 0;
  };
  StructureRun RunStructureFiles(std::optional<std::string_view> dikes,
                                 std::optional<std::string_view> levees,
                                 std::optional<std::string_view> discharges);

  // --- boundary series: one of .cs_hyd, .ch_hyd and .wq_hyd1NH3 to .wq_hyd8OP over the case
  // mesh with one inlet, then saved; the result of the save.
  static const std::vector<std::string>& BoundarySeriesExtensions();
  int RunBoundarySeriesFile(std::string_view extension, std::string_view bytes);

  // --- terrain: .mesh_xyz, .mesh_mcs or .asc (an elevation grid also gives its bounding
  // mesh); the result of the load.
  static const std::vector<std::string>& TerrainExtensions();
  int RunTerrainFile(std::string_view extension, std::string_view bytes);

  // --- the case information file, read and written again.
  struct CaseInfoRun {
    int read = 0;
    int runs = 0;
    int written = 0;
  };
  CaseInfoRun RunCaseInfoFile(std::string_view caseInfo);

  // --- monitor points on the NI x NJ mesh of the case (the mesh itself is not loaded).
  struct MonitorPointRun {
    int loaded = 0;
    int points = 0;
    int saved = 0;
  };
  MonitorPointRun RunMonitorPointFile(std::string_view monitorPoints);

  // --- sand bags: loaded, the block of the first bag deleted at the middle of its
  // footprint, saved.
  struct SandBagRun {
    int loaded = 0;
    int bagsLoaded = 0;
    int deleted = 0;
    int bagsLeft = 0;
    int saved = 0;
  };
  SandBagRun RunSandBagFile(std::string_view sandBags);

  // --- flow results: the case's flow results file over the case mesh; when it loaded, saved
  // whole and then reset to time 0. Whether it loaded.
  bool RunFlowResultsFile(std::string_view flowResults);

  // --- sediment results: the case's sediment results file over the case mesh, with the default
  // bed saved beside it as the case's bed file; when it loaded, saved whole and then reset to
  // time 0. Whether it loaded.
  bool RunSedimentResultsFile(std::string_view sedimentResults);

  // --- histories: the case's flow history (.his), bank-erosion history (.geo_his) or sediment
  // history (.sed, with the default bed and a good flow history of eight frames beside it) over
  // the case mesh: checked and opened; then every frame and the ones either side read in each
  // range mode, the first written as a frame file, and the whole exported as text. Whether it
  // opened.
  bool RunFlowHistoryFile(std::string_view history);
  bool RunBankHistoryFile(std::string_view history);
  bool RunSedimentHistoryFile(std::string_view history);

  // --- pictures: the bytes as a bitmap in the case folder, converted into a TIFF beside it.
  // Whether the TIFF was written.
  bool RunBmpToTiff(std::string_view bitmap);
  // --- water-quality, chemical (two bed layers) and cohesive (one bed layer, its ids file
  // beside it when given) results over the case mesh; when they loaded, saved. Whether they
  // loaded.
  bool RunWaterQualityResultsFile(std::string_view results);
  bool RunChemicalResultsFile(std::string_view results);
  bool RunCohesiveResultsFiles(std::optional<std::string_view> results,
                               std::optional<std::string_view> ids);
  // --- their histories: the water-quality history (two constituents, a good flow history of
  // eight frames beside it), the chemical (two bed layers) and the cohesive (one bed layer)
  // over the case mesh, opened, played as the other histories are and exported as text where
  // they can be. Whether it opened.
  bool RunWaterQualityHistoryFile(std::string_view history);
  bool RunChemicalHistoryFile(std::string_view history);
  bool RunCohesiveHistoryFile(std::string_view history);

  // --- parameter files: one file of a family read into a fresh parameter set of the case,
  // then written; the result of the write.
  static std::vector<std::string> ParameterExtensions(ParameterFamily family);
  int RunParameterFile(std::string_view extension, std::string_view bytes);

 private:
  int LoadMesh(const std::string& geometryPath);
  int LoadNodeStrings(const std::string& path);
  NodeStringRun LoadAndSaveNodeStrings(const std::string& path);

  FuzzMesh m_mesh;
  CGlobalSettings* m_previousSettings = nullptr;
  std::filesystem::path m_previousFolder;
  CTempFolder m_folder;
  CGlobalSettings m_settings;
  CFuzzPlatform m_platform;
  CCaseDataList m_store;
  CProject m_project;
};

// The case mesh as a geometry file.
std::string FuzzMeshText(const FuzzMesh& mesh);

inline std::string_view FuzzBytes(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// For the families whose run reads several files: the parts of the input between NUL bytes,
// in the family's order; a file beyond the last part is absent.
std::vector<std::optional<std::string_view>> SplitFuzzInput(const std::uint8_t* data,
                                                            std::size_t size, std::size_t files);

// For the families whose run reads one of several files: the first byte, modulo the number of
// names, picks the file; the rest are its bytes. Nothing for an empty input.
struct PickedFile {
  std::string_view name;
  std::string_view bytes;
};
std::optional<PickedFile> PickFuzzFile(const std::vector<std::string>& names,
                                       const std::uint8_t* data, std::size_t size);
