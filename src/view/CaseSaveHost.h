#pragma once
// What the save-changes commands ask of the view: taking one edit back (the view's Undo) and
// showing the current variable again. The view forwards both; tests give a recording host.

class ICaseSaveHost {
 public:
  virtual ~ICaseSaveHost() = default;
  virtual void OnUndo() = 0;
  virtual void RefreshVariableDisplay() = 0;
};
