// The Access reader on the files it must refuse; the lookups themselves are tried through the
// same interface on a database in memory, since no Access file can be made here.

#include "formats/MdbChemicalDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

struct RefusedFile {
  const char* what;
  std::string bytes;  // written as the file; "-" for no file, "/" for a folder
  const char* reason;
};

TEST(MdbChemicalDatabase, RefusesWhatIsNoAccessDatabaseWithItsReason) {
  const std::string signature = std::string("\0\1\0\0Standard Jet DB\0", 20);
  const std::vector<RefusedFile> files = {
      {"missing file", "-", "the file cannot be opened"},
      {"folder", "/", "the file cannot be opened"},
      {"text file", "Name\tCAS number\nToluene\t108-88-3\n", "not an Access database"},
      {"empty file", "", "not an Access database"},
      // The engine's name and nothing readable after it: the library cannot find its tables.
      {"signature only", signature + std::string(8192, '\0'), "not an Access database"},
  };
  CTempFolder folder;
  for (const RefusedFile& file : files) {
    std::string path = folder.File(std::string(file.what) + ".mdb");
    if (file.bytes == "/")
      std::filesystem::create_directory(path);
    else if (file.bytes != "-")
      folder.Write(std::string(file.what) + ".mdb", file.bytes);
    CMdbChemicalDatabase database;
    std::string reason;
    EXPECT_FALSE(database.Open(path, reason)) << file.what;
    EXPECT_EQ(reason, file.reason) << file.what;
    EXPECT_FALSE(database.IsOpen()) << file.what;
    EXPECT_TRUE(database.Tables().empty()) << file.what;
  }
}

TEST(MdbChemicalDatabase, ReadsNoTableWithoutAnOpenDatabase) {
  CMdbChemicalDatabase database;
  std::string reason;
  EXPECT_FALSE(database.OpenTable("Chemicals", reason));
  EXPECT_EQ(reason, "no database is open");
  std::vector<DatabaseField> fields;
  EXPECT_FALSE(database.ReadFields(fields, reason));
  EXPECT_EQ(reason, "no table is open");
  std::vector<DatabaseRecord> records;
  EXPECT_FALSE(database.FindRecords("Name", DatabaseValue::Text("Toluene"), records, reason));
  EXPECT_EQ(reason, "no table is open");
  EXPECT_EQ(database.RecordCount(), 0);
  database.Close();
}

}  // namespace
