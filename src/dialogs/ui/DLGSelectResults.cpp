/*
 * Lets the user pick one results file of a given family. Each showing by the program rebuilds
 * m_listing from the global settings and fills the drop-down list in the same order, so a list
 * index is also an index into m_listing.entries. OnSelchangeList copies the path and run number of
 * the shown entry, which the caller reads afterwards.
 */
#include "dialogs/ui/DLGSelectResults.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "view/MeshActivation.h"

// m_texts keeps the pointers and not the characters, and OnInitDialog uses them at each showing,
// so the strings must outlive the dialog; literals do.
CDLGSelectResults::CDLGSelectResults(RunResultsFamily family, const Texts& texts, QWidget* parent)
    : QDialog(parent), m_family(family), m_texts(texts) {
  setWindowTitle(texts.caption);
  setModal(true);

  m_label = new QLabel(texts.listed);
  m_list = new QComboBox;
  m_list->setMinimumContentsLength(24);
  m_label->setBuddy(m_list);
  // Whichever way the user moves through the list, the shown entry is the one loaded.
  connect(m_list, &QComboBox::currentIndexChanged, this, &CDLGSelectResults::OnSelchangeList);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_label);
  layout->addWidget(m_list);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDLGSelectResults::showEvent(QShowEvent* event) {
  // A window restored by the window system keeps its list; each showing by the program is a
  // new choice over what is on disk now.
  if (!event->spontaneous()) OnInitDialog();
  QDialog::showEvent(event);
}

bool CDLGSelectResults::OnInitDialog() {
  // Starting from an empty listing means that without global settings nothing of an earlier
  // showing remains.
  m_listing = RunResultsListing();
  if (g_pGlobalSettings)
    m_listing =
        ListRunResults(m_family, g_pGlobalSettings->projectBasePath, g_pGlobalSettings->caseNumber,
                       IsThreeD(ModelModeOf(g_pGlobalSettings->modelMode)));
  m_selectedFile.clear();
  m_selectedRunNumber = 0;
  {
    // Clearing and filling the list changes its current index, which would call OnSelchangeList
    // midway. The signals stay blocked to the end of this block, and the selection is made once by
    // the call below.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const RunResultsEntry& entry : m_listing.entries)
      m_list->addItem(QString::fromStdString(entry.text));
    m_list->setCurrentIndex(m_listing.entries.empty() ? -1 : 0);
  }
  // This counts files and not entries: with two matching files but no entry the list is enabled
  // yet empty, and the label shows the text for no results.
  m_list->setEnabled(m_listing.matchingFiles > 0);
  OnSelchangeList(m_list->currentIndex());
  m_label->setText(ResultCount() > 0 ? m_texts.listed : m_texts.none);
  return true;
}

void CDLGSelectResults::OnSelchangeList(int index) {
  // An empty list gives index -1, so the file and run number cleared by OnInitDialog stay empty
  // and 0.
  if (index < 0 || index >= ResultCount()) return;
  const RunResultsEntry& entry = m_listing.entries[static_cast<std::size_t>(index)];
  m_selectedFile = entry.path;
  m_selectedRunNumber = entry.runNumber;
}
