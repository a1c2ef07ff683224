#pragma once
// A walk through a RIFF file (an AVI movie) written for the tests, apart from the writer: every
// chunk and list with its place and size, and whether each list's size is the sum of what it
// holds.

#include <cstdint>
#include <string>
#include <vector>

struct RiffChunk {
  std::string id;            // "RIFF", "LIST" or the chunk's tag
  std::string listType;      // "AVI ", "hdrl", "movi" ... for RIFF and LIST
  std::uint64_t offset = 0;  // of the tag in the file
  std::uint32_t size = 0;    // as the chunk says
  std::vector<RiffChunk> children;
  bool sizesAgree = true;  // a list's children fill it exactly, down the tree

  const RiffChunk* Find(const std::string& name) const {
    for (const RiffChunk& child : children)
      if (child.id == name || child.listType == name) return &child;
    return nullptr;
  }
  int Count(const std::string& name) const {
    int count = 0;
    for (const RiffChunk& child : children) count += child.id == name ? 1 : 0;
    return count;
  }
};

inline std::uint32_t RiffWord32(const std::string& bytes, std::uint64_t at) {
  if (at + 4 > bytes.size()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline std::uint16_t RiffWord16(const std::string& bytes, std::uint64_t at) {
  if (at + 2 > bytes.size()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// The chunks between `from` and `to`, which must end exactly there.
inline bool WalkRiffChunks(const std::string& bytes, std::uint64_t from, std::uint64_t to,
                           std::vector<RiffChunk>& chunks) {
  std::uint64_t at = from;
  bool agree = true;
  while (at + 8 <= to) {
    RiffChunk chunk;
    chunk.id = bytes.substr(at, 4);
    chunk.offset = at;
    chunk.size = RiffWord32(bytes, at + 4);
    const std::uint64_t end = at + 8 + chunk.size;
    if (end > to) return false;
    if (chunk.id == "RIFF" || chunk.id == "LIST") {
      chunk.listType = bytes.substr(at + 8, 4);
      chunk.sizesAgree = WalkRiffChunks(bytes, at + 12, end, chunk.children);
      agree = agree && chunk.sizesAgree;
    }
    const std::uint64_t next = end + (chunk.size % 2);  // chunks start on even offsets
    chunks.push_back(std::move(chunk));
    at = next;
  }
  return agree && at == to;
}

// The file as one RIFF chunk; sizesAgree false when any size is off, the file included.
inline RiffChunk WalkRiff(const std::string& bytes) {
  std::vector<RiffChunk> top;
  const bool agree = WalkRiffChunks(bytes, 0, bytes.size(), top);
  RiffChunk riff = top.empty() ? RiffChunk() : top.front();
  riff.sizesAgree = agree && top.size() == 1 && riff.sizesAgree;
  return riff;
}
