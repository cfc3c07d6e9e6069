#include "language/bracket_sequence.h"

#include <algorithm>

namespace curvella {

namespace {

int DepthStep(char c) { return c == '(' ? 1 : c == ')' ? -1 : 0; }

// splitmix64: fixed seed, so every run builds the same tree.
std::uint64_t NextPriority(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

BracketSequence::BracketSequence(const std::string& text) {
  const std::size_t n = text.size();
  for (auto* v : {&left_, &right_, &parent_, &size_, &sum_, &minDepth_}) v->reserve(n + n / 2);
  // Cartesian tree in one pass: the stack holds the right spine.
  std::vector<int> spine;
  for (char c : text) {
    const int node = NewNode(c);
    int last = -1;
    while (!spine.empty() && priority_[spine.back()] < priority_[node]) {
      last = spine.back();
      spine.pop_back();
    }
    left_[node] = last;
    if (last >= 0) parent_[last] = node;
    if (!spine.empty()) {
      right_[spine.back()] = node;
      parent_[node] = spine.back();
    }
    spine.push_back(node);
  }
  if (spine.empty()) return;
  root_ = spine.front();
  // Children come before parents in reverse pre-order, so one sweep pulls all.
  std::vector<int> order{root_};
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (left_[order[i]] >= 0) order.push_back(left_[order[i]]);
    if (right_[order[i]] >= 0) order.push_back(right_[order[i]]);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) Pull(*it);
}

int BracketSequence::NewNode(char c) {
  chars_.push_back(c);
  left_.push_back(-1);
  right_.push_back(-1);
  parent_.push_back(-1);
  size_.push_back(1);
  sum_.push_back(DepthStep(c));
  minDepth_.push_back(DepthStep(c));
  priority_.push_back(NextPriority(seed_));
  return static_cast<int>(chars_.size()) - 1;
}

void BracketSequence::Pull(int n) {
  const int l = left_[n], r = right_[n];
  const int here = Sum(l) + DepthStep(chars_[n]);
  size_[n] = Size(l) + 1 + Size(r);
  sum_[n] = here + Sum(r);
  int lowest = here;
  if (l >= 0) lowest = std::min(lowest, minDepth_[l]);
  if (r >= 0) lowest = std::min(lowest, here + minDepth_[r]);
  minDepth_[n] = lowest;
}

void BracketSequence::Split(int n, int count, int& first, int& rest) {
  if (n < 0) {
    first = rest = -1;
    return;
  }
  if (Size(left_[n]) < count) {
    int a, b;
    Split(right_[n], count - Size(left_[n]) - 1, a, b);
    right_[n] = a;
    if (a >= 0) parent_[a] = n;
    Pull(n);
    first = n;
    rest = b;
  } else {
    int a, b;
    Split(left_[n], count, a, b);
    left_[n] = b;
    if (b >= 0) parent_[b] = n;
    Pull(n);
    first = a;
    rest = n;
  }
}

int BracketSequence::Merge(int a, int b) {
  if (a < 0) return b;
  if (b < 0) return a;
  if (priority_[a] > priority_[b]) {
    right_[a] = Merge(right_[a], b);
    parent_[right_[a]] = a;
    Pull(a);
    return a;
  }
  left_[b] = Merge(a, left_[b]);
  parent_[left_[b]] = b;
  Pull(b);
  return b;
}

void BracketSequence::SetRoot(int n) {
  root_ = n;
  if (n >= 0) parent_[n] = -1;
}

int BracketSequence::Rank(int id) const {
  int rank = Size(left_[id]);
  for (int n = id; parent_[n] >= 0; n = parent_[n])
    if (right_[parent_[n]] == n) rank += Size(left_[parent_[n]]) + 1;
  return rank;
}

int BracketSequence::DepthAfter(int id) const {
  int depth = Sum(left_[id]) + DepthStep(chars_[id]);
  for (int n = id; parent_[n] >= 0; n = parent_[n]) {
    const int p = parent_[n];
    if (right_[p] == n) depth += Sum(left_[p]) + DepthStep(chars_[p]);
  }
  return depth;
}

int BracketSequence::InsertAt(int rank, char c) {
  int before, after;
  Split(root_, rank, before, after);
  const int node = NewNode(c);
  SetRoot(Merge(Merge(before, node), after));
  return node;
}

int BracketSequence::InsertBefore(int id, char c) { return InsertAt(Rank(id), c); }
int BracketSequence::InsertAfter(int id, char c) { return InsertAt(Rank(id) + 1, c); }

// The last node of subtree n whose depth after it is at most limit.
int BracketSequence::LastAtMost(int n, int depthBefore, int limit) const {
  while (n >= 0) {
    if (depthBefore + minDepth_[n] > limit) return -1;
    const int l = left_[n], r = right_[n];
    const int here = depthBefore + Sum(l) + DepthStep(chars_[n]);
    if (r >= 0 && here + minDepth_[r] <= limit) {
      depthBefore = here;
      n = r;
    } else if (here <= limit) {
      return n;
    } else {
      n = l;
    }
  }
  return -1;
}

// The first node of subtree n whose depth after it is at most limit.
int BracketSequence::FirstAtMost(int n, int depthBefore, int limit) const {
  while (n >= 0) {
    if (depthBefore + minDepth_[n] > limit) return -1;
    const int l = left_[n];
    if (l >= 0 && depthBefore + minDepth_[l] <= limit) {
      n = l;
      continue;
    }
    const int here = depthBefore + Sum(l) + DepthStep(chars_[n]);
    if (here <= limit) return n;
    depthBefore = here;
    n = right_[n];
  }
  return -1;
}

int BracketSequence::Next(int id) const {
  if (right_[id] >= 0) {
    int n = right_[id];
    while (left_[n] >= 0) n = left_[n];
    return n;
  }
  int n = id;
  while (parent_[n] >= 0 && right_[parent_[n]] == n) n = parent_[n];
  return parent_[n];
}

int BracketSequence::First() const {
  int n = root_;
  while (n >= 0 && left_[n] >= 0) n = left_[n];
  return n;
}

// Walking left from a ")" with depth d after it, the walk stops at the "("
// that follows the last earlier node whose depth is at most d (or at the
// first character, when the text starts at a depth of at most d). The
// earlier nodes are searched subtree by subtree on the way to the root.
int BracketSequence::MatchOfClose(int closeId) const {
  const int limit = DepthAfter(closeId);
  int before = limit - DepthStep(chars_[closeId]) - Sum(left_[closeId]);
  int found = LastAtMost(left_[closeId], before, limit);
  for (int n = closeId; found < 0 && parent_[n] >= 0; n = parent_[n]) {
    const int p = parent_[n];
    if (right_[p] != n) continue;
    if (before <= limit) {
      found = p;
      break;
    }
    before -= DepthStep(chars_[p]) + Sum(left_[p]);
    found = LastAtMost(left_[p], before, limit);
  }
  if (found >= 0) return Next(found);
  return limit >= 0 ? First() : -1;
}

// Walking right from a "(" with depth d before it, the walk stops at the
// first later node whose depth falls back to d.
int BracketSequence::MatchOfOpen(int openId) const {
  const int limit = DepthAfter(openId) - 1;
  int after = limit + 1;
  int found = FirstAtMost(right_[openId], after, limit);
  after += Sum(right_[openId]);
  for (int n = openId; found < 0 && parent_[n] >= 0; n = parent_[n]) {
    const int p = parent_[n];
    if (left_[p] != n) continue;
    after += DepthStep(chars_[p]);
    if (after <= limit) return p;
    found = FirstAtMost(right_[p], after, limit);
    after += Sum(right_[p]);
  }
  return found;
}

std::string BracketSequence::Text() const {
  std::string text;
  text.reserve(chars_.size());
  std::vector<int> stack;
  for (int n = root_; n >= 0 || !stack.empty();) {
    if (n >= 0) {
      stack.push_back(n);
      n = left_[n];
      continue;
    }
    n = stack.back();
    stack.pop_back();
    text.push_back(chars_[n]);
    n = right_[n];
  }
  return text;
}

}  // namespace curvella
