#pragma once
// What the Bed Samples page shows and stores: one grid row per bed-material sample, its porosity
// and one fraction per size class of the record. The grid remembers the diameter of each of its
// columns, so that its cells always reach the class they were typed for: a store after the
// classes changed carries them onto the record's classes by diameter and shows the grid again in
// the record's columns. A store commits only when the fractions of every sample add up to 1.

#include <string>
#include <vector>

#include "dialogs/pages/CellGrid.h"

class CGlobalSettings;
class CModelParameterSet;

constexpr int kBedSampleGridId = 1164;
constexpr int kBedSampleResetId = 3;
constexpr int kBedSampleAddId = 4;
constexpr const char* kBedSampleResetLabel = "Reset";
constexpr const char* kBedSampleAddLabel = "Add Sample";
constexpr const char* kBedSampleErrorCaption = "QOVA_GUI-Error";
constexpr const char* kNoSizeClassesMessage = "Please define size classes first !";

// The grid's header rows and the sample-number column.
constexpr int kBedSampleFixedRows = 2;
constexpr int kBedSampleFixedColumns = 1;
// Rows for this many samples are always there, filled or not.
constexpr int kBedSampleMinimumRows = 98;

// "The sum of the fractions of Sample <number> should be 1."
std::string FractionSumMessage(int sampleNumber);

class CBedSampleValues {
 public:
  // Fills the grid from the record: its classes give the columns, its samples in use the rows,
  // each sample brought to the record's class count first (keeping its porosity).
  void Load(const CModelParameterSet& record);
  // After the record's classes may have changed: a grid whose columns still are the record's
  // classes is filled from the record again; otherwise its samples are carried onto the
  // record's classes by diameter and shown in the record's columns.
  void Refresh(const CModelParameterSet& record);

  const CCellGrid& Grid() const { return m_grid; }
  // The user's texts of the porosity and fraction cells; the headers stay the grid's own.
  void TakeCells(const CCellGrid& cells);

  int ClassCount() const { return static_cast<int>(m_columnDiameters.size()); }
  const std::vector<double>& ColumnDiameters() const { return m_columnDiameters; }
  int SamplesShown() const { return m_samplesShown; }
  bool CanReset() const { return ClassCount() > 0; }
  bool CanAddSample() const;

  // A new row of porosity 0.4 and equal fractions; the record is not touched. The grid grows a
  // row when none is left. False when no sample can be added.
  bool AddSample();
  // Empties the value cells of the samples shown; none is shown afterwards.
  void Reset();

  // Reads every sample shown (a cell that is no number reads as 0) onto the record's classes.
  // Gives the numbers of the samples whose fractions do not sum to 1; only when there is none
  // are the record's samples, its number of samples and the settings' number of bed samples
  // set. A grid whose columns were not the record's classes is shown in the record's columns
  // afterwards, with the values it carried, whether stored or refused.
  std::vector<int> Store(CModelParameterSet& record, CGlobalSettings* settings);

 private:
  // Each shown sample's n fractions then its porosity, on the given classes by diameter.
  std::vector<std::vector<double>> Carry(const std::vector<double>& diameters) const;
  void Build(const std::vector<double>& diameters, const std::vector<std::vector<double>>& samples);
  void WriteRow(int sample, const std::vector<double>& values);

  CCellGrid m_grid;
  std::vector<double> m_columnDiameters;
  int m_samplesShown = 0;
};
