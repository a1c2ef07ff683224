/*
 * Each override turns its arguments into one entry of a single call list, so a test can compare
 * both the calls and their order. Text, integer and range arguments go through private helpers
 * that build the same "Name(arguments)" shape. AddSeries also copies the points into a second
 * list, which Series() exposes read-only. ClearGraph is only written down: both lists keep what
 * they hold.
 */
#pragma once
// Stands in for the 2D graph: every operation a plot calls, in order, as one line of text with
// its arguments, and the points of each series handed over.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/Graph2D.h"

class CRecordingGraph : public IGraph2D {
 public:
  struct SSeries {
    std::string name;
    int number = 0;
    std::vector<double> x, y;
  };

  void ClearGraph() override { calls.push_back("ClearGraph"); }
  void AddSeries(const std::string& name, int series, int count, const double* x,
                 const double* y) override {
    calls.push_back("AddSeries(" + name + ", " + std::to_string(series) + ", " +
                    std::to_string(count) + ")");
    SSeries added{name, series, {}, {}};
    // With a count of zero or less, or either pointer null, the series is still kept but without
    // points, while the text shows the count as it came: a count of 3 with a null x logs 3 beside
    // empty vectors.
    if (count > 0 && x && y) {
      added.x.assign(x, x + count);
      added.y.assign(y, y + count);
    }
    m_series.push_back(std::move(added));
  }
  void SetGraphTitle(const std::string& title) override { Call("SetGraphTitle", title); }
  void SetXAxisTitle(const std::string& title) override { Call("SetXAxisTitle", title); }
  void SetYAxisTitle(const std::string& title) override { Call("SetYAxisTitle", title); }
  void InvokeMethod15(const std::string& title) override { Call("InvokeMethod15", title); }
  void InvokeMethod22(int series, int style) override {
    Call("InvokeMethod22", std::to_string(series) + ", " + std::to_string(style));
  }
  // The colour is logged in decimal, so 0x0000FF appears as 255.
  void SetSeriesColor(int series, std::uint32_t colour) override {
    Call("SetSeriesColor", std::to_string(series) + ", " + std::to_string(colour));
  }
  void InvokeMethod55(int value) override { Call("InvokeMethod55", value); }
  void InvokeMethod56(int value) override { Call("InvokeMethod56", value); }
  void InvokeMethod57(int value) override { Call("InvokeMethod57", value); }
  void InvokeMethod58(int value) override { Call("InvokeMethod58", value); }
  void InvokeMethod59(int value) override { Call("InvokeMethod59", value); }
  void InvokeMethod60(int value) override { Call("InvokeMethod60", value); }
  void InvokeMethod61(int value) override { Call("InvokeMethod61", value); }
  void InvokeMethod3(double min, double max) override { Range("InvokeMethod3", min, max); }
  void InvokeMethod4(double min, double max) override { Range("InvokeMethod4", min, max); }
  void InvokeMethod14(double min, double max) override { Range("InvokeMethod14", min, max); }
  void RefreshGraph() override { calls.push_back("RefreshGraph"); }

  const std::vector<SSeries>& Series() const { return m_series; }

  std::vector<std::string> calls;

 private:
  void Call(const std::string& name, const std::string& arguments) {
    calls.push_back(name + "(" + arguments + ")");
  }
  void Call(const std::string& name, int value) { Call(name, std::to_string(value)); }
  void Range(const std::string& name, double min, double max) {
    char text[64];
    // %g keeps six significant digits: 0 and 2.5 give "0, 2.5", but 1234567 gives "1.23457e+06",
    // so close limits can log alike.
    std::snprintf(text, sizeof text, "%g, %g", min, max);
    Call(name, text);
  }

  std::vector<SSeries> m_series;
};
