#pragma once
// Reading the solver's binary results and histories: little-endian fields decoded explicitly,
// 64-bit offsets, every read checked against the end of the file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class CBinaryReader {
 public:
  CBinaryReader() = default;
  explicit CBinaryReader(const std::string& path);
  ~CBinaryReader();
  CBinaryReader(const CBinaryReader&) = delete;
  CBinaryReader& operator=(const CBinaryReader&) = delete;

  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return m_file != nullptr; }
  std::uint64_t Size() const { return m_size; }
  std::uint64_t Tell() const { return m_offset; }

  // Moves to an absolute offset; false (and no move) past the end of the file.
  bool Seek(std::uint64_t offset);

  // Each read is all or nothing: false when fewer bytes are left than asked for, and then the
  // targets are left untouched.
  bool ReadBytes(void* target, std::size_t count);
  bool ReadInt32(std::int32_t& value);
  bool ReadFloat32(float& value);
  bool ReadFloat64(double& value);
  bool ReadInt32Array(std::int32_t* values, std::size_t count);
  bool ReadFloat32Array(float* values, std::size_t count);
  bool ReadFloat64Array(double* values, std::size_t count);

 private:
  std::FILE* m_file = nullptr;
  std::uint64_t m_size = 0;
  std::uint64_t m_offset = 0;
};
