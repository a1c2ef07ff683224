#pragma once
// A click in the "File View" or the "Variable View" as the tree recorded it in the settings:
// what the view is to do, and the item it is done to. The view reads it once, when the tree's
// update hint arrives, and the tree actions work from that value.

#include <string>

#include "model/GlobalSettings.h"

struct TreeClick {
  int action = 0;              // TreeActionSelect, TreeActionOpen, ... (settings.treeAction)
  int itemType = -1;           // the kind of the item opened (settings.treeItemType)
  std::string itemPath;        // the file of the item opened (settings.treeItemPath)
  int selectedShapeFile = -1;  // the shapefile layer a check box stands for, -1 for none

  static TreeClick FromSettings(const CGlobalSettings& settings) {
    return {settings.treeAction, settings.treeItemType, settings.treeItemPath,
            settings.selectedShapeFile};
  }
};
