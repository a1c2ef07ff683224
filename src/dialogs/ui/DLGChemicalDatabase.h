#pragma once
// The chemical database dialog: a query chosen from the list, the CAS number or chemical name
// typed, "Query" or the record arrows pressed, and the fields of the records found listed with
// their values. "Use As Model Parameters" and "Exit" end it with OK and Cancel.

#include <QDialog>
#include <memory>
#include <string>

#include "dialogs/ChemicalDatabaseQuery.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CDLGChemicalDatabase : public QDialog {
  Q_OBJECT

 public:
  // The database is read through `database`; without one, from Access files through mdbtools.
  explicit CDLGChemicalDatabase(std::unique_ptr<IChemicalDatabase> database = nullptr,
                                QWidget* parent = nullptr);
  ~CDLGChemicalDatabase() override;

  CChemicalDatabaseQuery& Query() { return m_query; }
  bool OpenChemicalDatabase(const std::string& path);

  void OnSelchangeQueryType(int index);
  void OnQuery();
  void OnNextRecord();
  void OnPreviousRecord();

 private:
  void BuildControls();
  // save: the edits' texts into the query; otherwise the query's values into the controls.
  void UpdateData(bool save);

  CChemicalDatabaseQuery m_query;
  QComboBox* m_queryList = nullptr;
  QLineEdit* m_casEdit = nullptr;
  QLineEdit* m_nameEdit = nullptr;
  QTreeWidget* m_resultsList = nullptr;
};
