/*
 * Numbers font services from an atomic counter, starting at 1.
 */
#include "platform/Fonts.h"

#include <atomic>

namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

IFonts::IFonts() : m_serial(NextSerial()) {}
