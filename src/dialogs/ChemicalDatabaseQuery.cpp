/*
 * Searches one table of a chemical database and keeps what it finds as rows of field name and
 * text, as the current ID, name and CAS number and, if m_fieldCopy is set, as numbers in
 * m_results. OpenChemicalDatabase prepares the table and the list of shown fields on which later
 * queries depend. RunQuery searches by ID, name or CAS number and passes each match to ShowRecord.
 * When nothing matches, the user may pick another database, and the same loop searches there.
 */
#include "dialogs/ChemicalDatabaseQuery.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "io/NumberFormat.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kCaption = "QOVA_GUI";
constexpr const char* kDatabaseFailure = "Couldn't open database--Exception: ";
constexpr const char* kTableDefFailure = "Couldn't open tabledef--Exception: ";
constexpr const char* kFieldFailure = "Couldn't get information on field--Exception: ";
constexpr const char* kQueryDefFailure = "Couldn't get information on QueryDef--Exception: ";
constexpr const char* kNoMatch =
    "No matching record was found ! \nDo you want to search in a new database?";
constexpr const char* kQuestionCaption = "QOVA-GUI-Question";
constexpr const char* kFirstCasNumber = "108-88-3";

// The record's fields copied as numbers, by the place each lands in the results.
constexpr std::array<std::size_t, 5> kCopiedFields = {20, 23, 14, 11, 8};

void ReportFailure(const char* what, const std::string& reason) {
  ShowMessage(what + reason, kCaption, MessageButtons::Ok, MessageIcon::Exclamation);
}

std::string TextOf(const DatabaseValue& value) {
  switch (value.type) {
    case DatabaseValueType::Null:
      return {};
    case DatabaseValueType::Float:
    case DatabaseValueType::Double:
      return FormatGeneral(value.number);
    case DatabaseValueType::LongInteger:
      return std::to_string(value.integer);
    case DatabaseValueType::Text:
    case DatabaseValueType::Other:
      break;
  }
  return value.text;
}

// A text gives the number it begins with, as a conversion of the stored value would.
double NumberOf(const DatabaseValue& value) {
  switch (value.type) {
    case DatabaseValueType::Float:
    case DatabaseValueType::Double:
      return value.number;
    case DatabaseValueType::LongInteger:
      return value.integer;
    case DatabaseValueType::Text:
    case DatabaseValueType::Other:
      // strtod gives 0 for a text that does not begin with a number, the same result as for a Null
      // value.
      return std::strtod(value.text.c_str(), nullptr);
    case DatabaseValueType::Null:
      break;
  }
  return 0.0;
}

const DatabaseValue& ValueAt(const DatabaseRecord& record, std::size_t column) {
  // Static because a reference to it is returned and must stay valid after the call. It stands in
  // for columns that a short record does not have.
  static const DatabaseValue kNull;
  return column < record.size() ? record[column] : kNull;
}

struct Lookup {
  std::string field;
  DatabaseValue value;
};

}  // namespace

// Takes ownership. The pointer must not be null, as the methods use it without a test.
CChemicalDatabaseQuery::CChemicalDatabaseQuery(std::unique_ptr<IChemicalDatabase> database)
    : m_database(std::move(database)) {}

bool CChemicalDatabaseQuery::OpenChemicalDatabase(const std::string& path) {
  // Each step needs what the one before opened: a failed step ends the opening.
  if (!OpenDatabase(path)) return false;
  // Cleared so that a database without a visible table does not keep the name found in the
  // previous one.
  m_tableName.clear();
  // The loop does not stop at the first hit, so the last visible table wins: with A and B listed
  // in that order, B is used.
  for (const DatabaseTable& table : m_database->Tables())
    if (!table.systemObject && !table.hidden) m_tableName = table.name;
  if (!OpenTableDef()) return false;
  CollectFields();
  m_casNumber = kFirstCasNumber;
  m_recordId = 1;
  m_recordCount = m_database->RecordCount();
  return true;
}

bool CChemicalDatabaseQuery::OpenDatabase(const std::string& path) {
  CloseDatabase();
  std::string reason;
  if (m_database->Open(path, reason)) return true;
  ReportFailure(kDatabaseFailure, reason);
  return false;
}

void CChemicalDatabaseQuery::CloseDatabase() { m_database->Close(); }

bool CChemicalDatabaseQuery::OpenTableDef() {
  std::string reason;
  if (m_database->OpenTable(m_tableName, reason)) return true;
  ReportFailure(kTableDefFailure, reason);
  return false;
}

