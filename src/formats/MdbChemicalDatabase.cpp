/*
 * Looks up records in an Access database through mdbtools. Open checks the file and copies its
 * list of tables, OpenTable loads one table's definition, and ReadFields, RecordCount and
 * FindRecords then work on that table. The database handle and the table definition are shared by
 * these methods; opening another table or database releases the earlier one first. Failures come
 * back as false with a reason, which is left untouched on success.
 */
#include "formats/MdbChemicalDatabase.h"

// glib first: mdbtools' header includes it inside its extern "C" block, where glib's C++ parts
// cannot stand.
#include <glib.h>
#include <mdbtools.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kCannotOpen = "the file cannot be opened";
constexpr const char* kNotAccess = "not an Access database";
// The catalogue's flag of an object kept out of the user's list of tables.
constexpr int kHiddenObjectFlag = 0x8;

// Every Access file names its engine at byte 4. The library takes many other files (an empty
// one among them) for a database and only fails later, so the name is checked first.
bool HasAccessSignature(std::ifstream& in) {
  // 19 bytes are the 4 before the name plus its 15 characters; a shorter file fails the read and
  // is turned down here.
  std::array<char, 19> head{};
  if (!in.read(head.data(), head.size())) return false;
  const std::string_view name(head.data() + 4, 15);
  return name == "Standard Jet DB" || name == "Standard ACE DB";
}

// Groups the library's column types for the field list. Yes/no and date columns, having no case of
// their own, come out as Other.
DatabaseFieldType FieldTypeOf(int columnType) {
  switch (columnType) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
      return DatabaseFieldType::Numeric;
    case MDB_TEXT:
      return DatabaseFieldType::Text;
    case MDB_MEMO:
      return DatabaseFieldType::Memo;
    case MDB_OLE:
      return DatabaseFieldType::OleObject;
    default:
      return DatabaseFieldType::Other;
  }
}

MdbColumn* ColumnOf(MdbTableDef* table, unsigned int index) {
  return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, index));
}

// Text buffers bound to every column but the OLE objects (whose contents are never read) for
// one scan of the table; the columns forget them when the scan ends.
class CBoundColumns {
 public:
  // The library writes each fetched row's text through these pointers, so this object must live as
  // long as the scan, and the table longer than this object. The outer vector gets its full size
  // at once and the buffers are not resized after binding, which keeps the pointers valid.
  CBoundColumns(MdbHandle* mdb, MdbTableDef* table) : m_table(table), m_texts(table->num_cols) {
    for (unsigned int i = 0; i < table->num_cols; ++i) {
      MdbColumn* column = ColumnOf(table, i);
      if (column->col_type == MDB_OLE) continue;
      m_texts[i].assign(mdb->bind_size + 1, '\0');
      column->bind_ptr = m_texts[i].data();
    }
  }
  ~CBoundColumns() {
    for (unsigned int i = 0; i < m_table->num_cols; ++i) {
      ColumnOf(m_table, i)->bind_ptr = nullptr;
      ColumnOf(m_table, i)->len_ptr = nullptr;
    }
  }
  CBoundColumns(const CBoundColumns&) = delete;
  CBoundColumns& operator=(const CBoundColumns&) = delete;

  // Gives a copy of the current row's text up to its first zero character; an unbound OLE column
  // gives an empty string.
  std::string Text(unsigned int index) const {
    return m_texts[index].empty() ? std::string() : std::string(m_texts[index].data());
  }

 private:
  MdbTableDef* m_table;
  std::vector<std::vector<char>> m_texts;
};

// Numbers are taken from the row's bytes, not from the library's text, which rounds them.
bool RowHolds(const MdbHandle* mdb, const MdbColumn* column, int size) {
  // The value must be long enough and lie wholly inside the page buffer. In a buffer of 4096
  // bytes, an 8-byte double starting at 4090 would end at 4098 and is rejected.
  return column->cur_value_len >= size && column->cur_value_start >= 0 &&
         static_cast<std::size_t>(column->cur_value_start) + size <= sizeof(mdb->pg_buf);
}

DatabaseValue ValueOf(MdbHandle* mdb, const MdbColumn* column, const std::string& text) {
  // A yes/no field keeps its value where other fields keep their null mark.
  if (column->col_type == MDB_BOOL) return DatabaseValue::Other(text);
  // Tested before the type, so a text of length zero also counts as null.
  if (column->cur_value_len == 0) return DatabaseValue::Null();
  switch (column->col_type) {
    case MDB_FLOAT:
      if (RowHolds(mdb, column, 4))
        return DatabaseValue::Float(mdb_get_single(mdb->pg_buf, column->cur_value_start));
      break;
    case MDB_DOUBLE:
      if (RowHolds(mdb, column, 8))
        return DatabaseValue::Double(mdb_get_double(mdb->pg_buf, column->cur_value_start));
      break;
    case MDB_LONGINT:
      if (RowHolds(mdb, column, 4))
        return DatabaseValue::LongInteger(
            static_cast<std::int32_t>(mdb_get_int32(mdb->pg_buf, column->cur_value_start)));
      break;
    case MDB_TEXT:
    case MDB_MEMO:
      return DatabaseValue::Text(text);
    case MDB_OLE:
      return DatabaseValue::Other({});
    // Byte, integer, money and numeric columns end here too: FieldTypeOf calls them Numeric, but
    // their values travel as the library's text.
    default:
      return DatabaseValue::Other(text);
  }
  // Reached when a number's bytes do not fit the row: it is reported as null rather than read from
  // beyond the buffer.
  return DatabaseValue::Null();
}

}  // namespace

struct CMdbChemicalDatabase::Handles {
  MdbHandle* mdb = nullptr;
  MdbTableDef* table = nullptr;
};

