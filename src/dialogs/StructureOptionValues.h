#pragma once
// What "Option" holds while a hydraulic structure is being added: the kind chosen (1 one-line
// dike, 2 brink line; the structure keeps its negative) and the levee settings, which only a
// pick spanning two grid directions could reach and which no control shows.

class CStructureOptionValues {
 public:
  static constexpr int kOneLineDike = 1;
  static constexpr int kBrinkLine = 2;
  static constexpr int kLeveeBreaching = 3;

  explicit CStructureOptionValues(int twoDimensionalPick)
      : m_twoDimensionalPick(twoDimensionalPick) {}

  // The dialog opens on a one-line dike.
  void OnInitDialog() { m_kind = kOneLineDike; }
  void ChooseOneLineDike() { m_kind = kOneLineDike; }
  void ChooseBrinkLine() { m_kind = kBrinkLine; }

  int Kind() const { return m_kind; }
  // The kind the structure is stored with.
  int StoredKind() const { return -m_kind; }
  // The levee kind may be chosen only for a pick that spans both directions.
  bool LeveeKindEnabled() const { return m_twoDimensionalPick != 0; }
  int LeveeAlignment() const { return m_leveeAlignment; }
  int BreachingModel() const { return m_breachingModel; }

 private:
  int m_kind = kOneLineDike;
  int m_leveeAlignment = 1;
  int m_breachingModel = 1;
  int m_twoDimensionalPick;
};
