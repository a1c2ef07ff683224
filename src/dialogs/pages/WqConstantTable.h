#pragma once
// The kinetic constants of the water-quality model as the Constants page lists them: ten
// groups, each constant with its name, default, minimum and maximum as display texts (they
// are shown as written and never compared with a typed value) and the constant of the
// parameter set it edits.

#include <array>
#include <span>

#include "model/ParameterGroups.h"

struct WqConstantRow {
  const char* text;  // the "Constant" column
  const char* defaultText;
  const char* minimumText;
  const char* maximumText;
  double SWaterQualityParameters::*constant;
};

struct WqConstantGroup {
  const char* name;
  std::span<const WqConstantRow> rows;
};

constexpr int kWqConstantCount = 40;
constexpr int kWqConstantGroupCount = 10;
// No group has more rows than the page has value edits.
constexpr int kWqConstantRowEdits = 9;

// Every constant, group after group, in the order of the page.
const std::array<WqConstantRow, kWqConstantCount>& WqConstantRows();
const std::array<WqConstantGroup, kWqConstantGroupCount>& WqConstantGroups();
// Where the group's rows begin among all the constants.
int FirstConstantOf(int group);

// The Ratios group, whose "Oxygen/Carbon Ratio" (row 3) is shown but never edited.
constexpr int kRatiosGroup = 8;
constexpr int kFixedRatioRow = 2;
