#pragma once
// The "Sediment" group of the inlet and outlet pages, bound over the page's
// CSedimentBoundaryFiles: the suspended-load and bed-load files, each with its import, and
// Delete Sediment BC. The controls carry the page's ids; the bed-load controls are made but
// hidden where the page shows no bed load. A change the user makes marks the page modified.

#include <QGroupBox>

#include "dialogs/SedimentBoundaryFiles.h"
#include "dialogs/ui/LineEditTable.h"

class CPropertyPage;
class QPushButton;

class CSedimentBoundaryGroup : public QGroupBox {
 public:
  // Made as the page builds its controls; `files` and `page` outlive the group.
  CSedimentBoundaryGroup(CSedimentBoundaryFiles& files, CPropertyPage& page);

  void OnImportSBCFile();
  void OnImportBBCFile();
  void OnDeleteSedimentBC();

  // The edits and the delete button enabled as the values want them.
  void ShowControls();
  // The page's exchange of the two paths; a path is taken as typed, so nothing is refused.
  void Exchange(bool save);

 private:
  QGroupBox* MakeFileGroup(SedimentBoundaryEdit edit, int importId, const QString& importText,
                           void (CSedimentBoundaryGroup::*import)());
  void Take(const EditChange<SedimentBoundaryEdit>& change);

  CSedimentBoundaryFiles& m_files;
  CPropertyPage& m_page;
  CLineEditTable<SedimentBoundaryEdit, kSedimentBoundaryEditCount> m_edits;
  QPushButton* m_deleteSediment = nullptr;
};
