#pragma once
// What the save-changes commands ask of the view: taking one edit back (the view's Undo). The
// view forwards it; tests give a recording host.

class ICaseSaveHost {
 public:
  virtual ~ICaseSaveHost() = default;
  virtual void OnUndo() = 0;
};
