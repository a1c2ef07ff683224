#pragma once
// The wizard's step pictures, 16 pixels square on a transparent ground, drawn by the program:
// 0 a blue "I.C", 1 a blue "P" with lines, 2 a yellow "P", 3 a yellow "B.C", 4 a "+" with a
// dotted line, 5 a "+" with "CH", 6 a yellow "I.C", 7 a red "!", 8 a run's wave of results.

#include <QPixmap>

inline constexpr int kWizardIconSize = 16;

// A blank picture for an index outside 0 to 8.
QPixmap WizardStepIcon(int index);
