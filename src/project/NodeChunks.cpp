/*
 * Whole blocks of 2^16 items set the chunk count, within its limits: 200000 items want 3, two
 * hardware threads allow 2.
 */
#include "project/NodeChunks.h"

#include <algorithm>

std::size_t NodeChunkCount(std::size_t count) {
  constexpr std::size_t kLeastChunk = std::size_t{1} << 16;
  constexpr std::size_t kMostChunks = 8;
  const std::size_t hardware = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
  const std::size_t wanted = std::max<std::size_t>(count / kLeastChunk, 1);
  return std::min({wanted, hardware, kMostChunks});
}
