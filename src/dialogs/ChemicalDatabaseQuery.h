#pragma once
// What the chemical database dialog does: opens an Access database read only and picks its
// table, looks a chemical up by its CAS number, its name or its record id, and keeps the rows
// (field name, value text) of the records found. The database is reached through
// IChemicalDatabase; errors and questions go through the platform's message boxes.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "formats/ChemicalDatabase.h"

// The entries of the query list, by query type.
inline constexpr std::array<const char*, 2> kChemicalQueryEntries = {"CAS Number", "Chemical Name"};

struct ChemicalResultRow {
  std::string field;
  std::string value;
};

class CChemicalDatabaseQuery {
 public:
  explicit CChemicalDatabaseQuery(std::unique_ptr<IChemicalDatabase> database);

  // Opens the file and takes its last table that is neither a system object nor hidden, with
  // its fields that are neither OLE objects nor memos. False, after the message, when the
  // database or its table cannot be opened.
  bool OpenChemicalDatabase(const std::string& path);
  void CloseDatabase();
  // Looks up the record id, or the query type's text, and lists the records found; when none is
  // found, offers to search another database.
  void RunQuery(bool byId);

  void OnSelchangeQueryType(int index, const std::string& text);
  // The edits' texts have been moved in by the caller.
  void OnQuery() { RunQuery(false); }
  void OnNextRecord();
  void OnPreviousRecord();

  const std::string& ChemicalName() const { return m_chemicalName; }
  void SetChemicalName(const std::string& name) { m_chemicalName = name; }
  const std::string& CasNumber() const { return m_casNumber; }
  void SetCasNumber(const std::string& number) { m_casNumber = number; }
  int QueryType() const { return m_queryType; }
  const std::string& QueryText() const { return m_queryText; }
  bool IsCasEditEnabled() const { return m_queryType == 0; }
  bool IsNameEditEnabled() const { return m_queryType != 0; }

  const std::string& TableName() const { return m_tableName; }
  const std::vector<std::string>& FieldNames() const { return m_fieldNames; }
  int FieldCount() const { return m_fieldCount; }
  int RecordId() const { return m_recordId; }
  long RecordCount() const { return m_recordCount; }
  const std::vector<ChemicalResultRow>& Rows() const { return m_rows; }

  // When set, fields 20, 23, 14, 11 and 8 of each record found are kept as numbers.
  bool FieldCopy() const { return m_fieldCopy != 0; }
  void SetFieldCopy(bool copy) { m_fieldCopy = copy ? 1 : 0; }
  const std::array<double, 5>& Results() const { return m_results; }

 private:
  bool OpenDatabase(const std::string& path);
  bool OpenTableDef();
  void CollectFields();
  void ShowRecord(const DatabaseRecord& record);
  // Yes to the question, a file chosen and opened: the lookup can run again on it.
  bool OpenAnotherDatabase();

  std::unique_ptr<IChemicalDatabase> m_database;
  std::string m_chemicalName;
  std::string m_casNumber;
  int m_fieldCopy = 0;
  std::string m_queryText;
  std::string m_tableName;
  std::vector<std::string> m_fieldNames;
  // Where each of those fields stands in a record of the table.
  std::vector<std::size_t> m_fieldColumns;
  int m_fieldCount = 0;
  int m_recordId = 0;
  int m_queryType = 0;
  long m_recordCount = 0;
  std::array<double, 5> m_results{};
  std::vector<ChemicalResultRow> m_rows;
};
