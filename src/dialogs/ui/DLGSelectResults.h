#pragma once
// The choice of one run's final results of the current case: a drop-down list of the case's
// results files by their time and run number, filled from the global settings' project, case
// and model mode each time the dialog is shown. The caller reads the choice after OK.

#include <QDialog>
#include <string>

#include "project/RunResultsListing.h"

class QComboBox;
class QLabel;
class QShowEvent;

class CDLGSelectResults : public QDialog {
  Q_OBJECT

 public:
  // The entries listed; the caller loads nothing when there is none.
  int ResultCount() const { return static_cast<int>(m_listing.entries.size()); }
  const std::string& SelectedFile() const { return m_selectedFile; }
  int SelectedRunNumber() const { return m_selectedRunNumber; }

  // Lists the case's results, enables the list when any file has the family's name form,
  // selects the first entry and labels the list by whether any entry is listed.
  bool OnInitDialog();
  // The entry at `index` becomes the selection; an index without an entry changes nothing.
  void OnSelchangeList(int index);

 protected:
  struct Texts {
    const char* caption;
    const char* listed;  // the label when at least one entry is listed
    const char* none;    // the label when none is
  };
  CDLGSelectResults(RunResultsFamily family, const Texts& texts, QWidget* parent);

  void showEvent(QShowEvent* event) override;

 private:
  RunResultsFamily m_family;
  Texts m_texts;
  QComboBox* m_list = nullptr;
  QLabel* m_label = nullptr;
  RunResultsListing m_listing;
  std::string m_selectedFile;
  int m_selectedRunNumber = 0;
};
