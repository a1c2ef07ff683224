#pragma once
// A chemical database held in memory, for the lookups' tests: database files by path, each with
// its tables, read through the same interface and the same value comparison as an Access file.
// It keeps what it was asked, and can be told to fail where a real database may.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "formats/ChemicalDatabase.h"

struct MemoryTable {
  DatabaseTable table;
  std::vector<DatabaseField> fields;
  std::vector<DatabaseRecord> records;
};

class CMemoryChemicalDatabase : public IChemicalDatabase {
 public:
  using File = std::vector<MemoryTable>;

  // Paths without a file cannot be opened.
  void AddFile(const std::string& path, File tables) { m_files[path] = std::move(tables); }

  std::string openFailure = "the file cannot be opened";
  // Not empty: reading the fields fails with this reason.
  std::string fieldFailure;

  std::vector<std::string> opened;  // every path opened, in order
  int closes = 0;                   // closes of an open database
  std::vector<std::pair<std::string, DatabaseValue>> lookups;

  bool Open(const std::string& path, std::string& reason) override {
    Close();
    const auto file = m_files.find(path);
    if (file == m_files.end()) {
      reason = openFailure;
      return false;
    }
    m_open = &file->second;
    opened.push_back(path);
    return true;
  }
  bool IsOpen() const override { return m_open != nullptr; }
  void Close() override {
    if (m_open) ++closes;
    m_open = nullptr;
    m_table = nullptr;
  }

  std::vector<DatabaseTable> Tables() const override {
    std::vector<DatabaseTable> tables;
    if (m_open)
      for (const MemoryTable& table : *m_open) tables.push_back(table.table);
    return tables;
  }

  bool OpenTable(const std::string& name, std::string& reason) override {
    m_table = nullptr;
    if (!m_open) {
      reason = "no database is open";
      return false;
    }
    for (const MemoryTable& table : *m_open)
      if (table.table.name == name) m_table = &table;
    if (!m_table) reason = "there is no table named \"" + name + "\"";
    return m_table != nullptr;
  }

  bool ReadFields(std::vector<DatabaseField>& fields, std::string& reason) override {
    fields.clear();
    if (!m_table || !fieldFailure.empty()) {
      reason = m_table ? fieldFailure : "no table is open";
      return false;
    }
    fields = m_table->fields;
    return true;
  }

  long RecordCount() const override {
    return m_table ? static_cast<long>(m_table->records.size()) : 0;
  }

  bool FindRecords(const std::string& field, const DatabaseValue& value,
                   std::vector<DatabaseRecord>& records, std::string& reason) override {
    records.clear();
    lookups.emplace_back(field, value);
    if (!m_table) {
      reason = "no table is open";
      return false;
    }
    const auto& fields = m_table->fields;
    const auto key = std::find_if(fields.begin(), fields.end(),
                                  [&](const DatabaseField& f) { return f.name == field; });
    if (key == fields.end()) {
      reason = "the table has no field named \"" + field + "\"";
      return false;
    }
    const auto column = static_cast<std::size_t>(key - fields.begin());
    for (const DatabaseRecord& record : m_table->records)
      if (column < record.size() && MatchesLookupValue(record[column], value))
        records.push_back(record);
    return true;
  }

 private:
  std::map<std::string, File> m_files;
  const File* m_open = nullptr;
  const MemoryTable* m_table = nullptr;
};
