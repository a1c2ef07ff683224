#pragma once
// What the parameter commands ask of the window: the parameter sheet run modally over the
// case's parameter set. The view forwards it to the sheet; tests give a recording host.

#include <string>

class CModelParameterSet;

class IParameterSheetHost {
 public:
  virtual ~IParameterSheetHost() = default;
  // mode as the sheet counts it (0 flow ... 5 3D flow); true after OK, false after Cancel.
  virtual bool RunParameterSheet(const std::string& caption, const std::string& caseName, int mode,
                                 CModelParameterSet& record) = 0;
};
