// Save Changes to a New Run after real mesh edits, over a case activated from disk: the edits
// go into the new case, and memory comes back to the current case through Undo, so that its
// writers give the mesh, node-string, dike and point-discharge files byte for byte as before the
// edits.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ActivationFixture.h"
#include "MeshEditWorld.h"
#include "model/DataSet.h"
#include "project/Project.h"
#include "view/CaseSave.h"
#include "view/MeshEditCommands.h"
#include "view/MeshEditHost.h"
#include "view/PlaneRebuildHost.h"

namespace {

namespace fs = std::filesystem;

class MeshEditSave : public ActivationTest {
 protected:
  void SetUp() override {
    WriteMesh(GeometryPath(), Mesh2D(6, 5));
    ASSERT_EQ(activation.ActivateDataSet(1, GeometryPath(), 1), 1);
    WriteMesh(CaseFile(".geo"), Mesh2D(6, 5));
    Project().SetProjectTreePanel(&fileView);
    Project().RebuildProjectTree();
    state.m_nCaseCount = settings.caseCount = 1;
    CNodeStringGroup* boundary = Case()->PeekNodeStringGroupById(0);
    ASSERT_NE(boundary, nullptr);
    CNodeStringSegment* outlet = boundary->AddSegment();
    outlet->SetIndexRange(0, 4, 5, 4);
    outlet->kind = 2;
    outlet->bcValue = 10.5;
    CNodeStringSegment* inlet = boundary->AddSegment();
    inlet->SetIndexRange(0, 0, 5, 0);
    inlet->kind = 1;
    inlet->bcValue = 35.0;
    inlet->flowAngle = 15.0;
    if (!Case()->PeekNodeStringGroup("OneLineDike")) Case()->AddNodeStringGroup("OneLineDike", 1);
    CNodeStringSegment* dike = Case()->PeekNodeStringGroup("OneLineDike")->AddSegment();
    dike->SetIndexRange(1, 2, 4, 2);
    dike->kind = -1;
    if (!Case()->PeekNodeStringGroup("POINTDISCHARGE"))
      Case()->AddNodeStringGroup("POINTDISCHARGE", 2);
    CNodeStringSegment* discharge = Case()->PeekNodeStringGroup("POINTDISCHARGE")->AddSegment();
    discharge->SetIndexRange(3, 3, 3, 3);
    discharge->kind = -1;
  }

  // The four files as the writers give them now, in a folder of their own.
  std::string WriteAll(const std::string& name) {
    const std::string dir = folder.File(name);
    fs::create_directory(dir);
    const std::string stem = dir + "/river";
    EXPECT_EQ(Project().SaveMesh(stem + ".geo"), 1);
    EXPECT_EQ(Project().SaveNodeStringFile(stem + ".nsg"), 1);
    EXPECT_EQ(Project().SaveOneLineDikes(stem + ".ldk"), 1);
    EXPECT_EQ(Project().SavePointDischarges(stem + ".pdis"), 1);
    return stem;
  }

  CMemoryTreeControl fileView;
  CNoPlaneRebuild planes;
  CScriptedMeshEditHost dialogs;
  CMeshEditCommands commands{context, state, toolState, reload, display, planes, dialogs};
  CCaseSave save{context,           state, toolState, commands.History().Counters(), display,
                 commands.History()};
};

TEST_F(MeshEditSave, ANewRunLeavesMemoryAsTheCurrentCaseWroteIt) {
  const std::string before = WriteAll("before");
  auto at = [this](double i, double j) { return CPoint3{1000.0 + 10 * i, 2000.0 + 10 * j, 0.0}; };
  CMeshLineEdit& edit = commands.LineEdit();
  ASSERT_TRUE(edit.AddLine(MeshDirection::I, at(2.3, 1.5)));
  ASSERT_TRUE(edit.DeleteLine(MeshDirection::J, at(3.5, 0.1)));  // the inlet's row
  ASSERT_TRUE(edit.MoveNode(at(4.0, 2.0), at(4.2, 2.3)));
  ASSERT_TRUE(edit.DeleteLine(MeshDirection::I, at(2.9, 2.5)));  // through the dike
  dialogs.extension = MeshExtensionChoice{0.001, 2};
  commands.Extension().OnExtendMeshDownstream();
  ASSERT_EQ(commands.History().Counters().m_nEditCount, 5);
  const std::string edited = WriteAll("edited");
  ASSERT_NE(CTempFolder::Read(edited + ".geo"), CTempFolder::Read(before + ".geo"));

  platform.QueueAnswer(MessageAnswer::Yes);
  save.OnSaveChangesToANewRun();

  EXPECT_EQ(commands.History().Counters().m_nEditCount, 0);
  // The new case holds the edits.
  EXPECT_EQ(CTempFolder::Read(folder.File("river_Case-2/river.geo")),
            CTempFolder::Read(edited + ".geo"));
  const std::string after = WriteAll("after");
  for (const char* extension : {".geo", ".nsg", ".ldk", ".pdis"})
    EXPECT_EQ(CTempFolder::Read(after + extension), CTempFolder::Read(before + extension))
        << extension;
}

}  // namespace
