/*
 * Shows the dialog and, if it is accepted, copies its values into a choice that no longer depends
 * on it; otherwise the result is empty.
 */
#include "view/ui/VerticalDistributionWindow.h"

#include "dialogs/ui/DLGVerticalDistribution.h"

std::optional<VerticalDistributionChoice> CVerticalDistributionWindow::AskVerticalDistribution(
    const std::vector<double>& levels) {
  CDLGVerticalDistribution dialog(levels, m_view);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Read while the dialog still exists; it is destroyed on return.
  const CVerticalDistributionValues& values = dialog.Values();
  VerticalDistributionChoice choice;
  choice.action = values.action;
  choice.picked = values.picked;
  choice.fraction = values.fraction;
  choice.deviation = values.deviation;
  choice.scale = values.scale;
  choice.exponent = values.exponent;
  choice.applies = values.Applies();
  choice.levels = values.LevelsAfterOk();
  return choice;
}
