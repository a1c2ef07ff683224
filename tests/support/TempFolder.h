#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class CTempFolder {
 public:
  CTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qova-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~CTempFolder() {
    std::error_code ignored;
    KeepCopy();
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::string File(const std::string& name) const { return (m_path / name).string(); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  // With QOVA_KEEP_TEST_FILES set to a folder, what the test left is copied there first, so that
  // the files written by two builds of the suite can be compared.
  void KeepCopy() const {
    const char* keep = std::getenv("QOVA_KEEP_TEST_FILES");
    if (!keep || m_path.empty()) return;
    static int counter = 0;
    std::error_code ignored;
    const std::filesystem::path target =
        std::filesystem::path(keep) / (std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(target, ignored);
    std::filesystem::copy(m_path, target, std::filesystem::copy_options::recursive, ignored);
  }

  std::filesystem::path m_path;
};
