#include "dialogs/ChemicalDatabaseQuery.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ChemicalTables.h"
#include "MemoryChemicalDatabase.h"
#include "MessageExpectations.h"
#include "TestPlatform.h"

namespace {

const std::string kFirstFile = "/data/chemicals.mdb";
const std::string kOtherFile = "/data/more chemicals.mdb";
const std::string kNoMatch =
    "No matching record was found ! \nDo you want to search in a new database?";

class ChemicalDatabaseQueryTest : public ::testing::Test {
 protected:
  ChemicalDatabaseQueryTest() {
    auto owned = std::make_unique<CMemoryChemicalDatabase>();
    database = owned.get();
    database->AddFile(kFirstFile, ChemicalsFile());
    query = std::make_unique<CChemicalDatabaseQuery>(std::move(owned));
  }

  void Open() { ASSERT_TRUE(query->OpenChemicalDatabase(kFirstFile)); }

  std::vector<std::string> RowFields() const {
    std::vector<std::string> fields;
    for (const ChemicalResultRow& row : query->Rows()) fields.push_back(row.field);
    return fields;
  }
  std::vector<std::string> RowValues() const {
    std::vector<std::string> values;
    for (const ChemicalResultRow& row : query->Rows()) values.push_back(row.value);
    return values;
  }

