/*
 * Builds a small project in memory for tests of node strings. The constructor points the global
 * settings at its own copy, creates the case folder, fills the mesh, adds the groups and then
 * hands mesh and store to the project. Helpers add strings to the main group and read index ranges
 * back for comparison. The global settings pointer is shared state, so it is swapped for the life
 * of the fixture and put back by the destructor.
 */
#pragma once
// A case as the mesh loader leaves it, built in memory: a 5 x 11 mesh, nodes 10 m apart, whose
// outer ring is special (the boundary), with the main boundary group and the named groups, and
// a project pointing at it. The project lives in a temporary folder with its case folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

class NodeStringFixture : public ::testing::Test {
 public:
  static constexpr int kNi = 5, kNj = 11;
  static constexpr double kSpacing = 10.0;

  // Both ends are inclusive: (0,0)-(0,3) covers four nodes.
  struct Range {
    int i1, j1, i2, j2;
    bool operator==(const Range&) const = default;
  };

 protected:
  NodeStringFixture() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = Base();
    settings.meshRunName = "Case-1";
    std::filesystem::create_directory(CaseFolder());
    caseData = store.AddCaseData(Base(), 0);
    caseData->AddMeshBlock(Base(), 0, kNi, kNj, 1);
    mesh = caseData->GetMeshBlock(Base());
    {
      // The braces end the life of the edit handle before the groups are added.
      auto edit = mesh->EditNodes();
      for (int j = 0; j < kNj; ++j)
        for (int i = 0; i < kNi; ++i) {
          // True for i = 0 or 4 and for j = 0 or 10, which is 28 of the 55 nodes.
          const bool ring = i == 0 || j == 0 || i == kNi - 1 || j == kNj - 1;
          edit.Node(i, j).Set(i * kSpacing, j * kSpacing, 0.0,
                              ring ? mesh->specialCode : mesh->normalCode);
        }
    }
    caseData->AddNodeStringGroup(Base(), 0);
    for (const auto& [name, id] :
         {std::pair{"WQBNDSTRING", 1}, std::pair{"CHBNDSTRING", 2}, std::pair{"OneLineDike", 4},
          std::pair{"CSBNDSTRING", 5}, std::pair{"POINTDISCHARGE", 6}})
      caseData->AddNodeStringGroup(name, id);
    project.SetDataStore(&store);
    project.CaseMesh().m_pMesh = mesh;
    project.CaseMesh().m_nI = kNi;
    project.CaseMesh().m_nJ = kNj;
    project.CaseMesh().m_strMeshName = Base();
  }
  ~NodeStringFixture() override { g_pGlobalSettings = m_previous; }

  // One string serves as path prefix and as the name of the case data, mesh block and main group,
  // so the lookups by name depend on it.
  std::string Base() const { return folder.File("river"); }
  std::string CaseFolder() const { return Base() + "_Case-1"; }
  std::string CaseFile(const std::string& extension) const {
    return CaseFolder() + "/river" + extension;
  }

  CNodeStringGroup& Main() { return *caseData->GetNodeStringGroupById(0); }
  CNodeStringGroup& Group(const std::string& name) { return *caseData->GetNodeStringGroup(name); }

  // A string on the main boundary group, with its end points at its nodes.
  CNodeStringSegment& AddString(int i1, int j1, int i2, int j2, int kind = 0) {
    CNodeStringSegment* s = Main().AddSegment();
    s->SetIndexRange(i1, j1, i2, j2);
    // Plain mesh metres, without the map transform of the settings.
    s->SetStartPoint(i1 * kSpacing, j1 * kSpacing);
    s->SetEndPoint(i2 * kSpacing, j2 * kSpacing);
    s->kind = kind;
    return *s;
  }

  static Range RangeOf(const CNodeStringSegment& s) { return {s.I1, s.J1, s.I2, s.J2}; }
  static std::vector<Range> Ranges(const CNodeStringGroup& group) {
    std::vector<Range> ranges;
    for (const auto& s : group) ranges.push_back(RangeOf(*s));
    return ranges;
  }

  // The leading :: is needed, since the bare name would find this member instead of the free
  // function.
  void ExpectMessage(std::size_t index, const std::string& text, const std::string& caption,
                     MessageButtons buttons = MessageButtons::Ok,
                     MessageIcon icon = MessageIcon::Exclamation) {
    ::ExpectMessage(platform, index, text, caption, buttons, icon);
  }

  // The order of declaration matters: project comes after store, so it is destroyed first, while
  // the store it points at still exists.
  CGlobalSettings settings;
  CTempFolder folder;
  CTestPlatform platform;
  CCaseDataList store;
  CCaseData* caseData = nullptr;
  CMeshBlock* mesh = nullptr;
  CProject project;

 private:
  CGlobalSettings* m_previous;
};

// Found by argument-dependent lookup, so a failed comparison prints the indexes instead of raw
// bytes.
inline std::ostream& operator<<(std::ostream& out, const NodeStringFixture::Range& r) {
  return out << "(" << r.i1 << "," << r.j1 << ")-(" << r.i2 << "," << r.j2 << ")";
}
