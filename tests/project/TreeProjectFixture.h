#pragma once
// A project "reach" in a temporary folder with its own settings and platform, its File View and
// Variable View in memory, and the files placed by the test (relative to the folder).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MemoryTreeControl.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

class TreeProjectTest : public ::testing::Test {
 protected:
  TreeProjectTest() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = folder.File("reach");
    project.SetProjectTreePanel(&fileView);
    project.SetDataTreeCtrl(&variableView);
  }
  ~TreeProjectTest() override { g_pGlobalSettings = m_previous; }

  std::string Path(const std::string& relative) const { return folder.File(relative); }
  void Put(const std::string& relative, const std::string& bytes = "x") const {
    std::filesystem::create_directories(std::filesystem::path(Path(relative)).parent_path());
    folder.Write(relative, bytes);
  }
  void PutAll(const std::vector<std::string>& relatives) const {
    for (const std::string& relative : relatives) Put(relative);
  }
  void Remove(const std::string& relative) const { std::filesystem::remove(Path(relative)); }

  // Every file item of the model as "node/.../item -> path relative to the folder (case n)",
  // sorted, so the order of the model's lists (which lookups change) plays no part. A folder
  // other than the project folder is marked.
  std::vector<std::string> ModelFiles() {
    std::vector<std::string> lines;
    CProjectTreeModel* model = project.Trees().m_pTreeModel.get();
    if (!model) return lines;
    const std::string root = folder.Path().string() + "/";
    std::function<void(const CProjectTreeNode&, const std::string&)> walk =
        [&](const CProjectTreeNode& node, const std::string& at) {
          for (const auto& item : node.Items()) {
            std::string path = item->GetPath();
            if (path.starts_with(root)) path = path.substr(root.size());
            std::string line = at + item->GetName() + " -> " + path + " (case " +
                               std::to_string(item->GetType()) + ")";
            if (item->GetFolder() != root) line += " in folder " + item->GetFolder();
            lines.push_back(line);
          }
          for (const auto& child : node.Children()) walk(*child, at + child->GetName() + "/");
        };
    for (const auto& node : model->Nodes()) walk(*node, node->GetName() + "/");
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  // The names of the model's nodes under "Simulation", sorted.
  std::vector<std::string> ModelCases() {
    std::vector<std::string> names;
    CProjectTreeModel* model = project.Trees().m_pTreeModel.get();
    CProjectTreeNode* simulation = model ? model->GetNode("Simulation") : nullptr;
    if (!simulation) return names;
    for (const auto& child : simulation->Children()) names.push_back(child->GetName());
    std::sort(names.begin(), names.end());
    return names;
  }

  CTempFolder folder;
  CGlobalSettings settings;
  CTestPlatform platform;
  CProject project;
  CMemoryTreeControl fileView;
  CMemoryTreeControl variableView;

 private:
  CGlobalSettings* m_previous;
};
