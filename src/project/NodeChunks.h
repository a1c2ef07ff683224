#pragma once
// Work over the nodes of a large mesh split into contiguous chunks that run side by side, each
// on a thread of its own (the first on the calling thread). A chunk writes only its own nodes'
// values and keeps its own tallies, which the caller merges in chunk order afterwards, so the
// outcome is the same as one pass in node order. A small mesh is one chunk on the calling
// thread.

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

// How many chunks `count` items of work are split into: one per 2^16 at least, no more than
// the hardware runs at once (and 8 at most, past which memory, not arithmetic, is what waits).
std::size_t NodeChunkCount(std::size_t count);

// Item range [first, last) of chunk c of `chunks` over `count` items.
inline std::size_t NodeChunkBegin(std::size_t count, std::size_t chunks, std::size_t c) {
  return count / chunks * c + std::min(c, count % chunks);
}

// Runs work(c, first, last) for every chunk c and returns when all are done. A thread the
// system does not give runs its chunk on the calling thread.
template <typename Work>
void ForEachNodeChunk(std::size_t count, std::size_t chunks, const Work& work) {
  if (chunks < 1) chunks = 1;
  std::vector<std::thread> threads;
  threads.reserve(chunks - 1);
  std::vector<std::size_t> leftOver;
  for (std::size_t c = 1; c < chunks; ++c) {
    const std::size_t first = NodeChunkBegin(count, chunks, c);
    const std::size_t last = NodeChunkBegin(count, chunks, c + 1);
    try {
      threads.emplace_back([&work, c, first, last] { work(c, first, last); });
    } catch (const std::system_error&) {
      leftOver.push_back(c);
    }
  }
  work(std::size_t{0}, std::size_t{0}, NodeChunkBegin(count, chunks, 1));
  for (const std::size_t c : leftOver)
    work(c, NodeChunkBegin(count, chunks, c), NodeChunkBegin(count, chunks, c + 1));
  for (std::thread& thread : threads) thread.join();
}
