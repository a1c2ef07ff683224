#include "formats/NumberPieces.h"

#include <algorithm>
#include <barrier>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>

#include "io/TextFields.h"
#include "platform/Platform.h"

namespace {

constexpr std::size_t kMostPieces = 8;
constexpr std::size_t kReadAhead = std::size_t{1} << 12;

// Runs work(p) for every p below count: p = 0 on this thread, the others each on a thread of
// its own, or on this one when the system gives none.
void RunSideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::thread> threads;
  std::vector<std::size_t> leftOver;
  for (std::size_t p = 1; p < count; ++p) {
    try {
      threads.emplace_back([&work, p] { work(p); });
    } catch (const std::system_error&) {
      leftOver.push_back(p);
    }
  }
  if (count > 0) work(0);
  for (const std::size_t p : leftOver) work(p);
  for (std::thread& thread : threads) thread.join();
}

constexpr std::size_t kBlockBytes = std::size_t{1} << 18;

std::size_t NextSeparator(const char* text, std::size_t from, std::size_t end) {
  while (from < end && !IsFieldSeparator(text[from])) ++from;
  return from;
}

// The numbers of the text, which ends where no number can go on; false at text that is no
// number.
bool ParseText(const char* text, std::size_t at, std::size_t end, std::vector<double>& numbers) {
  double value;
  for (;;) {
    while (at < end && IsFieldSeparator(text[at])) ++at;
    if (at == end) return true;
    const std::size_t used = ParseDoublePrefix(std::string_view(text + at, end - at), value);
    if (used == 0) return false;
    numbers.push_back(value);
    at += used;
  }
}

// The piece of the file between `from` and `to`, cut where no number can go on: from the first
// white space at or past `from` (the first piece from the start) to the first at or past `to`
// (the last piece to the end), so that two pieces side by side meet at the same white space.
// Read a block at a time into one buffer, each block parsed up to its last white space.
void ReadPiece(const std::string& path, std::uintmax_t from, std::uintmax_t to, bool first,
               bool last, std::vector<double>& numbers, bool& stopped) {
  stopped = true;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return;
  if (from > 0 && fseeko(file, static_cast<off_t>(from), SEEK_SET) != 0) {
    std::fclose(file);
    return;
  }
  numbers.reserve(static_cast<std::size_t>((to - from) / 4 + 1));
  std::vector<char> buffer(kBlockBytes);
  std::uintmax_t offset = from;  // of buffer[0] in the file
  std::size_t kept = 0;          // bytes carried over from the block before
  bool started = first;
  for (;;) {
    if (kept == buffer.size()) buffer.resize(2 * buffer.size());  // one number longer than a block
    const std::size_t got = std::fread(buffer.data() + kept, 1, buffer.size() - kept, file);
    const std::size_t size = kept + got;
    const char* text = buffer.data();
    const bool atEnd = got == 0;
    std::size_t begin = 0;
    if (!started) {
      begin = NextSeparator(text, 0, size);
      started = begin < size || atEnd;
    }
    // Where this piece ends, when the block shows it.
    std::size_t end = size;
    bool done = atEnd;
    if (!last && offset + size > to) {
      const std::size_t cut =
          NextSeparator(text, static_cast<std::size_t>(std::max(to, offset) - offset), size);
      if (cut < size) end = cut, done = true;
    }
    if (!done) {
      // Up to the block's last white space: the number after it may go on in the next block.
      while (end > begin && !IsFieldSeparator(text[end - 1])) --end;
    }
    if (started && !ParseText(text, begin, end, numbers)) break;
    if (done) {
      stopped = std::ferror(file) != 0;
      break;
    }
    if (!started) end = size;  // no white space yet: the piece has not begun
    kept = size - end;
    std::memmove(buffer.data(), buffer.data() + end, kept);
    offset += end;
  }
  std::fclose(file);
}

}  // namespace

CNumberPieces::CNumberPieces(const std::string& path, std::size_t pieces)
    : CNumberPieces(path, pieces, {}, {}) {}

CNumberPieces::CNumberPieces(const std::string& path, std::size_t pieces, const Limit& limit,
                             const Visit& visit) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return;
  std::fclose(file);
  m_open = true;
  NoteFileOpened(path);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    pieces = 1;
  } else if (pieces == 0) {
    const std::size_t hardware = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    pieces = static_cast<std::size_t>(
        std::clamp<std::uintmax_t>(size / kPieceBytes, 1, std::min(hardware, kMostPieces)));
  }
  m_pieces.resize(pieces);
  std::size_t visited = 0;
  // Once every piece is parsed, on the thread that parsed the last: the count, then the limit.
  const auto counted = [this, &limit, &visited]() noexcept {
    Tally();
    visited = limit ? std::min(limit(*this), m_count) : 0;
  };
  std::barrier parsed(static_cast<std::ptrdiff_t>(pieces), counted);
  const auto read = [&](std::size_t p) {
    ReadPiece(path, error ? 0 : size * p / pieces, error ? 0 : size * (p + 1) / pieces, p == 0,
              p + 1 == pieces, m_pieces[p].numbers, m_pieces[p].stopped);
  };
  const auto visitPiece = [&](std::size_t p) {
    const Piece& piece = m_pieces[p];
    if (!visit || piece.first >= visited || piece.numbers.empty()) return;
    const std::size_t count = std::min(piece.numbers.size(), visited - piece.first);
    visit(piece.first, std::span<const double>(piece.numbers.data(), count));
  };
  // Each piece on a thread of its own, which also visits its numbers; a piece the system gives
  // no thread for is read and visited on this one.
  std::vector<std::thread> threads;
  std::vector<std::size_t> leftOver;
  for (std::size_t p = 1; p < pieces; ++p) {
    try {
      threads.emplace_back([&, p] {
        read(p);
        parsed.arrive_and_wait();
        visitPiece(p);
      });
    } catch (const std::system_error&) {
      leftOver.push_back(p);
    }
  }
  read(0);
  for (const std::size_t p : leftOver) read(p);
  for (std::size_t l = 0; l < leftOver.size(); ++l) parsed.arrive_and_drop();
  parsed.arrive_and_wait();
  visitPiece(0);
  for (const std::size_t p : leftOver) visitPiece(p);
  for (std::thread& thread : threads) thread.join();
  // The pieces past the first that stopped short hold none of the numbers.
  for (std::size_t p = 0; p < m_pieces.size(); ++p) {
    if (m_pieces[p].stopped) {
      m_pieces.resize(p + 1);
      break;
    }
  }
}

void CNumberPieces::Tally() {
  // The numbers end with the first piece that stopped short.
  bool stopped = false;
  for (Piece& piece : m_pieces) {
    piece.first = m_count;
    if (stopped) continue;
    m_count += piece.numbers.size();
    stopped = piece.stopped;
  }
}

double CNumberPieces::At(std::size_t index) const {
  for (const Piece& piece : m_pieces)
    if (index - piece.first < piece.numbers.size()) return piece.numbers[index - piece.first];
  return 0.0;
}

void CNumberPieces::ForEachPiece(
    std::size_t limit,
    const std::function<void(std::size_t, std::span<const double>)>& visit) const {
  limit = std::min(limit, m_count);
  std::vector<const Piece*> holding;
  for (const Piece& piece : m_pieces)
    if (piece.first < limit && !piece.numbers.empty()) holding.push_back(&piece);
  RunSideBySide(holding.size(), [&](std::size_t h) {
    const Piece& piece = *holding[h];
    const std::size_t count = std::min(piece.numbers.size(), limit - piece.first);
    visit(piece.first, std::span<const double>(piece.numbers.data(), count));
  });
}
