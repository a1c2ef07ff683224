#pragma once
// What the terrain commands ask of the project commands (CProjectCommands implements it): a grid
// opened with nothing loaded starts a project, as a new or opened document does.

class IProjectStart {
 public:
  virtual ~IProjectStart() = default;
  // The set-up after a new or opened document, for the project the settings now name.
  virtual void OnInitialUpdate() = 0;
};
