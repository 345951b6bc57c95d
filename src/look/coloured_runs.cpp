// Cutting a two-colour text into its runs: plain parts, and bracketed parts that stand out.
#include "look/coloured_runs.h"

#include <string>

namespace tw {

std::vector<ColouredRun> splitColouredText(std::string_view text) {
  // The text is read as pairs of a plain part and a bracketed part, as if "[]" closed it,
  // so the last plain part is a pair of its own. The first pair's bracket takes the first
  // colour, every later one the later colour. Empty runs are left out.
  std::vector<ColouredRun> runs;
  std::size_t pos = 0;
  bool firstPair = true;
  while (pos < text.size()) {
    const std::size_t open = text.find('[', pos);
    const std::string_view plain = text.substr(pos, open - pos);
    if (!plain.empty()) runs.push_back({std::string(plain), RunColour::Current});
    if (open == std::string_view::npos) break;

    // An unclosed "[" runs to the end of the text.
    const std::size_t close = text.find(']', open + 1);
    const std::string_view bracketed = text.substr(open + 1, close - open - 1);
    if (!bracketed.empty())
      runs.push_back({std::string(bracketed), firstPair ? RunColour::First : RunColour::Later});
    firstPair = false;
    if (close == std::string_view::npos) break;
    pos = close + 1;
  }
  return runs;
}

}  // namespace tw
