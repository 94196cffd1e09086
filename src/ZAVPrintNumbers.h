#pragma once
// Conversions of real values (a control's value, a stored or computed length) to
// the ints the library works with. Every such conversion in the library goes
// through here: a value that is not finite or lies outside int never becomes one
// (a plain cast of it is undefined and gave, for example, -2147483648 copies).
#include <cmath>
#include <limits>
#include <optional>

// The value truncated toward zero, as a cast would; nothing when it is not finite
// or the truncated value does not fit in an int.
inline std::optional<int> ZAVPrintIntFromReal(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double truncated = std::trunc(value);
  if (truncated < static_cast<double>(std::numeric_limits<int>::min()) ||
      truncated > static_cast<double>(std::numeric_limits<int>::max()))
    return std::nullopt;
  return static_cast<int>(truncated);
}
