#pragma once
// What the mesh-editing commands ask of the window: the "Extend Mesh" and "Mesh Size" dialogs,
// modal over the view. Each gives nothing on Cancel.

#include <optional>

struct MeshExtensionChoice {
  double bedSlope = 0.0;
  int lines = 0;
};

struct MeshSizeChoice {
  double lengthI = 0.0, lengthJ = 0.0;  // element lengths
  int imax = 3, jmax = 3;               // numbers of lines
  int mode = 0;                         // 0 from the element lengths, 1 from the numbers
};

class IMeshEditHost {
 public:
  virtual ~IMeshEditHost() = default;
  virtual std::optional<MeshExtensionChoice> AskMeshExtension() = 0;
  virtual std::optional<MeshSizeChoice> AskMeshSize() = 0;
};
