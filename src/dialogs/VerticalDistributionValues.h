#pragma once
// What the "Vertical Distribution" dialog holds and decides, without the widget: the graph of
// the level lines (bed at the bottom, surface at the top) placed in the dialog, the three
// actions (adjust by the EDS stretching function, add a surface, delete a surface), the pick
// the mouse makes, Preview, Reset, and the level table OK applies. The dialog works on a copy
// of the levels: only OK's table changes anything.
//
// Choosing Add Surface or Delete Surface starts that action's graph from the level table, so
// the graph shows what OK applies. A level table whose bed and surface are equal is drawn
// evenly spaced; a layer of no height in pixels gives the fraction 0.5.

#include <optional>
#include <string>
#include <vector>

#include "dialogs/DataExchange.h"

class CVerticalDistributionValues {
 public:
  enum Mode { kNoPick = 0, kAddPick = 1, kDeletePick = 2 };
  enum Action { kNoAction = -1, kAdjust = 0, kAddSurface = 1, kDeleteSurface = 2 };
  // The cursors shown over the dialog.
  static constexpr int kAddCursor = 175, kDeleteCursor = 176, kArrowCursor = 180;

  explicit CVerticalDistributionValues(std::vector<double> levels) : m_levels(std::move(levels)) {}

  // The graph's place from the screen rectangles of the dialog and of its placeholder; the
  // lines are then made from the level table.
  void LayOut(int dialogLeft, int dialogTop, int placeLeft, int placeTop, int placeWidth,
              int placeHeight);

  // The radio buttons and the distribution combo (0 "Uniform", 1 "Contract", 2 "Repulse").
  void ChooseAdjust();
  void ChooseAddSurface();
  void ChooseDeleteSurface();
  void ChooseDistribution(int entry);

  // Deviation then scale read from their edits as the data exchange reads them: the first
  // refusal is given back; a number out of range has been taken over, a text that is no number
  // (and the scale after a failing deviation) keeps the value before.
  std::optional<ExchangeFailure> Exchange(const std::string& deviationText,
                                          const std::string& scaleText);
  // Interior lines moved to the stretched heights of the line count.
  void Preview();
  // A click at client height y while armed; true when it picked.
  bool Pick(double y);
  // The lines from the level table again, nothing picked, disarmed, every radio enabled.
  void Reset();

  // The level table OK leaves, and whether OK applies an action: Add and Delete only with a
  // pick inside the table (0 <= p <= NK - 2 to add behind p, 1 <= p <= NK - 2 to delete).
  bool Applies() const;
  std::vector<double> LevelsAfterOk() const;

  // Drawing: the graph rectangle, the centre line's x and extent, the horizontal extent of
  // the level lines and the lines drawn red after a pick.
  int CentreX() const { return m_gx + m_gw / 2; }
  int LineLeft() const { return m_gx + static_cast<int>(0.1 * m_gw); }
  int LineRight() const { return m_gx + static_cast<int>(0.9 * m_gw); }
  int TopY() const { return m_gy + static_cast<int>(0.05 * m_gh); }
  int BottomY() const { return m_gy + static_cast<int>(0.95 * m_gh); }
  std::vector<int> PickedLines() const;
  int Cursor() const;

  const std::vector<double>& Lines() const { return m_lines; }
  const std::vector<double>& Levels() const { return m_levels; }
  int LineCount() const { return static_cast<int>(m_lines.size()); }

  double deviation = 0.0, scale = 0.0, exponent = 0.0;
  double fraction = 0.5;
  int mode = kAddPick;
  int action = kNoAction;
  int picked = -1;
  bool armed = false;
  bool edsEnabled = false;
  bool addEnabled = true, deleteEnabled = true;
  int checked = kNoAction;  // the radio button shown checked, by action
  int gx() const { return m_gx; }
  int gy() const { return m_gy; }
  int gw() const { return m_gw; }
  int gh() const { return m_gh; }

 private:
  void LinesFromLevels();
  bool PickAdd(double y);
  bool PickDelete(double y);
  void Picked(int index);

  std::vector<double> m_levels;
  std::vector<double> m_lines;
  int m_gx = 0, m_gy = 0, m_gw = 0, m_gh = 0;
};
