#pragma once
#include <cstdint>
#include <string_view>

namespace curvella {

// Token codes of the compiled form. Number is the empty code: a number,
// or an index that a faulty character took without storing anything.
enum class TokenCode : std::uint8_t {
  Number,
  X,
  Y,
  Z,
  Plus,
  Minus,
  Times,
  Divide,
  Power,
  Mod,
  Open,
  Close,
  Equals,
  Sin,
  Cos,
  Tan,
  Abs,
  Asin,
  Acos,
  Atan,
  Log,
  Ln,
  Root
};

// The code as the system writes it in messages ("S", "As", "Log", "" ...).
std::string_view TokenText(TokenCode code);

}  // namespace curvella
