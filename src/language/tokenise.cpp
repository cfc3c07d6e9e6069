/*
 * Turns an equation's text into the slot's token codes in one scan from left to right. The class
 * of the token just read decides whether the next may follow it. Number values are only read here,
 * so they must already stand in the slot at the same indexes as their tokens. A fault does not
 * stop the scan; the last one found is reported and sets the error flag.
 */
#include <cmath>
#include <string>

#include "language/compiler.h"
#include "language/numeric_run.h"

namespace curvella {

namespace {

// What the token just read allows next. Start also holds after ( and =, where a sign may stand but
// * may not.
enum class TokenClass { Start, Operator, Operand, Function };

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

bool LookUpName(const std::string& name, TokenCode& code) {
  static constexpr struct {
    const char* name;
    TokenCode code;
  } kNames[] = {
      {"SIN", TokenCode::Sin},   {"COS", TokenCode::Cos},   {"TAN", TokenCode::Tan},   {"ABS", TokenCode::Abs},
      {"ASIN", TokenCode::Asin}, {"ACOS", TokenCode::Acos}, {"ATAN", TokenCode::Atan}, {"LOG", TokenCode::Log},
      {"LN", TokenCode::Ln},     {"MOD", TokenCode::Mod},
  };
  for (const auto& n : kNames)
    if (name == n.name) {
      code = n.code;
      return true;
    }
  return false;
}

std::string OperatorFault(const std::string& op) {
  return "Before and after the operator " + op + " there must be a numeric or variable expression!";
}

// One pass over the normalised text; each fault replaces the message.
class Tokeniser {
 public:
  explicit Tokeniser(EqSlot& s) : s_(s), text_(s.Text) {}

  void Run() {
    for (std::size_t i = 0; i < text_.size();) i = Step(i);
    // k_ is one past the last index taken and starts at 1, so exactly MaxTokens tokens leave it at
    // MaxTokens + 1, which still fits.
    if (k_ > MaxTokens + 1) Fault("The equation is too long! An equation may hold at most 2000 tokens.");
    s_.TokCount = static_cast<std::int16_t>(std::min(k_, MaxTokens + 1));
    if (equalSigns_ == 0) Fault("There must be an = sign present in any equation!");
    // Checked last, so it wins: an empty text also lacks an =, yet this message is the one
    // reported.
    if (class_ != TokenClass::Operand)
      Fault("The end of equation is invalid! An expression is expect on the right side of function or operator.");
  }

  bool faulty() const { return faulty_; }
  const std::string& message() const { return message_; }

 private:
  std::size_t Step(std::size_t i) {
    const char c = text_[i];
    if (IsNumberChar(c)) {
      const std::size_t end = NumericRunEnd(text_, i);
      if (k_ <= MaxTokens && std::isinf(s_.Num[k_])) Fault("The number " + text_.substr(i, end - i) + " is too large!");
      // An operand straight after another is no fault: the walk multiplies the two in 2X.
      Store(TokenCode::Number, TokenClass::Operand);
      return end;
    }
    if (c == '\r') return i + 1;
    if (IsLetter(c)) return Letters(i);
    switch (c) {
      case '+':
      case '-':
        if (class_ == TokenClass::Operator || class_ == TokenClass::Function) Fault(OperatorFault(std::string(1, c)));
        Store(c == '+' ? TokenCode::Plus : TokenCode::Minus, TokenClass::Operator);
        break;
      case '*':
      case '/':
      case '^':
        if (class_ != TokenClass::Operand) Fault(OperatorFault(std::string(1, c)));
        Store(c == '*' ? TokenCode::Times : c == '/' ? TokenCode::Divide : TokenCode::Power, TokenClass::Operator);
        break;
      case '(':
      case '|': Store(TokenCode::Open, TokenClass::Start); break;
      case ')':
      case '&': Store(TokenCode::Close, TokenClass::Operand); break;
      case '=':
        if (++equalSigns_ >= 2) Fault("There are too many = signs in the equation!");
        if (class_ == TokenClass::Start) Fault("The left and right side of = sign cannot be empty!");
        Store(TokenCode::Equals, TokenClass::Start);
        break;
      case '\xD6': Store(TokenCode::Root, TokenClass::Function); break;
      default:
        Fault("The character '" + std::string(1, c) + "' is not an acceptable character in equations!");
        // The character takes an index but leaves the class alone, so what follows is judged by
        // the token before it.
        ++k_;
        break;
    }
    return i + 1;
  }

  std::size_t Letters(std::size_t i) {
    const char c = text_[i];
    if (c == 'X' || c == 'Y' || c == 'Z') {
      Store(c == 'X' ? TokenCode::X : c == 'Y' ? TokenCode::Y : TokenCode::Z, TokenClass::Operand);
      return i + 1;
    }
    if (c == 'P' || c == 'E') {
      Store(TokenCode::Number, TokenClass::Operand);
      return i + 1;
    }
    std::size_t end = i;
    while (end < text_.size() && IsLetter(text_[end])) ++end;
    // The run starts with a letter other than X, Y or Z, so giving back its last one leaves a name
    // of at least one letter and the scan moves on: SINX gives SIN, then X.
    const char last = text_[end - 1];
    if (last == 'X' || last == 'Y' || last == 'Z') --end;  // read next as a variable
    const std::string name = text_.substr(i, end - i);
    TokenCode code;
    if (!LookUpName(name, code)) {
      // Read on as if it were a value, so this stays the fault reported.
      Fault("The function '" + name + "' is not supported!");
      ++k_;
      class_ = TokenClass::Operand;
    } else if (code == TokenCode::Mod) {
      if (class_ != TokenClass::Operand) Fault(OperatorFault("MOD"));
      Store(code, TokenClass::Operator);
    } else {
      Store(code, TokenClass::Function);
    }
    return end;
  }

  void Store(TokenCode code, TokenClass next) {
    // Codes past the limit are dropped but still counted, which is how Run notices an equation
    // that is too long.
    if (k_ <= MaxTokens) s_.Tok[k_] = code;
    ++k_;
    class_ = next;
  }

  void Fault(std::string message) {
    faulty_ = true;
    message_ = std::move(message);
  }

  EqSlot& s_;
  const std::string& text_;
  // Index 0 stays unused; WalkTokens takes position 1 as the start of the equation.
  int k_ = 1;
  int equalSigns_ = 0;
  TokenClass class_ = TokenClass::Start;
  bool faulty_ = false;
  std::string message_;
};

}  // namespace

void TokeniseEquation(EquationTable& table, EvalContext& eval, int slot, Faults* faults) {
  Tokeniser t(table.boxes[slot].equation);
  t.Run();
  if (!t.faulty()) return;
  // Set even when no fault list is passed; without a fault, EqError keeps the value it had.
  eval.EqError = -1;
  if (faults)
    faults->push_back(
        {"Error in equation " + std::to_string(slot + 1) + ": " + t.message(), "Equation Error", PromptIcon::Warning});
}

}  // namespace curvella
