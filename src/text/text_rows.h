#pragma once
// The fixed entries of the text table, one row per entry with both languages side by side.
// The paragraphs (tutorial pages, agenda-type explanations, verdicts, party quotations)
// come from paragraphs.h instead.
#include <cstddef>
#include <span>

namespace tw {

struct TextRow {
  int index;
  const char* indonesian;
  const char* english;
};

// Whether the rows name every index first..last once, in order; checked at compile time
// so that a slipped index cannot shadow or drop an entry.
template <std::size_t N>
constexpr bool coversRange(const TextRow (&rows)[N], int first, int last) {
  if (static_cast<int>(N) != last - first + 1) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].index != first + static_cast<int>(i)) return false;
  return true;
}

// Whether the rows' indices strictly ascend.
template <std::size_t N>
constexpr bool ascends(const TextRow (&rows)[N]) {
  for (std::size_t i = 1; i < N; ++i)
    if (rows[i].index <= rows[i - 1].index) return false;
  return true;
}

std::span<const TextRow> labelRows();           // group 0, entries 0..78
std::span<const TextRow> nameRows();            // group 1, entries 0..55
std::span<const TextRow> descriptionRows();     // group 2, entries 1..87
std::span<const TextRow> messageRows();         // group 3, entries 1 and 5..21
std::span<const TextRow> chanceFragmentRows();  // group 5, entries 1..3
std::span<const TextRow> countOpeningRows();    // group 6, entry 14
std::span<const TextRow> creditRows();          // group 7, entries 0..9
std::span<const TextRow> rankedRows();          // group 8, entries 0..10
std::span<const TextRow> debriefRows();         // group 9, entries 0..56

}  // namespace tw
