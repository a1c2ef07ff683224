#pragma once
// The program's settings for the time of one benchmark: current, naming the project `base`, with
// data loaded; the settings that were current before come back after.

#include "model/GlobalSettings.h"

struct CBenchSettings {
  explicit CBenchSettings(const char* base) : previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = base;
    settings.dataLoaded = 1;
  }
  ~CBenchSettings() { g_pGlobalSettings = previous; }
  CBenchSettings(const CBenchSettings&) = delete;
  CBenchSettings& operator=(const CBenchSettings&) = delete;

  CGlobalSettings settings;
  CGlobalSettings* previous;
};
