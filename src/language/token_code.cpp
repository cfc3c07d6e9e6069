/*
 * Maps a token code to a fixed short text through one switch; the views point at string literals,
 * so they stay valid for the whole run and callers need no copy.
 */
#include "language/token_code.h"

namespace curvella {

std::string_view TokenText(TokenCode code) {
  switch (code) {
    case TokenCode::Number: return "";
    case TokenCode::X: return "X";
    case TokenCode::Y: return "Y";
    case TokenCode::Z: return "Z";
    case TokenCode::Plus: return "+";
    case TokenCode::Minus: return "-";
    case TokenCode::Times: return "*";
    case TokenCode::Divide: return "/";
    case TokenCode::Power: return "^";
    case TokenCode::Mod: return "M";
    case TokenCode::Open: return "(";
    case TokenCode::Close: return ")";
    case TokenCode::Equals: return "=";
    case TokenCode::Sin: return "S";
    case TokenCode::Cos: return "C";
    case TokenCode::Tan: return "T";
    case TokenCode::Abs: return "A";
    case TokenCode::Asin: return "As";
    case TokenCode::Acos: return "Ac";
    case TokenCode::Atan: return "At";
    case TokenCode::Log: return "Log";
    case TokenCode::Ln: return "Ln";
    case TokenCode::Root: return "R";
  }
  // Reached only by a value outside the enumeration, since every enumerator has its case above; it
  // reads like Number.
  return "";
}

}  // namespace curvella
