/*
 * Turns a bar layout into a flat byte record and back. The order is the four signature bytes, the
 * number of bar ids, the ids, one byte for the status bar, the layout's length and the layout
 * bytes. Encoder and decoder must walk the same order, so a change to one needs the same change to
 * the other. The decoder hands out a record only after every check has passed.
 */
#include "view/BarStateRecord.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'Q', 'B', 'S', '1'};

// Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0.
void PutWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

  bool Word(std::uint32_t& value) {
    // The position never passes the end, so this unsigned subtraction cannot wrap. A failed read
    // leaves the position and the value as they were.
    if (m_bytes.size() - m_at < 4) return false;
    value = 0;
    // Each byte is widened to 32 unsigned bits first; shifted as a plain int, a high top byte
    // would run into the sign bit.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{m_bytes[m_at + i]} << (8 * i);
    m_at += 4;
    return true;
  }
  bool Byte(std::uint8_t& value) {
    if (m_at >= m_bytes.size()) return false;
    value = m_bytes[m_at++];
    return true;
  }
  std::size_t Left() const { return m_bytes.size() - m_at; }
  std::span<const std::uint8_t> Rest() const { return m_bytes.subspan(m_at); }

 private:
  std::span<const std::uint8_t> m_bytes;
  std::size_t m_at = 0;
};

}  // namespace

std::vector<std::uint8_t> EncodeBarState(const BarStateRecord& record) {
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  PutWord(out, static_cast<std::uint32_t>(record.barIds.size()));
  for (int id : record.barIds) PutWord(out, static_cast<std::uint32_t>(id));
  out.push_back(record.statusBarShown ? 1 : 0);
  PutWord(out, static_cast<std::uint32_t>(record.layout.size()));
  out.insert(out.end(), record.layout.begin(), record.layout.end());
  return out;
}

std::optional<BarStateRecord> DecodeBarState(std::span<const std::uint8_t> bytes,
                                             std::span<const int> frameBars) {
  if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
    return std::nullopt;
  Reader reader(bytes.subspan(kMagic.size()));
  BarStateRecord record;
  std::uint32_t count = 0;
  if (!reader.Word(count)) return std::nullopt;
  // The count sizes nothing in advance, so one far too large simply ends at the first id that
  // cannot be read.
  for (std::uint32_t n = 0; n < count; ++n) {
    std::uint32_t word = 0;
    if (!reader.Word(word)) return std::nullopt;
    const int id = static_cast<int>(word);
    if (std::find(frameBars.begin(), frameBars.end(), id) == frameBars.end()) return std::nullopt;
    record.barIds.push_back(id);
  }
  std::uint8_t shown = 0;
  std::uint32_t length = 0;
  if (!reader.Byte(shown) || shown > 1 || !reader.Word(length)) return std::nullopt;
  // Exact equality refuses both a record cut short and one with extra bytes at its end.
  if (reader.Left() != length) return std::nullopt;
  record.statusBarShown = shown == 1;
  const auto rest = reader.Rest();
  record.layout.assign(rest.begin(), rest.end());
  return record;
}
