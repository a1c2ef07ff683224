#pragma once
// A 3D case for the 3D results readers: the 3 x 2 mesh with node 3 dead (five active columns,
// in file order nodes 0, 1, 2, 4, 5) and three levels, loaded with its vertical-layer file;
// and the values of a 3D flow field per frame, as the results text and the history records
// carry them.

#include <string>
#include <vector>

#include "FlowHistoryBytes.h"
#include "MeshFileFixture.h"
#include "io/NumberFormat.h"

inline constexpr int kActiveColumns[] = {0, 1, 2, 4, 5};
inline constexpr int kColumnCount3D = 5;
inline constexpr int kLevels3D = 3;
inline constexpr int kDeadColumn = 3;

// The values of active column m (0 .. 4) at level k in frame f (from 1). Every value a float
// holds exactly, so that text and history carry the same numbers.
struct Flow3DValues {
  static float U(int f, int m, int k) { return 1.0f * f + m + 0.25f * k; }
  static float V(int f, int m, int) { return 0.5f * m - f; }
  static float W(int, int, int k) { return 0.125f * k; }
  static float Eddy(int f, int, int k) { return 0.5f + k + f; }
  static float Pressure(int f, int m, int k) { return 100.0f + 10.0f * m + k + f; }
  static float Surface(int f, int m) { return 10.0f + m + f; }
  static float Bed(int f, int m) { return 2.0f + 0.5f * m + 0.25f * (f - 1); }
  static float ShearX(int, int m) { return 0.25f * m; }
  static float ShearY(int f, int) { return 0.5f * f; }
  static float ShearZ(int, int) { return 0.75f; }
  static float Level(int f, int m, int k) { return Bed(f, m) + 2.0f * k; }
};

inline std::string Fixed(double value) { return FormatFixed8(value); }

// The .flw3d text of frame f in the writer's own form (the index lines as given).
inline std::string Flow3DText(int f, int flag, double time = 0.0) {
  using F = Flow3DValues;
  std::string text = Fixed(time) + "\t" + Fixed(0.0) + "\t0\t0\t" + std::to_string(flag) + "\n";
  for (int m = 0; m < kColumnCount3D; ++m) {
    const int n = kActiveColumns[m];
    text += std::to_string(n) + "\t" + std::to_string(n % 3 + 1) + "\t" +
            std::to_string(n / 3 + 1) + "\n";
    for (int k = 0; k < kLevels3D; ++k) {
      text += Fixed(F::U(f, m, k)) + "\t" + Fixed(F::V(f, m, k)) + "\t" + Fixed(F::W(f, m, k)) +
              "\t" + Fixed(F::Eddy(f, m, k));
      if (flag != 0) text += "\t" + Fixed(F::Pressure(f, m, k));
      text += "\n";
    }
    text += Fixed(F::Surface(f, m)) + "\t" + Fixed(F::Bed(f, m)) + "\t" + Fixed(F::ShearX(f, m)) +
            "\t" + Fixed(F::ShearY(f, m)) + "\t" + Fixed(F::ShearZ(f, m)) + "\n";
  }
  return text;
}

// One .flw3d_his record of frame f.
inline std::string Flow3DRecord(int f, bool pressure, double time) {
  using F = Flow3DValues;
  std::string bytes;
  AppendDouble(bytes, time);
  for (int m = 0; m < kColumnCount3D; ++m) {
    for (int value : {kActiveColumns[m] + 1, 7, 8, 9}) AppendInt32(bytes, value);
    for (int k = 0; k < kLevels3D; ++k) {
      for (float value :
           {F::Level(f, m, k), F::U(f, m, k), F::V(f, m, k), F::W(f, m, k), F::Eddy(f, m, k)})
        AppendFloat(bytes, value);
      if (pressure) AppendFloat(bytes, F::Pressure(f, m, k));
    }
    for (float value :
         {F::Surface(f, m), F::Bed(f, m), F::ShearX(f, m), F::ShearY(f, m), F::ShearZ(f, m)})
      AppendFloat(bytes, value);
  }
  return bytes;
}

inline std::string Flow3DHistory(int frames, bool pressure) {
  std::string bytes;
  for (int f = 1; f <= frames; ++f) bytes += Flow3DRecord(f, pressure, 30.0 * f);
  return bytes;
}

// The vertical-layer file of the five active columns, `lastBelowFirst` giving column 0 a top
// that is not above its bottom.
inline std::string LayerText(bool lastBelowFirst = false) {
  std::string text;
  for (int m = 0; m < kColumnCount3D; ++m) {
    text += std::to_string(kActiveColumns[m] + 1) + "\t1\t0\t1\t0\n";
    for (int k = 0; k < kLevels3D; ++k) {
      double level = Flow3DValues::Level(1, m, k);
      if (lastBelowFirst && m == 0) level = 1.0 - k;
      text += Fixed(level) + "\n";
    }
  }
  return text;
}

class Results3DTest : public MeshFileTest {
 protected:
  void SetUp() override {
    settings.geoHeaderCount = 3;
    std::string geometry = "3\t2\t2\n";
    for (int n = 0; n < 6; ++n) {
      const int code = n == kDeadColumn ? -10000 : 0;
      geometry += Fixed(n % 3) + "\t" + Fixed(n / 3) + "\t" + Fixed(12.0) + "\t" + Fixed(2.0) +
                  "\t" + std::to_string(code) + "\t" + Fixed(0.03) + "\n";
    }
    folder.Write("river.fuz", LayerText());
    LoadGeometry(geometry);
    ASSERT_EQ(settings.levelCount, kLevels3D);
  }

  std::string CasePath(const std::string& name) const { return CaseFolder() + "/" + name; }
  std::string WriteCaseFile(const std::string& name, const std::string& bytes) {
    return folder.Write("river_Case1/" + name, bytes);
  }
  CVariable* Variable(const std::string& name) { return Data()->PeekVariable(name); }
  double At(const std::string& name, int index) { return Variable(name)->GetValue(index); }
};
