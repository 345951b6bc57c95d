#pragma once
// The runs of a two-colour text.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Runs of a two-colour text: plain parts in the current colour, the first
// bracketed part in the first colour and later ones in the later colour.
enum class RunColour { Current, First, Later };
struct ColouredRun {
  std::string text;
  RunColour colour;
  friend bool operator==(const ColouredRun&, const ColouredRun&) = default;
};
std::vector<ColouredRun> splitColouredText(std::string_view text);

}  // namespace tw
