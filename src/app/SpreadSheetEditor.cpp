/*
 * Runs the spreadsheet dialog modally on the caller's own rows and columns, reporting its
 * ordinates even after a cancel.
 */
#include "app/SpreadSheetEditor.h"

#include "dialogs/ui/DLGSpreadSheet.h"

TimeSeriesEditResult CSpreadSheetEditor::Edit(const TimeSeriesEdit& edit) {
  CDLGSpreadSheet dialog(&edit.rows, &edit.columns, edit.title, edit.field, edit.times,
                         edit.values);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  return {accepted, dialog.GetOrdinates()};
}
