// The 3D parameter file and the wind file with its refusals and its unsteady series.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParameterSetFixture.h"

namespace {

class WindAndThreeDParameterFiles : public ParameterSetTest {};

using Values = CVariable::Values;

// Compared in full with the message shown, so a change to its wording or line breaks fails the
// test.
const std::string kNoWindMessage =
    "The Wind type is not compatiable with the turbulence option!\nYou turned on turbulence "
    "option for wind-driven flow but you selected No Wind!\n\nThe Wind parameters won't be "
    "saved!";
const std::string kWindMessage =
    "The Wind type is not compatiable with the turbulence option!\nYou turned off turbulence "
    "option for wind-driven flow but you specified Wind flow!\n\nThe Wind parameters won't be "
    "saved!";

// The id argument is the number of series held before this one is added, so the order of the calls
// fixes the ids. The values go in by a second call that finds the series by name.
void AddSeries(CDataSet& curves, const char* name, const Values& values) {
  curves.AddSeriesVariable(name, curves.GetVariableCount(), static_cast<int>(values.size()));
  curves.GetVariable(name)->SetValues(values.data(), static_cast<int>(values.size()));
}

TEST_F(WindAndThreeDParameterFiles, WindTypeThatContradictsTheTurbulenceOptionIsRefused) {
  // The message member is a reference. It stays valid because each row binds it to one of the
  // constants above, not to a temporary.
  struct Case {
    int windType, turbulenceOption;
    const std::string& message;
  };
  for (const Case& c :
       {Case{0, 3, kNoWindMessage}, Case{1, 2, kWindMessage}, Case{2, 5, kWindMessage}}) {
    SCOPED_TRACE(c.windType);
    // Made anew for each row, so the count of one message below isn't carried over from the row
    // before.
    CTestPlatform messages;
    messages.ExpectNotice();
    // Old content is planted first: finding it unchanged afterwards shows that the refusal comes
    // before the file is opened for writing.
    Write(".wind", "old");
    set.windType = c.windType;
    set.turbulenceOption = c.turbulenceOption;
    EXPECT_EQ(set.WriteWindParameters(), 0);
    EXPECT_EQ(Read(".wind"), "old");
    ASSERT_EQ(messages.Messages().size(), 1u);
    const MessageRecord& shown = messages.Messages()[0];
    EXPECT_EQ(shown.text, c.message);
    EXPECT_EQ(shown.caption, "QOVA_GUI-Wind Error");
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
  }
}

// Writing and reading are checked on different values, so a reader that did nothing would fail.
// The text read has bare newlines and a space between the velocities, where the writer puts CRLF
// and a tab.
TEST_F(WindAndThreeDParameterFiles, SteadyWindFile) {
  set.windType = 1;
  set.turbulenceOption = 3;
  ASSERT_EQ(set.WriteWindParameters(), 1);
  EXPECT_EQ(Read(".wind"), "1\r\n0.001\r\n1.2\r\n0\r\n0\t0\r\n0\r\n");

  Write(".wind", "1\n0.002\n1.3\n0.1\n4 -5\n0.2\n");
  set.ReadWindParameters();
  EXPECT_EQ(set.windDragCoefficient, 0.002);
  EXPECT_EQ(set.airVelocityU, 4);
  EXPECT_EQ(set.airVelocityV, -5);
  EXPECT_EQ(set.windEddyViscosityParameter, 0.2);
}

// The write is tried three times: with a series missing, with one too short, and with all three
// complete. Just the last may touch the file.
TEST_F(WindAndThreeDParameterFiles, UnsteadyWindFileAndItsSeries) {
  set.windType = 2;
  set.turbulenceOption = 3;
  set.windTimeOrdinates = 3;
  AddSeries(*set.windCurves, "WINDTIME", {0, 3600, 7200});
  AddSeries(*set.windCurves, "WIND_U", {1, 2, 3});
  Write(".wind", "old");
  EXPECT_EQ(set.WriteWindParameters(), 0);  // WIND_V is missing: the old file stays whole
  EXPECT_EQ(Read(".wind"), "old");
  AddSeries(*set.windCurves, "WIND_V", {4, 5});
  EXPECT_EQ(set.WriteWindParameters(), 0);  // too short for three ordinates
  // The temporary vector lives until the end of the full statement, so the pointer from data() is
  // valid during the call.
  set.windCurves->GetVariable("WIND_V")->SetValues(Values{4, 5, 6}.data(), 3);
  ASSERT_EQ(set.WriteWindParameters(), 1);
  EXPECT_EQ(Read(".wind"),
            "2\r\n0.001\r\n1.2\r\n0\r\n0\r\n3\r\n0\t1\t4\r\n3600\t2\t5\r\n7200\t3\t6\r\n");

  CModelParameterSet read;
  Point(read);
  // A one-value WIND_U is held before the read. Three series afterwards, with the values of the
  // file, show that it was replaced and not kept beside the new one.
  AddSeries(*read.windCurves, "WIND_U", {9});
  read.ReadWindParameters();
  EXPECT_EQ(read.windTimeOrdinates, 3);
  ASSERT_EQ(read.windCurves->GetVariableCount(), 3);
  EXPECT_EQ(read.windCurves->GetVariable("WINDTIME")->GetValues(), (Values{0, 3600, 7200}));
  EXPECT_EQ(read.windCurves->GetVariable("WIND_U")->GetValues(), (Values{1, 2, 3}));
  EXPECT_EQ(read.windCurves->GetVariable("WIND_V")->GetValues(), (Values{4, 5, 6}));
  // Ids are the number of series held before each was added.
  EXPECT_EQ(read.windCurves->GetVariable("WIND_V")->GetId(), 2);
}

// These reads share one parameter set, and the later checks rest on what the earlier reads left,
// so their order matters.
TEST_F(WindAndThreeDParameterFiles, UnsteadyWindFileShortOrWithoutRows) {
  // Four ordinates are declared, but the second row stops before its last number and two rows are
  // absent. What is missing reads as 0, and each series still gets four values.
  Write(".wind", "2\n0.001\n1.2\n0\n0\n4\n0\t1\t4\n60\t2");
  set.ReadWindParameters();
  EXPECT_EQ(set.windCurves->GetVariable("WINDTIME")->GetValues(), (Values{0, 60, 0, 0}));
  EXPECT_EQ(set.windCurves->GetVariable("WIND_U")->GetValues(), (Values{1, 2, 0, 0}));
  EXPECT_EQ(set.windCurves->GetVariable("WIND_V")->GetValues(), (Values{4, 0, 0, 0}));

  Write(".wind", "2\n0.001\n1.2\n0\n0\n0\n");  // no ordinates: the old series stay
  set.ReadWindParameters();
  EXPECT_EQ(set.windTimeOrdinates, 0);
  EXPECT_EQ(set.windCurves->GetVariable("WINDTIME")->GetCount(), 4);

  platform.ExpectNotice();
  // The declared count is refused as a whole: the drag coefficient stays at 0.001 although 0.005
  // comes before the count in the file.
  Write(".wind", "2\n0.005\n1.2\n0\n0\n2000000000\n");
  set.ReadWindParameters();
  EXPECT_EQ(set.windTimeOrdinates, 0);
  EXPECT_EQ(set.windDragCoefficient, 0.001);
  EXPECT_EQ(platform.Messages().size(), 1u);

  // An empty file changes nothing, so the type is still the 2 of the earlier reads.
  Write(".wind", "");
  set.ReadWindParameters();
  EXPECT_EQ(set.windType, 2);
}

// The id of each named series, -1 for one that is missing.
std::vector<int> IdsOf(CDataSet& curves, const std::vector<std::string>& names) {
  std::vector<int> ids;
  for (const std::string& name : names) {
    const CVariable* series = curves.GetVariable(name);
    ids.push_back(series ? series->GetId() : -1);
  }
  return ids;
}

// On the second read three series are already held. Replacing them one by one would give each the
// id 2, since two others would still be there; the ids 0, 1, 2 need all three removed before the
// first is added.
TEST_F(WindAndThreeDParameterFiles, UnsteadyWindReadAgainGivesItsSeriesTheSameIds) {
  Write(".wind", "2\n0.001\n1.2\n0\n0\n2\n0\t1\t4\n60\t2\t5\n");
  for (int read = 1; read <= 2; ++read) {
    SCOPED_TRACE("read " + std::to_string(read));
    set.ReadWindParameters();
    // Each id is the number of series held before it was added: all three go first.
    EXPECT_EQ(IdsOf(*set.windCurves, {"WINDTIME", "WIND_U", "WIND_V"}),
              (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(set.windCurves->GetVariableCount(), 3);
    EXPECT_EQ(set.windCurves->GetVariable("WIND_V")->GetValues(), (Values{4, 5}));
  }
}

// Here the set starts out steady with type 1, so a reader that stored the type or the drag
// coefficient before checking the count would be caught.
TEST_F(WindAndThreeDParameterFiles, RefusedUnsteadyWindFileLeavesTheWindAsItWas) {
  set.windType = 1;
  set.airVelocityU = 4;
  platform.ExpectNotice();
  Write(".wind", "2\n0.005\n1.2\n0\n0\n2000000000\n");
  set.ReadWindParameters();
  EXPECT_EQ(set.windType, 1);
  EXPECT_EQ(set.airVelocityU, 4);
  EXPECT_EQ(set.windDragCoefficient, 0.001);
  EXPECT_EQ(set.windCurves->GetVariableCount(), 0);
  ASSERT_EQ(platform.Messages().size(), 1u);
  // The text carries the full path of the file and the count as declared, so both have to reach
  // the message unaltered.
  EXPECT_EQ(platform.Messages()[0].text,
            "The parameter file " + set.FilePath(".wind") +
                " cannot be read:\nIt declares 2000000000 wind time ordinates.\n\n"
                "The parameters in this file won't be loaded!");
}

// The text written has to equal the text read byte for byte, including the tab that ends the fifth
// line.
TEST_F(WindAndThreeDParameterFiles, ThreeDFileReadsBack) {
  Write(".pmt3d", "1.5\t0.1\t2\t3\r\n2\r\n5\t0.5\r\n1\t4\r\n1\t0\t1\t0\t\r\n1\t1\r\n");
  set.Read3DParameters();
  EXPECT_EQ(set.distributionCoefficient, 1.5);
  EXPECT_EQ(set.fixedMeshLevel, 3);
  EXPECT_EQ(set.verticalDistribution, 2);
  EXPECT_EQ(set.eddyViscosityFactor3D, 0.5);
  EXPECT_EQ(set.pressureIterations, 4);
  EXPECT_EQ(set.symmetryEast, 1);
  EXPECT_EQ(set.symmetrySouth, 0);
  EXPECT_EQ(set.periodicBoundary, 1);
  ASSERT_EQ(set.Write3DParameters(), 1);
  EXPECT_EQ(Read(".pmt3d"), "1.5\t0.1\t2\t3\r\n2\r\n5\t0.5\r\n1\t4\r\n1\t0\t1\t0\t\r\n1\t1\r\n");
}

}  // namespace
