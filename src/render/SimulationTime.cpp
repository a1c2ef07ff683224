#include "render/SimulationTime.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "io/NumberFormat.h"

namespace {

// The whole part of a count, held inside the 64-bit range for times beyond any simulation.
std::int64_t Count(long double value) {
  constexpr long double kLimit = 9.2e18L;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::string Compose(std::int64_t days, std::int64_t hours, std::int64_t minutes, double seconds) {
  return "Time = " + std::to_string(days) + "(d): " + std::to_string(hours) +
         "(h): " + std::to_string(minutes) + "(m): " + FormatGeneral(seconds) + "(s)";
}

}  // namespace

void FormatSimulationTime(const double& seconds, std::string& text) {
  const double t = seconds;
  if (!std::isfinite(t) || t <= 60) {
    text = Compose(0, 0, 0, t);
    return;
  }
  // The counts are whole numbers of a 64-bit mantissa, so no step of the carry overflows.
  long double minutes = std::trunc(static_cast<long double>(t / 60));
  const double rest = static_cast<double>(t - 60.0L * minutes);
  long double hours = 0, days = 0;
  if (minutes > 60) {
    hours = std::trunc(static_cast<long double>(t / 3600));
    minutes -= 60 * hours;
    if (hours > 24) {
      days = std::trunc(static_cast<long double>(t / 86400));
      hours -= 24 * days;
    }
  }
  text = Compose(Count(days), Count(hours), Count(minutes), rest);
}

std::string FormatSimulationTime(double seconds) {
  std::string text;
  FormatSimulationTime(seconds, text);
  return text;
}
