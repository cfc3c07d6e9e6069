#include <string>
#include <vector>

#include "language/bracket_sequence.h"
#include "language/compiler.h"
#include "language/numeric_run.h"

namespace curvella {

namespace {

bool IsVariable(char c) { return c == 'X' || c == 'Y' || c == 'Z' || c == 'x' || c == 'y' || c == 'z'; }

// Where a walk left from a caret stops: a one-letter base, a number or ")".
bool StopsBaseWalk(char c) {
  return IsVariable(c) || c == 'E' || c == 'P' || c == 'e' || c == 'p' || IsNumberChar(c) || c == ')';
}

// Where a walk right from a caret stops: a variable, a number or "(".
bool StopsExponentWalk(char c) { return IsVariable(c) || IsNumberChar(c) || c == '('; }

// The walks of the caret scans, answered from tables of the unbracketed
// text. Inserted "(" go before bases, which lie left of every later caret,
// so a walk right never meets one; inserted ")" follow exponents, so a walk
// left meets them only right after the character it stops at.
class PowerBracketing {
 public:
  explicit PowerBracketing(const std::string& text)
      : text_(text),
        n_(static_cast<int>(text.size())),
        sequence_(text),
        nextExponentStop_(n_, -1),
        runStart_(n_),
        runEnd_(n_),
        outerClose_(n_, -1) {
    for (int i = n_ - 1, next = -1; i >= 0; --i) {
      nextExponentStop_[i] = next;
      if (StopsExponentWalk(text_[i])) next = i;
    }
    for (int i = 0; i < n_; ++i)
      runStart_[i] = i > 0 && IsNumberChar(text_[i]) && IsNumberChar(text_[i - 1]) ? runStart_[i - 1] : i;
    for (int i = n_ - 1; i >= 0; --i)
      runEnd_[i] = i + 1 < n_ && IsNumberChar(text_[i]) && IsNumberChar(text_[i + 1]) ? runEnd_[i + 1] : i;
  }

  // False at the first caret whose base or exponent cannot be found; the
  // brackets placed up to there stay, as a walk over the text leaves them.
  bool Run() {
    int lastBaseStop = -1;
    for (int i = 0; i < n_; ++i) {
      if (text_[i] == '^' && !(BracketBase(lastBaseStop) && BracketExponent(i))) return false;
      if (StopsBaseWalk(text_[i])) lastBaseStop = i;
    }
    return true;
  }

  std::string Text() const { return sequence_.Text(); }

 private:
  bool BracketBase(int stop) {
    if (stop < 0) return false;
    int start = stop;
    const int close = outerClose_[stop] >= 0 ? outerClose_[stop] : text_[stop] == ')' ? stop : -1;
    if (close >= 0) {
      start = sequence_.MatchOfClose(close);
      if (start < 0) return false;
    } else if (IsNumberChar(text_[stop])) {
      start = runStart_[stop];
    }
    closeOwner_.push_back(-1);
    sequence_.InsertBefore(start, '(');
    return true;
  }

  bool BracketExponent(int caret) {
    const int stop = nextExponentStop_[caret];
    if (stop < 0) return false;
    int end = stop;
    if (text_[stop] == '(') {
      end = sequence_.MatchOfOpen(stop);
      if (end < 0) return false;
    } else if (IsNumberChar(text_[stop])) {
      end = runEnd_[stop];
    }
    const int close = sequence_.InsertAfter(end, ')');
    // The new ")" is the outer one of its character's run of ")" only when
    // it follows the outer one, or the run was empty.
    const int owner = end < n_ ? end : closeOwner_[end - n_];
    if (end < n_ ? outerClose_[owner] < 0 : outerClose_[owner] == end) outerClose_[owner] = close;
    closeOwner_.push_back(owner);
    return true;
  }

  const std::string& text_;
  const int n_;
  BracketSequence sequence_;
  std::vector<int> nextExponentStop_, runStart_, runEnd_;
  // Per character of the text, the outermost ")" inserted after it.
  std::vector<int> outerClose_;
  // Per inserted character, the character of the text whose ")" run holds it.
  std::vector<int> closeOwner_;
};

}  // namespace

bool BracketEveryPower(std::string& text) {
  if (text.find('^') == std::string::npos) return true;
  PowerBracketing bracketing(text);
  const bool whole = bracketing.Run();
  text = bracketing.Text();
  return whole;
}

void BracketPowers(EquationTable& table, EvalContext& eval, int slot, Faults* faults) {
  if (BracketEveryPower(table.boxes[slot].equation.Text)) return;
  eval.EqError = -1;
  if (faults)
    faults->push_back({"Error in Equation" + std::to_string(slot + 1) + ": Invalid use of power ^ sign!",
                       "Equation Error", PromptIcon::Warning});
}

}  // namespace curvella
