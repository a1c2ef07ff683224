// Reading numbers from a model text file against bare std::from_chars over the same bytes.
// The shared reader should keep at least half of the bare throughput.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "BareNumbers.h"
#include "io/LineReader.h"
#include "io/NumberFormat.h"
#include "io/TextFields.h"

namespace {

// About 40 MB of TAB-separated fixed-point values, five to a line.
const std::string& SampleFile() {
  // The initialiser runs on the first call in a process and writes the file anew; later calls only
  // return the path. The fixed seed 7 gives every benchmark here the same bytes.
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / "qova-bench-numbers.txt").string();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    std::string text;
    for (int line = 0; line < 400000; ++line) {
      for (int column = 0; column < 5; ++column) {
        // The tab goes before every column but the first, so a line holds four tabs and no empty
        // last field.
        if (column) text.push_back('\t');
        AppendFixed8(text, value(random));
      }
      text += "\r\n";
    }
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // size is taken.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }();
  return path;
}

void BareFromChars(benchmark::State& state) {
  // Read before the loop, so the timed passes parse from memory, while the reader benchmarks open
  // the file in each pass.
  const std::string bytes = ReadWholeFile(SampleFile());
  for (auto _ : state) benchmark::DoNotOptimize(SumWithFromChars(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BareFromChars)->Unit(benchmark::kMillisecond);

void ReaderExtraction(benchmark::State& state) {
  // This call also makes the file, outside the timed loop.
  const auto size = std::filesystem::file_size(SampleFile());
  for (auto _ : state) {
    CLineReader reader(SampleFile());
    double sum = 0, value = 0;
    while (reader.ReadDouble(value)) sum += value;
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(ReaderExtraction)->Unit(benchmark::kMillisecond);

void ReaderLinesAndFields(benchmark::State& state) {
  const auto size = std::filesystem::file_size(SampleFile());
  for (auto _ : state) {
    CLineReader reader(SampleFile());
    std::string_view line;
    std::vector<std::string_view> fields;
    double sum = 0;
    while (reader.ReadLine(line, 500)) {
      SplitFields(line, fields);
      // The views own no characters, so a line's fields are summed before the next line is read.
      for (std::string_view field : fields) sum += ParseDouble(field);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(ReaderLinesAndFields)->Unit(benchmark::kMillisecond);

}  // namespace
