#pragma once
// What the project road asks of the data-set activation (CDataActivation implements it): the
// one way data of any kind becomes what the view shows. A small interface, so that the project
// families' tests can record each activation in order with the window's calls.

#include <string>

class IDataSetActivator {
 public:
  virtual ~IDataSetActivator() = default;
  // kind: 1 mesh, 2 2D flow, 3 2D sediment, 4 water quality, 5 chemicals, 7 3D flow,
  // 9 3D sediment. 1, or 0 when nothing was shown.
  virtual int ActivateDataSet(const int& kind, const std::string& file, const int& stage) = 0;
};
