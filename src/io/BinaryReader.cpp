/*
 * Reads typed little-endian values from a file through one stdio handle. The size is taken once at
 * opening, and the tracked offset follows the handle's own position, so the bytes left are known
 * without asking the system. Typed reads, single or array, go through ReadWords into ReadBytes,
 * which checks the bounds and moves the offset on. With no file open, seeks and reads are refused.
 */
#include "io/BinaryReader.h"

#include <bit>
#include <cstring>

#include "platform/Platform.h"

static_assert(sizeof(off_t) == 8, "64-bit file offsets are needed for large histories");

namespace {

// The files are little-endian; on a big-endian host each word is reversed after the read.
template <typename T, typename Word>
bool ReadWords(CBinaryReader& reader, T* values, std::size_t count) {
  static_assert(sizeof(T) == sizeof(Word));
  if (!reader.ReadBytes(values, count * sizeof(T))) return false;
  if constexpr (std::endian::native != std::endian::little) {
    // Moves the word's bytes over one at a time, lowest first: the file bytes 01 00 00 00 load as
    // 0x01000000 on a big-endian host and come out as 1. The memcpy calls let a float's bits be
    // handled as an integer.
    for (std::size_t i = 0; i < count; ++i) {
      Word word;
      std::memcpy(&word, &values[i], sizeof word);
      Word reversed = 0;
      for (std::size_t b = 0; b < sizeof(Word); ++b) {
        reversed = static_cast<Word>((reversed << 8) | (word & 0xFF));
        word = static_cast<Word>(word >> 8);
      }
      std::memcpy(&values[i], &reversed, sizeof reversed);
    }
  }
  return true;
}

}  // namespace

CBinaryReader::CBinaryReader(const std::string& path) { Open(path); }

CBinaryReader::~CBinaryReader() { Close(); }

bool CBinaryReader::Open(const std::string& path) {
  Close();
  m_file = std::fopen(path.c_str(), "rb");
  if (!m_file) return false;
  NoteFileOpened(path);
  if (fseeko(m_file, 0, SEEK_END) != 0) {
    Close();
    return false;
  }
  m_size = static_cast<std::uint64_t>(ftello(m_file));
  fseeko(m_file, 0, SEEK_SET);
  m_offset = 0;
  return true;
}

void CBinaryReader::Close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
  m_size = 0;
  m_offset = 0;
}

bool CBinaryReader::Seek(std::uint64_t offset) {
  // The end itself is allowed: at offset 100 of a 100-byte file only reads of zero bytes succeed.
  if (!m_file || offset > m_size) return false;
  if (fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
  m_offset = offset;
  return true;
}

bool CBinaryReader::ReadBytes(void* target, std::size_t count) {
  // The offset never passes the size, so this subtraction cannot wrap, as offset + count could.
  if (!m_file || count > m_size - m_offset) return false;
  if (count == 0) return true;
  if (std::fread(target, 1, count, m_file) != count) {
    // Puts the handle back where the tracked offset still points, so a later read starts at the
    // same place.
    fseeko(m_file, static_cast<off_t>(m_offset), SEEK_SET);
    return false;
  }
  m_offset += count;
  return true;
}

bool CBinaryReader::ReadInt32(std::int32_t& value) {
  return ReadWords<std::int32_t, std::uint32_t>(*this, &value, 1);
}

bool CBinaryReader::ReadFloat32(float& value) {
  return ReadWords<float, std::uint32_t>(*this, &value, 1);
}

bool CBinaryReader::ReadFloat64(double& value) {
  return ReadWords<double, std::uint64_t>(*this, &value, 1);
}

bool CBinaryReader::ReadInt32Array(std::int32_t* values, std::size_t count) {
  return ReadWords<std::int32_t, std::uint32_t>(*this, values, count);
}

bool CBinaryReader::ReadFloat32Array(float* values, std::size_t count) {
  return ReadWords<float, std::uint32_t>(*this, values, count);
}

bool CBinaryReader::ReadFloat64Array(double* values, std::size_t count) {
  return ReadWords<double, std::uint64_t>(*this, values, count);
}
