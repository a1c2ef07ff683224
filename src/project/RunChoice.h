#pragma once
// What the Run Simulation dialog decides for the hand-over: the kind of run, the number of the
// new run and the run labels ("4(3)": the run's number and, in parentheses, the number of the
// run whose result it starts from, 0 from rest).

#include <string>

// Run codes: 1 flow from rest, 2 continue flow, 5 sediment from a flow result, 4 continue
// sediment. The dialog offers only these four; the hand-over knows the rest by their number.
inline constexpr int kRunFlowFromRest = 1;
inline constexpr int kRunContinueFlow = 2;
inline constexpr int kRunContinueSediment = 4;
inline constexpr int kRunSedimentFromFlow = 5;
inline constexpr int kRunWithSandBags = 15;

struct RunChoice {
  int runCode = kRunFlowFromRest;
  int runNumber = 1;  // N, the new run's number
  std::string flowStartLabel;
  std::string flowRunLabel;
  std::string sedimentStartLabel;
  std::string sedimentRunLabel;
  std::string fromRunText = "0";  // the run number the new run starts from, as text
};
