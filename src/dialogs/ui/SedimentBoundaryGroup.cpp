/*
 * Builds the file boxes and the delete button of a boundary page and keeps them in step with the
 * values behind them. A click goes to m_files, which does the work and returns an EditChange; Take
 * then updates the controls and, if told to, marks the page modified. The constructor calls
 * neither Exchange nor ShowControls, so the page has to do both once the group exists.
 */
#include "dialogs/ui/SedimentBoundaryGroup.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CSedimentBoundaryGroup::CSedimentBoundaryGroup(CSedimentBoundaryFiles& files, CPropertyPage& page)
    : QGroupBox("Sediment", &page), m_files(files), m_page(page), m_edits(page, files.Edits()) {
  const SedimentBoundaryPage& ids = files.Page();
  QGroupBox* suspended =
      MakeFileGroup(SedimentBoundaryEdit::kSuspendedLoadFile, ids.importSuspendedLoadId,
                    "Import SBC File", &CSedimentBoundaryGroup::OnImportSBCFile);
  // Built even when it is about to be hidden, because ShowControls reaches the bed-load edit
  // without asking whether it is shown.
  QGroupBox* bedload = MakeFileGroup(SedimentBoundaryEdit::kBedloadFile, ids.importBedloadId,
                                     "Import BBC File", &CSedimentBoundaryGroup::OnImportBBCFile);
  // Kept for a bed-load file that a node-string file gives the string.
  if (!ids.bedloadShown) bedload->hide();
  m_deleteSediment = page.MakePushButton(ids.deleteSedimentId, "Delete Sediment BC", this);
  connect(m_deleteSediment, &QPushButton::clicked, this, [this] { OnDeleteSedimentBC(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(suspended);
  layout->addWidget(bedload);
  layout->addWidget(m_deleteSediment, 0, Qt::AlignLeft);
}

// The handler comes in as a member pointer, so both imports share this code; the lambda copies the
// pointer and calls it on this group at each click.
QGroupBox* CSedimentBoundaryGroup::MakeFileGroup(SedimentBoundaryEdit edit, int importId,
                                                 const QString& importText,
                                                 void (CSedimentBoundaryGroup::*import)()) {
  auto* group = new QGroupBox(QString::fromUtf8(m_edits.Info(edit).label), this);
  QPushButton* button = m_page.MakePushButton(importId, importText, group);
  connect(button, &QPushButton::clicked, this, [this, import] { (this->*import)(); });
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(button);
  layout->addWidget(m_edits.Make(edit, group));
  return group;
}

void CSedimentBoundaryGroup::ShowControls() {
  const SedimentBoundaryControls& state = m_files.controls;
  m_edits.Edit(SedimentBoundaryEdit::kSuspendedLoadFile)
      ->setEnabled(state.suspendedLoadFileEnabled);
  m_edits.Edit(SedimentBoundaryEdit::kBedloadFile)->setEnabled(state.bedloadFileEnabled);
  m_deleteSediment->setEnabled(state.deleteSedimentEnabled);
}

// Neither direction touches the enabled states; a caller that has changed those flags also needs
// ShowControls.
void CSedimentBoundaryGroup::Exchange(bool save) {
  if (save)
    m_files.ReadEdits(m_edits.Read());
  else
    m_edits.ShowAll(m_files);
}

// Only the edits named in change.shown are rewritten. An unmodified change leaves the page's mark
// alone rather than clearing it, so an earlier edit still counts for Apply.
void CSedimentBoundaryGroup::Take(const EditChange<SedimentBoundaryEdit>& change) {
  ShowControls();
  m_edits.Show(m_files, change.shown);
  if (change.modified) m_page.SetModified(true);
}

void CSedimentBoundaryGroup::OnImportSBCFile() { Take(m_files.OnImportSBCFile()); }

void CSedimentBoundaryGroup::OnImportBBCFile() { Take(m_files.OnImportBBCFile()); }

void CSedimentBoundaryGroup::OnDeleteSedimentBC() { Take(m_files.OnDeleteSedimentBC()); }
