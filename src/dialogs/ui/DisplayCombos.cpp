/*
 * Fills three combos with fixed choices and converts between a stored value and the selected index
 * through shared index functions, so the entries must keep the order those functions count in.
 * Selecting an entry from code does not emit activated, so the Show methods do not run handlers
 * connected to that signal.
 */
#include "dialogs/ui/DisplayCombos.h"

#include <QIcon>
#include <QPixmap>

#include "dialogs/DisplayChoices.h"
#include "platform/qt/QtPlatform.h"

namespace {

QIcon Swatch(int packed, const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(ToQColor(packed));
  return QIcon(pixmap);
}

}  // namespace

CColourCombo::CColourCombo(QWidget* parent) : QComboBox(parent) {
  const QSize swatchSize = iconSize();
  for (int i = 0; i < static_cast<int>(ColourChoices().size()); ++i) {
    const NamedColour& choice = ColourChoices()[static_cast<std::size_t>(i)];
    // "Custom" has no colour of its own to show.
    if (i == kCustomColourIndex)
      addItem(QString::fromLatin1(choice.name));
    else
      addItem(Swatch(choice.value, swatchSize), QString::fromLatin1(choice.name));
  }
  setCurrentIndex(kCustomColourIndex);
}

void CColourCombo::ShowColour(int stored) { setCurrentIndex(ColourChoiceIndex(stored)); }

int CColourCombo::ChosenColour(int stored) const { return ColourOfChoice(currentIndex(), stored); }

CLineWidthCombo::CLineWidthCombo(QWidget* parent) : QComboBox(parent) {
  // Index 0 is labelled "1", so width 3 stands at index 2.
  for (int i = 0; i < kLineWidthChoices; ++i) addItem(QString::number(i + 1));
}

void CLineWidthCombo::ShowWidth(float stored) { setCurrentIndex(LineWidthChoiceIndex(stored)); }

float CLineWidthCombo::ChosenWidth(float stored) const {
  return currentIndex() < 0 ? stored : LineWidthOfChoice(currentIndex());
}

CFontSizeCombo::CFontSizeCombo(int largestSize, QWidget* parent) : QComboBox(parent) {
  // The step of 2 puts size 8 at index 0 and size 12 at index 2; a limit of 9 would end the list
  // at 8.
  for (int size = FontSizeOfChoice(0); size <= largestSize; size += 2)
    addItem(QString::number(size));
}

void CFontSizeCombo::ShowSize(int stored) { setCurrentIndex(FontSizeChoiceIndex(stored, count())); }

int CFontSizeCombo::ChosenSize(int stored) const {
  return currentIndex() < 0 ? stored : FontSizeOfChoice(currentIndex());
}
