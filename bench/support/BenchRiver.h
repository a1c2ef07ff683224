#pragma once
// The project the file benchmarks load: "river" in a folder of its own under the temporary
// folder, with the settings every project operation reads, and a 1000 x 1000 straight channel
// whose border is dead. Generated files are the same on every run, so one made earlier is used
// again.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "io/NumberFormat.h"
#include "model/GlobalSettings.h"

inline std::filesystem::path MakeBenchFolder(const std::string& name) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(path);
  return path;
}

// Installs `settings` as the program's settings, with the project "river" in `folder`.
inline void InstallBenchSettings(CGlobalSettings& settings, const std::filesystem::path& folder) {
  settings.projectBasePath = (folder / "river").string();
  settings.meshRunName = "Case1";
  settings.geoHeaderCount = 2;
  settings.levelCount = 0;
  g_pGlobalSettings = &settings;
}

inline bool IsBenchFileMade(const std::string& path) {
  std::error_code error;
  return std::filesystem::file_size(path, error) > 0 && !error;
}

// "river.geo" in `folder`: a side x side channel with jittered nodes.
inline std::string MakeChannelGeometry(const std::filesystem::path& folder, int side) {
  const std::string file = (folder / "river.geo").string();
  if (IsBenchFileMade(file)) return file;
  std::mt19937 random(11);
  std::uniform_real_distribution<double> jitter(-0.25, 0.25);
  std::string text = std::to_string(side) + "\t" + std::to_string(side) + "\n";
  text.reserve(64u * static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) {
      const bool border = i == 0 || j == 0 || i == side - 1 || j == side - 1;
      AppendFixed8(text, 1000.0 + i + jitter(random));
      text += '\t';
      AppendFixed8(text, 2000.0 + j + jitter(random));
      text += '\t';
      AppendFixed8(text, 12.5);
      text += '\t';
      AppendFixed8(text, 10.0 + jitter(random));
      text += border ? "\t-20000\t" : "\t0\t";
      AppendFixed8(text, 0.03);
      text += '\n';
    }
  std::ofstream(file, std::ios::binary) << text;
  return file;
}
