#pragma once
// The steps a click's openings share (A to E), as the tree actions carry them out for the
// click being carried out; the results openings (CResultsItemOpening) take them from there.

#include <string>

struct TreeClick;

class ITreeOpeningSteps {
 public:
  // The answer of the case question (step A).
  enum class CaseChoice {
    SameCase,    // the item belongs to the current case: nothing was asked
    SwitchCase,  // asked, and Yes
    StayInCase,  // asked, and No
  };

  virtual ~ITreeOpeningSteps() = default;

  // A: when the item's case is not the current one, asks whether to go there.
  virtual CaseChoice AskToGoToItemCase() = 0;
  // B: checks and activates the item case's mesh, which becomes the current case, with its
  // newest run results; with the point data (C) and the image extent (D) when asked; then the
  // case is shown (E). False when the geometry check failed.
  virtual bool OpenItemCaseMesh(bool withPointDataAndImage) = 0;
  // C: reloads the point data file, or offers to search for it.
  virtual void ReloadPointData() = 0;
  // D: the background image gets the view's saved image extent.
  virtual void RestoreImageExtent() = 0;

  // The click being carried out.
  virtual const TreeClick& Click() const = 0;
  // The folder of the clicked file.
  virtual std::string CaseFolder() const = 0;
};
