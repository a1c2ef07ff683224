/*
 * Runs a table of stored and wanted database values through the equality used for lookups. A row
 * holds both values, the expected answer and a label printed on a mismatch, so a new rule needs
 * just one more row. The rows pin a comparison that ignores letter case, takes quotes and
 * wildcards as plain characters, and compares numbers across their storage types and with text
 * that holds a number.
 */
#include "formats/ChemicalDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = DatabaseValue;

// The two values are not interchangeable: stored is passed first and wanted second, which is why
// null is tried on both sides.
struct MatchCase {
  const char* what;
  DatabaseValue stored;
  DatabaseValue wanted;
  bool matches;
};

TEST(ChemicalDatabaseLookup, ComparesTheStoredValueWithTheValueAsGiven) {
  const std::vector<MatchCase> cases = {
      {"same text", V::Text("108-88-3"), V::Text("108-88-3"), true},
      {"letters in another case", V::Text("Toluene"), V::Text("TOLUENE"), true},
      {"quotes taken as characters", V::Text("O'Brien's \"acid\""), V::Text("O'Brien's \"acid\""),
       true},
      {"a quote more", V::Text("O'Brien's acid"), V::Text("O''Brien's acid"), false},
      {"query text is no pattern", V::Text("Toluene"), V::Text("x' OR '1'='1"), false},
      {"wildcards are characters", V::Text("Toluene"), V::Text("Tol%"), false},
      {"a prefix is not equal", V::Text("108-88-3"), V::Text("108-88"), false},
      {"a blank more", V::Text("Toluene"), V::Text("Toluene "), false},
      {"a null equals nothing", V::Null(), V::Text(""), false},
      {"nothing equals a null", V::Text(""), V::Null(), false},
      {"long and the same long", V::LongInteger(7), V::LongInteger(7), true},
      {"long and another long", V::LongInteger(7), V::LongInteger(8), false},
      {"double and the same long", V::Double(7.0), V::LongInteger(7), true},
      {"float and its double", V::Float(0.5f), V::Double(0.5), true},
      {"long and the text of it", V::LongInteger(12), V::Text(" 12 "), true},
      {"long and a text that begins with it", V::LongInteger(12), V::Text("12a"), false},
      {"other kept as text", V::Other("03/15/99"), V::Text("03/15/99"), true},
      {"other holding a number", V::Other("3"), V::LongInteger(3), true},
  };
  // EXPECT rather than ASSERT lets the rows after a mismatch still run.
  for (const MatchCase& c : cases)
    EXPECT_EQ(MatchesLookupValue(c.stored, c.wanted), c.matches) << c.what;
}

}  // namespace
