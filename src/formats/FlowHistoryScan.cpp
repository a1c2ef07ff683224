#include "formats/FlowHistoryScan.h"

#include <algorithm>
#include <limits>

#include "io/BinaryReader.h"

namespace {

constexpr std::uint64_t kRecordHead = 16;  // the two times
constexpr std::uint64_t kNodeBlock = 48;   // four index integers and eight floats
constexpr std::uint64_t kTimeBytes = 8;

// The time at the start of a record; 0 when it cannot be read.
double TimeAt(CBinaryReader& file, std::uint64_t offset) {
  double time = 0.0;
  if (!file.Seek(offset) || !file.ReadFloat64(time)) return 0.0;
  return time;
}

}  // namespace

std::uint64_t FlowHistoryRecordSize(std::int64_t activeNodes) {
  return kRecordHead +
         kNodeBlock * static_cast<std::uint64_t>(std::max<std::int64_t>(activeNodes, 0));
}

std::optional<FlowHistoryFrames> ScanFlowHistoryFrames(const std::string& path,
                                                       std::int64_t activeNodes) {
  if (activeNodes < 0) return std::nullopt;
  CBinaryReader file;
  if (!file.Open(path)) return std::nullopt;
  FlowHistoryFrames frames;
  const std::uint64_t size = file.Size();
  if (size < kTimeBytes) return frames;
  // Record k begins at k x R and counts when its time fits in the file.
  const std::uint64_t record = FlowHistoryRecordSize(activeNodes);
  const std::uint64_t count = (size - kTimeBytes) / record + 1;
  frames.frameCount =
      static_cast<int>(std::min<std::uint64_t>(count, std::numeric_limits<int>::max()));
  frames.firstTime = TimeAt(file, 0);
  frames.lastTime = TimeAt(file, (static_cast<std::uint64_t>(frames.frameCount) - 1) * record);
  return frames;
}
