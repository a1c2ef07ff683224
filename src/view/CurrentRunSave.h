#pragma once
// What the project file's writer asks of the case save (CCaseSave implements it) after the
// project file is written.

class ICurrentRunSave {
 public:
  virtual ~ICurrentRunSave() = default;
  // Asks whether to write the edits into the current run, and writes them on Yes.
  virtual void OnSaveChangesToCurrentRun() = 0;
};
