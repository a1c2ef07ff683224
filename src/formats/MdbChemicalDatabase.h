#pragma once
// The chemical database read from an Access ".mdb" file with mdbtools' library, read only.

#include <memory>
#include <string>
#include <vector>

#include "formats/ChemicalDatabase.h"

class CMdbChemicalDatabase : public IChemicalDatabase {
 public:
  CMdbChemicalDatabase();
  ~CMdbChemicalDatabase() override;
  CMdbChemicalDatabase(const CMdbChemicalDatabase&) = delete;
  CMdbChemicalDatabase& operator=(const CMdbChemicalDatabase&) = delete;

  bool Open(const std::string& path, std::string& reason) override;
  bool IsOpen() const override;
  void Close() override;
  std::vector<DatabaseTable> Tables() const override;
  bool OpenTable(const std::string& table, std::string& reason) override;
  bool ReadFields(std::vector<DatabaseField>& fields, std::string& reason) override;
  long RecordCount() const override;
  bool FindRecords(const std::string& field, const DatabaseValue& value,
                   std::vector<DatabaseRecord>& records, std::string& reason) override;

 private:
  // The library's handles, kept out of this header with the glib types they bring.
  struct Handles;
  void CloseTable();

  std::unique_ptr<Handles> m_handles;
  std::vector<DatabaseTable> m_tables;
};
