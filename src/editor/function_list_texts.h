/*
 * Supplies the window's caption, headings, note and function names as compile-time constants.
 */
#pragma once
// The fixed texts of the function list window.
#include <array>
#include <string_view>

namespace curvella {

inline constexpr std::string_view FunctionListCaption = "Functions List";
inline constexpr std::string_view MathFunctionsTitle = "Math Functions";
// The size is written out: a thirteenth name would not compile, and a missing one would leave an
// empty entry.
inline constexpr std::array<std::string_view, 12> MathFunctions{
    "sin", "cos", "tan", "asin", "acos", "atan", "abs", "log", "ln", "mod (modulus)", "r (square root)", "e"};
// The pieces join into one string, so each needs its closing blank.
inline constexpr std::string_view FunctionListNote =
    "Note: After typing the first one or two letters corresponding to a known math function, Curvella "
    "automatically types the rest of the function name! For example you only need to type 's' in order to "
    "have 'sin' typed in the text field.";
inline constexpr std::string_view ShortKeysTitle = "Short Keys";

}  // namespace curvella
