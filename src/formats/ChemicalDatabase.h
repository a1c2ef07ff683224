#pragma once
// A chemical properties database, read only: its tables, the fields and record count of one
// table, and the records whose named field equals a value. The value is compared with what is
// stored; it never becomes part of a query text, so a name with quotes is looked up as typed.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct DatabaseTable {
  std::string name;
  bool systemObject = false;
  bool hidden = false;
};

// OLE objects and memos are told apart: the lookups leave them out.
enum class DatabaseFieldType { Numeric, Text, Memo, OleObject, Other };

struct DatabaseField {
  std::string name;
  DatabaseFieldType type = DatabaseFieldType::Other;
};

enum class DatabaseValueType { Null, Float, Double, LongInteger, Text, Other };

// One stored value with its type, so that a caller can write each type its own way.
struct DatabaseValue {
  DatabaseValueType type = DatabaseValueType::Null;
  double number = 0.0;       // Float and Double
  std::int32_t integer = 0;  // LongInteger
  std::string text;          // Text, and Other as the database writes it

  static DatabaseValue Null() { return {}; }
  static DatabaseValue Float(float value) { return {DatabaseValueType::Float, value, 0, {}}; }
  static DatabaseValue Double(double value) { return {DatabaseValueType::Double, value, 0, {}}; }
  static DatabaseValue LongInteger(std::int32_t value) {
    return {DatabaseValueType::LongInteger, 0.0, value, {}};
  }
  static DatabaseValue Text(std::string value) {
    return {DatabaseValueType::Text, 0.0, 0, std::move(value)};
  }
  static DatabaseValue Other(std::string value) {
    return {DatabaseValueType::Other, 0.0, 0, std::move(value)};
  }

  bool IsNumber() const {
    return type == DatabaseValueType::Float || type == DatabaseValueType::Double ||
           type == DatabaseValueType::LongInteger;
  }
};

// The values of one record, one per field of its table in field order.
using DatabaseRecord = std::vector<DatabaseValue>;

// Whether a stored value equals the value looked up, as the database's own equality has it: a
// null equals nothing; text is compared character for character, letters without regard to
// case; a number equals a number of the same value, and a text that is wholly that number.
bool MatchesLookupValue(const DatabaseValue& stored, const DatabaseValue& wanted);

class IChemicalDatabase {
 public:
  virtual ~IChemicalDatabase() = default;

  // Opens the file for reading only, closing what was open before. False, with the reason in
  // words, when the file cannot be read as a database.
  virtual bool Open(const std::string& path, std::string& reason) = 0;
  virtual bool IsOpen() const = 0;
  // Closes the table and the database; nothing happens when none is open.
  virtual void Close() = 0;

  // Every table of the open database, system and hidden ones included, in catalogue order.
  virtual std::vector<DatabaseTable> Tables() const = 0;

  // Makes `table` the table that the calls below read. False, with the reason, when no database
  // is open or it holds no readable table of that name.
  virtual bool OpenTable(const std::string& table, std::string& reason) = 0;
  // The fields of the open table in table order.
  virtual bool ReadFields(std::vector<DatabaseField>& fields, std::string& reason) = 0;
  // The number of records of the open table; 0 when none is open.
  virtual long RecordCount() const = 0;
  // The records of the open table whose field `field` matches `value` (MatchesLookupValue), in
  // table order. False, with the reason, when no table is open, it has no such field or its
  // rows cannot be read.
  virtual bool FindRecords(const std::string& field, const DatabaseValue& value,
                           std::vector<DatabaseRecord>& records, std::string& reason) = 0;
};
