#pragma once
// A named entry of the text table: kTitleSelectParty rather than at(0, 7).
namespace tw {

struct TextKey {
  int group = 0;
  int index = 0;
  friend constexpr bool operator==(TextKey, TextKey) = default;
};

// Rows that run on from a first entry: week w, category c, agenda type t.
constexpr TextKey offsetKey(TextKey first, int by) {
  return {first.group, first.index + by};
}

}  // namespace tw