// Builds two parallel lists: the names of the shown fields and the record column each one comes
// from. If column 1 of ID, Photo, Name is an OLE object, the names are ID and Name and the columns
// 0 and 2.
void CChemicalDatabaseQuery::CollectFields() {
  m_fieldNames.clear();
  m_fieldColumns.clear();
  std::vector<DatabaseField> fields;
  std::string reason;
  // A failure is reported but does not end the opening; the loop works with whatever fields were
  // delivered.
  if (!m_database->ReadFields(fields, reason)) ReportFailure(kFieldFailure, reason);
  for (std::size_t column = 0; column < fields.size(); ++column) {
    const DatabaseFieldType type = fields[column].type;
    if (type == DatabaseFieldType::OleObject || type == DatabaseFieldType::Memo) continue;
    m_fieldNames.push_back(fields[column].name);
    m_fieldColumns.push_back(column);
  }
  m_fieldCount = static_cast<int>(m_fieldNames.size());
}

void CChemicalDatabaseQuery::RunQuery(bool byId) {
  for (;;) {
    // Emptied before anything can fail, so a failed search leaves no rows of an earlier record.
    m_rows.clear();
    if (!OpenTableDef()) return;
    Lookup lookup;
    if (byId)
      lookup = {"ID", DatabaseValue::LongInteger(m_recordId)};
    else if (m_queryType == 1)
      lookup = {"Name", DatabaseValue::Text(m_chemicalName)};
    else
      lookup = {"CAS number", DatabaseValue::Text(m_casNumber)};
    std::vector<DatabaseRecord> records;
    std::string reason;
    if (!m_database->FindRecords(lookup.field, lookup.value, records, reason)) {
      ReportFailure(kQueryDefFailure, reason);
      return;
    }
    // The rows of several matches follow one another, and the last match sets the current name and
    // CAS number.
    for (const DatabaseRecord& record : records) ShowRecord(record);
    if (!records.empty() || !OpenAnotherDatabase()) return;
    // An ID belongs to the database it was read from, so the search in the new one goes by name or
    // CAS number.
    byId = false;
  }
}

// Relies on the order of the shown fields: the first is the ID, the second the name and the third
// the CAS number. A Null ID leaves m_recordId unchanged.
void CChemicalDatabaseQuery::ShowRecord(const DatabaseRecord& record) {
  for (std::size_t i = 0; i < m_fieldNames.size(); ++i) {
    const DatabaseValue& value = ValueAt(record, m_fieldColumns[i]);
    std::string text = TextOf(value);
    if (i == 0 && value.type != DatabaseValueType::Null)
      m_recordId = static_cast<int>(NumberOf(value));
    else if (i == 1)
      m_chemicalName = text;
    else if (i == 2)
      m_casNumber = text;
    m_rows.push_back({m_fieldNames[i], std::move(text)});
  }
  if (!m_fieldCopy) return;
  // The places count shown fields, not record columns, hence the way through m_fieldColumns. With
  // 12 shown fields only places 11 and 8 exist: m_results[3] and m_results[4] are set and the
  // other three keep their old values.
  for (std::size_t k = 0; k < kCopiedFields.size(); ++k)
    if (kCopiedFields[k] < m_fieldColumns.size())
      m_results[k] = NumberOf(ValueAt(record, m_fieldColumns[kCopiedFields[k]]));
}

bool CChemicalDatabaseQuery::OpenAnotherDatabase() {
  if (ShowMessage(kNoMatch, kQuestionCaption, MessageButtons::YesNo, MessageIcon::Question) !=
      MessageAnswer::Yes)
    return false;
  CloseDatabase();
  FileDialogRequest request;
  request.title = "Open";
  request.filter = "Access Database Files (*.mdb)|*.mdb||";
  request.defaultExtension = "mdb";
  const std::optional<std::string> path = AskOpenFileName(request);
  // Opening presets the CAS number; the search goes on for the number the user asked for.
  const std::string casNumber = m_casNumber;
  // The chemical name needs no such rescue, since opening a database does not touch it.
  if (!path || !OpenChemicalDatabase(*path)) return false;
  m_casNumber = casNumber;
  return true;
}

void CChemicalDatabaseQuery::OnSelchangeQueryType(int index, const std::string& text) {
  m_queryType = index;
  m_queryText = text;
}

void CChemicalDatabaseQuery::OnNextRecord() {
  // Stops at the record count: with 40 records, 39 becomes 40 and 40 stays 40, and the query runs
  // again either way.
  m_recordId = static_cast<int>(std::min<long>(m_recordId + 1L, m_recordCount));
  RunQuery(true);
}

void CChemicalDatabaseQuery::OnPreviousRecord() {
  // The lower bound is 1, so stepping back from ID 1 searches for ID 1 again.
  m_recordId = std::max(m_recordId - 1, 1);
  RunQuery(true);
}
