#pragma once
// The numbers of a large text file between white space, read in pieces side by side: parsing
// them on one thread is most of what loading a large results file takes. The file is
// cut at white space into pieces, each read and parsed on a thread of its own number by number
// as CLineReader::ReadDouble reads them, so that the pieces together hold the very numbers, in
// the same order, that one pass from the start would read.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

class CNumberPieces {
 public:
  // The least size of a piece when the count is left to the reader: a smaller file is one
  // piece, read on this thread.
  static constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

  // Reads the whole file in `pieces` pieces; 0 leaves the count to the reader (one a
  // kPieceBytes, no more than the hardware runs at once, and 8 at most).
  explicit CNumberPieces(const std::string& path, std::size_t pieces = 0);

  // How many of the numbers a reader wants, told once every piece is parsed (Count and At
  // answer then): 0 for none.
  using Limit = std::function<std::size_t(const CNumberPieces&)>;
  // Numbers of one piece: the index of the first of them, and they.
  using Visit = std::function<void(std::size_t, std::span<const double>)>;
  // The same, and then every piece's numbers below the limit (and below Count()) visited on
  // the thread that parsed them, with no thread started anew. The limit is asked on one of the
  // threads and may throw nothing; visits of different pieces may run at the same time.
  CNumberPieces(const std::string& path, std::size_t pieces, const Limit& limit,
                const Visit& visit);

  // False when the file cannot be opened.
  bool IsOpen() const { return m_open; }
  // How many numbers there are before the end or the first text that is no number.
  std::size_t Count() const { return m_count; }
  // Number `index`, below Count().
  double At(std::size_t index) const;
  // visit(first, numbers) with every piece's numbers below `limit` (at most Count()), `first`
  // being the index of the first of them; the pieces side by side, each on a thread of its own.
  // Calls for different pieces may run at the same time.
  void ForEachPiece(std::size_t limit, const Visit& visit) const;

 private:
  struct Piece {
    std::vector<double> numbers;
    bool stopped = false;  // text that is no number ended it
    std::size_t first = 0;
  };
  void Tally();

  std::vector<Piece> m_pieces;
  std::size_t m_count = 0;
  bool m_open = false;
};
