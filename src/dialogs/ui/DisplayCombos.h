#pragma once
// The combos the display pages share: colours (a swatch and the 16 names, then "Custom"), line
// widths ("1" to "10") and font sizes (even sizes from "8").

#include <QComboBox>

class CColourCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit CColourCombo(QWidget* parent = nullptr);

  // Opens on the named colour equal to the stored one, else on "Custom".
  void ShowColour(int stored);
  // What the selection stores: the entry's colour, or `stored` for "Custom".
  int ChosenColour(int stored) const;
};

class CLineWidthCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit CLineWidthCombo(QWidget* parent = nullptr);

  // No entry is selected for a width outside 1 to 10.
  void ShowWidth(float stored);
  // The selected width, or `stored` when nothing is selected.
  float ChosenWidth(float stored) const;
};

class CFontSizeCombo : public QComboBox {
  Q_OBJECT

 public:
  // Entries "8", "10", ... up to `largestSize`.
  explicit CFontSizeCombo(int largestSize, QWidget* parent = nullptr);

  // No entry is selected for a size that is not one of the entries.
  void ShowSize(int stored);
  // The selected size, or `stored` when nothing is selected.
  int ChosenSize(int stored) const;
};
