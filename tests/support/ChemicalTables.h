#pragma once
// A small chemical database for the lookups' tests: a visible table of units first, then a
// system table, the chemicals, a hidden table and another system table; the chemicals carry an
// OLE picture and a memo among their numeric and text fields, and one null value.

#include <string>

#include "MemoryChemicalDatabase.h"

inline MemoryTable ChemicalsTable(const std::string& name = "Chemicals") {
  using T = DatabaseFieldType;
  using V = DatabaseValue;
  MemoryTable table;
  table.table = {name, false, false};
  table.fields = {{"ID", T::Numeric},
                  {"Name", T::Text},
                  {"CAS number", T::Text},
                  {"Structure", T::OleObject},
                  {"Molecular Weight", T::Numeric},
                  {"Remarks", T::Memo},
                  {"Log Kow", T::Numeric},
                  {"Source", T::Text},
                  {"Updated", T::Other}};
  table.records = {
      {V::LongInteger(1), V::Text("Toluene"), V::Text("108-88-3"), V::Other(""), V::Double(92.14),
       V::Text("aromatic"), V::Float(2.73f), V::Text("handbook"), V::Other("03/15/99 00:00:00")},
      {V::LongInteger(2), V::Text("Benzene"), V::Text("71-43-2"), V::Other(""), V::Double(78.11184),
       V::Text(""), V::Float(2.13f), V::Null(), V::Other("")},
      {V::LongInteger(3), V::Text("O'Brien's \"acid\""), V::Text("999-99-9"), V::Other(""),
       V::Double(1.5e-7), V::Text(""), V::Float(-0.5f), V::Text("lab"), V::Other("")},
  };
  return table;
}

inline CMemoryChemicalDatabase::File ChemicalsFile() {
  MemoryTable units;
  units.table = {"Units", false, false};
  units.fields = {{"Unit", DatabaseFieldType::Text}};
  MemoryTable objects;
  objects.table = {"MSysObjects", true, false};
  MemoryTable hidden;
  hidden.table = {"Scratch", false, true};
  MemoryTable aces;
  aces.table = {"MSysACEs", true, false};
  return {units, objects, ChemicalsTable(), hidden, aces};
}

// The rows a record of the chemicals table gives: its fields but the picture and the memo.
inline const char* const kChemicalFieldNames[] = {
    "ID", "Name", "CAS number", "Molecular Weight", "Log Kow", "Source", "Updated"};
