#pragma once
// A text that takes inserted characters and finds matching brackets in
// logarithmic time (an implicit treap with depth sums), so that bracketing
// every power of a long line does not rescan it for each power.
#include <cstdint>
#include <string>
#include <vector>

namespace curvella {

class BracketSequence {
 public:
  // Characters are addressed by stable ids: the text's own characters by
  // their index, inserted ones by the ids that the inserts return.
  explicit BracketSequence(const std::string& text);

  int InsertBefore(int id, char c);
  int InsertAfter(int id, char c);

  // The bracket that a depth count from the given one reaches first, as a
  // walk over the text would find it; -1 when the walk runs off the text.
  int MatchOfClose(int closeId) const;
  int MatchOfOpen(int openId) const;

  std::string Text() const;

 private:
  int NewNode(char c);
  int Size(int n) const { return n < 0 ? 0 : size_[n]; }
  int Sum(int n) const { return n < 0 ? 0 : sum_[n]; }
  void Pull(int n);
  void Split(int n, int count, int& first, int& rest);
  int Merge(int a, int b);
  void SetRoot(int n);
  int Rank(int id) const;
  int DepthAfter(int id) const;
  int Next(int id) const;
  int First() const;
  int InsertAt(int rank, char c);
  int LastAtMost(int n, int depthBefore, int limit) const;
  int FirstAtMost(int n, int depthBefore, int limit) const;

  std::vector<char> chars_;
  std::vector<int> left_, right_, parent_, size_, sum_, minDepth_;
  std::vector<std::uint64_t> priority_;
  std::uint64_t seed_ = 0x9E3779B97F4A7C15ull;
  int root_ = -1;
};

}  // namespace curvella