CMdbChemicalDatabase::CMdbChemicalDatabase() : m_handles(std::make_unique<Handles>()) {}

CMdbChemicalDatabase::~CMdbChemicalDatabase() { Close(); }

bool CMdbChemicalDatabase::Open(const std::string& path, std::string& reason) {
  Close();
  std::error_code error;
  std::ifstream in;
  // A directory or a missing path leaves the stream closed, and the error argument keeps the test
  // from throwing.
  if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    reason = kCannotOpen;
    return false;
  }
  if (!HasAccessSignature(in)) {
    reason = kNotAccess;
    return false;
  }
  MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
  GPtrArray* catalog = mdb ? mdb_read_catalog(mdb, MDB_TABLE) : nullptr;
  if (!catalog) {
    // The handle is not yet stored in m_handles, so Close would not reach it and it must be
    // released here.
    if (mdb) mdb_close(mdb);
    reason = kNotAccess;
    return false;
  }
  m_handles->mdb = mdb;
  for (unsigned int i = 0; i < catalog->len; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
    if (entry->object_type != MDB_TABLE) continue;
    // System and hidden tables are listed as well, marked by the two flags, so that the caller can
    // choose.
    m_tables.push_back({entry->object_name, mdb_is_system_table(entry) != 0,
                        (entry->flags & kHiddenObjectFlag) != 0});
  }
  return true;
}

bool CMdbChemicalDatabase::IsOpen() const { return m_handles->mdb != nullptr; }

void CMdbChemicalDatabase::CloseTable() {
  if (m_handles->table) mdb_free_tabledef(m_handles->table);
  m_handles->table = nullptr;
}

// The table definition refers to the database handle and therefore goes first. Both pointers end
// up null, so a repeated call does nothing, and both Open and the destructor can call it in any
// state.
void CMdbChemicalDatabase::Close() {
  CloseTable();
  if (m_handles->mdb) mdb_close(m_handles->mdb);
  m_handles->mdb = nullptr;
  m_tables.clear();
}

std::vector<DatabaseTable> CMdbChemicalDatabase::Tables() const { return m_tables; }

bool CMdbChemicalDatabase::OpenTable(const std::string& table, std::string& reason) {
  // The previous table is given up before the search, so a failed call leaves no table open.
  CloseTable();
  MdbHandle* mdb = m_handles->mdb;
  if (!mdb) {
    reason = "no database is open";
    return false;
  }
  MdbCatalogEntry* found = nullptr;
  for (unsigned int i = 0; mdb->catalog && i < mdb->catalog->len && !found; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    // Access names tables without regard to case.
    if (entry->object_type == MDB_TABLE &&
        g_ascii_strcasecmp(entry->object_name, table.c_str()) == 0)
      found = entry;
  }
  if (!found) {
    reason = "there is no table named \"" + table + "\"";
    return false;
  }
  MdbTableDef* definition = mdb_read_table(found);
  if (!definition || !mdb_read_columns(definition)) {
    // A definition whose columns cannot be read is freed at once; from the assignment below on,
    // CloseTable is responsible for it.
    if (definition) mdb_free_tabledef(definition);
    reason = "the table \"" + table + "\" cannot be read";
    return false;
  }
  m_handles->table = definition;
  return true;
}

bool CMdbChemicalDatabase::ReadFields(std::vector<DatabaseField>& fields, std::string& reason) {
  fields.clear();
  MdbTableDef* table = m_handles->table;
  if (!table) {
    reason = "no table is open";
    return false;
  }
  // Fields keep the table's column order, the same order FindRecords uses for values, so position
  // i means the same column in both.
  for (unsigned int i = 0; i < table->num_cols; ++i) {
    const MdbColumn* column = ColumnOf(table, i);
    fields.push_back({column->name, FieldTypeOf(column->col_type)});
  }
  return true;
}

// Taken from the table definition without a scan; 0 can mean an empty table or that none is open.
long CMdbChemicalDatabase::RecordCount() const {
  return m_handles->table ? static_cast<long>(m_handles->table->num_rows) : 0;
}

// Scans the whole table and collects the rows whose key field matches. Finding none is still a
// success, with records empty.
bool CMdbChemicalDatabase::FindRecords(const std::string& field, const DatabaseValue& value,
                                       std::vector<DatabaseRecord>& records, std::string& reason) {
  records.clear();
  MdbHandle* mdb = m_handles->mdb;
  MdbTableDef* table = m_handles->table;
  if (!table) {
    reason = "no table is open";
    return false;
  }
  // The column count serves as the mark for not found: with 5 columns the valid indexes are 0 to
  // 4, and a key still at 5 means no name matched.
  unsigned int key = table->num_cols;
  for (unsigned int i = 0; i < table->num_cols && key == table->num_cols; ++i)
    if (g_ascii_strcasecmp(ColumnOf(table, i)->name, field.c_str()) == 0) key = i;
  if (key == table->num_cols) {
    reason = "the table has no field named \"" + field + "\"";
    return false;
  }

  // Must be bound before the first fetch. Its destructor unbinds the columns when the function
  // returns.
  const CBoundColumns bound(mdb, table);
  // A previous search leaves the table at its end; without the rewind a second one would find
  // nothing.
  mdb_rewind_table(table);
  while (mdb_fetch_row(table)) {
    // The key is tested alone first, so the other columns are converted just for matching rows.
    if (!MatchesLookupValue(ValueOf(mdb, ColumnOf(table, key), bound.Text(key)), value)) continue;
    DatabaseRecord record;
    for (unsigned int i = 0; i < table->num_cols; ++i)
      record.push_back(ValueOf(mdb, ColumnOf(table, i), bound.Text(i)));
    records.push_back(std::move(record));
  }
  return true;
}