  CTestPlatform platform;
  CMemoryChemicalDatabase* database = nullptr;
  std::unique_ptr<CChemicalDatabaseQuery> query;
};

const std::vector<std::string> kFieldNames(std::begin(kChemicalFieldNames),
                                           std::end(kChemicalFieldNames));

TEST_F(ChemicalDatabaseQueryTest, OpeningTakesTheLastVisibleTableWithoutItsPictureAndMemo) {
  Open();
  EXPECT_EQ(query->TableName(), "Chemicals");
  EXPECT_EQ(query->FieldNames(), kFieldNames);
  EXPECT_EQ(query->FieldCount(), 7);
  EXPECT_EQ(query->CasNumber(), "108-88-3");
  EXPECT_EQ(query->RecordId(), 1);
  EXPECT_EQ(query->RecordCount(), 3);
  EXPECT_TRUE(query->Rows().empty());
  EXPECT_TRUE(platform.Messages().empty());
}

// Each lookup lists the record's fields with each type written its own way, and takes the
// record's id, name and CAS number.
struct LookupCase {
  const char* name;
  int queryType;
  std::string casNumber;
  std::string chemicalName;
  int recordId;  // 0: by the query type, otherwise by this id
  std::vector<std::string> values;
};

void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class ChemicalLookupTest : public ChemicalDatabaseQueryTest,
                           public ::testing::WithParamInterface<LookupCase> {};

TEST_P(ChemicalLookupTest, FillsTheRowsAndTakesIdNameAndCasNumber) {
  const LookupCase& c = GetParam();
  Open();
  query->OnSelchangeQueryType(c.queryType, kChemicalQueryEntries[c.queryType]);
  query->SetCasNumber(c.casNumber);
  query->SetChemicalName(c.chemicalName);
  if (c.recordId > 0) {
    for (int press = 0; press < 5 && query->RecordId() < c.recordId; ++press) query->OnNextRecord();
  } else {
    query->OnQuery();
  }
  EXPECT_EQ(RowFields(), kFieldNames);
  EXPECT_EQ(RowValues(), c.values);
  EXPECT_EQ(query->RecordId(), std::stoi(c.values[0]));
  EXPECT_EQ(query->ChemicalName(), c.values[1]);
  EXPECT_EQ(query->CasNumber(), c.values[2]);
  EXPECT_TRUE(platform.Messages().empty());
}

const std::vector<std::string> kToluene = {"1",    "Toluene",  "108-88-3",         "92.14",
                                           "2.73", "handbook", "03/15/99 00:00:00"};
const std::vector<std::string> kBenzene = {"2", "Benzene", "71-43-2", "78.1118", "2.13", "", ""};
const std::vector<std::string> kAcid = {
    "3", "O'Brien's \"acid\"", "999-99-9", "1.5e-07", "-0.5", "lab", ""};

INSTANTIATE_TEST_SUITE_P(
    Lookups, ChemicalLookupTest,
    ::testing::Values(LookupCase{"ByCasNumber", 0, "71-43-2", "Toluene", 0, kBenzene},
                      LookupCase{"ByName", 1, "108-88-3", "benzene", 0, kBenzene},
                      // Quotes are part of the name, never of a query.
                      LookupCase{"ByNameWithQuotes", 1, "", "O'Brien's \"acid\"", 0, kAcid},
                      LookupCase{"ById", 0, "", "", 3, kAcid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChemicalDatabaseQueryTest, PassesTheTypedTextAsTheValueLookedUp) {
  Open();
  query->OnSelchangeQueryType(1, "Chemical Name");
  const std::string injected = "x' OR '1'='1";
  query->SetChemicalName(injected);
  platform.QueueAnswer(MessageAnswer::No);
  query->OnQuery();
  ASSERT_EQ(database->lookups.size(), 1u);
  EXPECT_EQ(database->lookups[0].first, "Name");
  EXPECT_EQ(database->lookups[0].second.type, DatabaseValueType::Text);
  EXPECT_EQ(database->lookups[0].second.text, injected);
  EXPECT_TRUE(query->Rows().empty());
}

TEST_F(ChemicalDatabaseQueryTest, ArrowsStopAtTheFirstAndTheLastRecord) {
  Open();
  query->OnPreviousRecord();
  EXPECT_EQ(query->RecordId(), 1);
  EXPECT_EQ(query->ChemicalName(), "Toluene");
  for (int press = 0; press < 4; ++press) query->OnNextRecord();
  EXPECT_EQ(query->RecordId(), 3);
  EXPECT_EQ(query->ChemicalName(), "O'Brien's \"acid\"");
  query->OnPreviousRecord();
  EXPECT_EQ(query->RecordId(), 2);
  EXPECT_EQ(RowValues(), kBenzene);
  // Every press looked its record up by id.
  for (const auto& [field, value] : database->lookups) {
    EXPECT_EQ(field, "ID");
    EXPECT_EQ(value.type, DatabaseValueType::LongInteger);
  }
  EXPECT_EQ(database->lookups.size(), 6u);
}

TEST_F(ChemicalDatabaseQueryTest, NoMatchAsksAndNoLeavesTheDatabaseOpen) {
  Open();
  query->SetCasNumber("50-00-0");
  platform.QueueAnswer(MessageAnswer::No);
  query->OnQuery();
  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(platform, 0, kNoMatch, "QOVA-GUI-Question", MessageButtons::YesNo,
                MessageIcon::Question);
  EXPECT_TRUE(platform.FileDialogs().empty());
  EXPECT_EQ(database->closes, 0);
  EXPECT_TRUE(database->IsOpen());
  EXPECT_TRUE(query->Rows().empty());
  EXPECT_EQ(query->CasNumber(), "50-00-0");
}

TEST_F(ChemicalDatabaseQueryTest, YesOpensTheChosenDatabaseAndLooksTheSameNumberUpThere) {
  MemoryTable more = ChemicalsTable("Solvents");
  more.records[0][2] = DatabaseValue::Text("50-00-0");
  more.records[0][1] = DatabaseValue::Text("Formaldehyde");
  database->AddFile(kOtherFile, {more});
  Open();
  query->SetCasNumber("50-00-0");
  platform.QueueAnswer(MessageAnswer::Yes);
  platform.QueueFileName(kOtherFile);
  query->OnQuery();

  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  const FileDialogRecord& dialog = platform.FileDialogs()[0];
  EXPECT_FALSE(dialog.save);
  EXPECT_EQ(dialog.request.title, "Open");
  EXPECT_EQ(dialog.request.filter, "Access Database Files (*.mdb)|*.mdb||");
  EXPECT_EQ(dialog.request.defaultExtension, "mdb");
  EXPECT_EQ(database->closes, 1);
  EXPECT_EQ(database->opened, (std::vector<std::string>{kFirstFile, kOtherFile}));
  EXPECT_EQ(query->TableName(), "Solvents");
  // Opening presets "108-88-3"; the search is still for the number asked for.
  ASSERT_EQ(database->lookups.size(), 2u);
  EXPECT_EQ(database->lookups[1].second.text, "50-00-0");
  EXPECT_EQ(query->ChemicalName(), "Formaldehyde");
  EXPECT_EQ(query->CasNumber(), "50-00-0");
  EXPECT_EQ(platform.Messages().size(), 1u);
}

TEST_F(ChemicalDatabaseQueryTest, YesThenNoFileLeavesTheDatabaseClosed) {
  Open();
  query->SetCasNumber("50-00-0");
  platform.QueueAnswer(MessageAnswer::Yes);
  platform.QueueFileName(std::nullopt);
  query->OnQuery();
  EXPECT_FALSE(database->IsOpen());
  EXPECT_EQ(database->opened.size(), 1u);
  EXPECT_EQ(platform.Messages().size(), 1u);
  // A later query names what is missing instead of reading a database that is gone.
  platform.ExpectNotice();
  query->OnQuery();
  ExpectMessage(platform, 1, "Couldn't open tabledef--Exception: no database is open", "QOVA_GUI");
}

// What fails on the way is shown with the step's text and the database's reason; an open that
// fails ends the opening.
TEST_F(ChemicalDatabaseQueryTest, FailuresShowTheStepAndTheReason) {
  database->openFailure = "not an Access database";
  for (int notice = 0; notice < 4; ++notice) platform.ExpectNotice();
  EXPECT_FALSE(query->OpenChemicalDatabase("/data/notes.txt"));
  ExpectMessage(platform, 0, "Couldn't open database--Exception: not an Access database",
                "QOVA_GUI");
  EXPECT_EQ(query->RecordId(), 0);
  EXPECT_EQ(query->CasNumber(), "");

  MemoryTable system;
  system.table = {"MSysObjects", true, false};
  database->AddFile("/data/empty.mdb", {system});
  EXPECT_FALSE(query->OpenChemicalDatabase("/data/empty.mdb"));
  ExpectMessage(platform, 1, "Couldn't open tabledef--Exception: there is no table named \"\"",
                "QOVA_GUI");

  database->fieldFailure = "field 4 cannot be read";
  EXPECT_TRUE(query->OpenChemicalDatabase(kFirstFile));
  ExpectMessage(platform, 2, "Couldn't get information on field--Exception: field 4 cannot be read",
                "QOVA_GUI");
  EXPECT_EQ(query->FieldCount(), 0);
  EXPECT_EQ(query->RecordCount(), 3);

  MemoryTable nameless = ChemicalsTable();
  nameless.fields[2].name = "CAS";
  database->fieldFailure.clear();
  database->AddFile("/data/nameless.mdb", {nameless});
  ASSERT_TRUE(query->OpenChemicalDatabase("/data/nameless.mdb"));
  query->OnQuery();
  ExpectMessage(platform, 3,
                "Couldn't get information on QueryDef--Exception: the table has no field named "
                "\"CAS number\"",
                "QOVA_GUI");
  EXPECT_EQ(platform.Messages().size(), 4u);
}

TEST_F(ChemicalDatabaseQueryTest, FieldCopyKeepsFiveFieldsOfTheRecordFoundAsNumbers) {
  MemoryTable wide;
  wide.table = {"Properties", false, false};
  wide.fields = {{"ID", DatabaseFieldType::Numeric},
                 {"Name", DatabaseFieldType::Text},
                 {"CAS number", DatabaseFieldType::Text},
                 {"Picture", DatabaseFieldType::OleObject}};
  DatabaseRecord record = {DatabaseValue::LongInteger(1), DatabaseValue::Text("Phenol"),
                           DatabaseValue::Text("108-95-2"), DatabaseValue::Other("")};
  // Collected field k (the picture left out) holds k + 0.5; field 11 is text, field 8 a long.
  for (int k = 3; k < 24; ++k) {
    wide.fields.push_back({"F" + std::to_string(k), DatabaseFieldType::Numeric});
    record.push_back(DatabaseValue::Double(k + 0.5));
  }
  record[12] = DatabaseValue::Text("11.25 mg/l");
  record[9] = DatabaseValue::LongInteger(8);
  wide.records = {record};
  database->AddFile("/data/wide.mdb", {wide});
  ASSERT_TRUE(query->OpenChemicalDatabase("/data/wide.mdb"));

  query->SetCasNumber("108-95-2");
  query->OnQuery();
  EXPECT_EQ(query->Results(), (std::array<double, 5>{}));

  query->SetFieldCopy(true);
  query->OnQuery();
  EXPECT_EQ(query->Results(), (std::array<double, 5>{20.5, 23.5, 14.5, 11.25, 8.0}));
}

TEST_F(ChemicalDatabaseQueryTest, QueryTypeChoosesTheEditAndTheLookup) {
  Open();
  query->OnSelchangeQueryType(1, "Chemical Name");
  EXPECT_EQ(query->QueryText(), "Chemical Name");
  EXPECT_TRUE(query->IsNameEditEnabled());
  EXPECT_FALSE(query->IsCasEditEnabled());
  query->OnSelchangeQueryType(0, "CAS Number");
  EXPECT_TRUE(query->IsCasEditEnabled());
  EXPECT_FALSE(query->IsNameEditEnabled());
  query->OnQuery();
  EXPECT_EQ(database->lookups.back().first, "CAS number");
}

}  // namespace
