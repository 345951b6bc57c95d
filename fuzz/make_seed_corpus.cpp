// Writes the seed corpus of the saved-set fuzz target: real saved sets of
// campaigns played by the manager's choice, as the fuzz input holds them
// (the five files in writing order, separated by NUL bytes).
//   fuzz_seed_corpus fuzz/corpus/savegame
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "storage/save_format.h"

namespace {

// A campaign of `party` being planned in week `week`.
std::unique_ptr<tw::Campaign> planning(int party, int week, std::uint64_t seed) {
  auto c = std::make_unique<tw::Campaign>();
  tw::GameRandom rng(seed);
  tw::setUpCampaign(*c, rng, {party, 3 + party, 4 * party});
  for (int w = 1; w < week; ++w) {
    c->cw = w;
    tw::playWeek(*c, rng);
  }
  c->cw = week;
  tw::enterWorkroom(*c, rng);
  return c;
}

// The first `files` files of the set; `sealed` false writes the five files
// of a set saved before the ledger was kept, its main file without the seal.
bool write(const std::string& dir, const char* name, const tw::Campaign& c, int files,
           bool sealed = true) {
  auto texts = tw::encodeSavedSet(c, 0x7E57C0DE5EEDull);
  if (!sealed) texts[0].erase(texts[0].size() - 18, 17);  // " <16 hex digits>"
  std::string input;
  for (int f = 0; f < files; ++f) {
    if (f > 0) input += '\0';
    input += texts[f];
  }
  std::ofstream out(dir + "/" + name, std::ios::binary);
  out << input;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seed_corpus DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  auto overLimit = planning(2, 4, 4);
  overLimit->voter0[2][4] += 5000000;  // rejected by the check
  constexpr int kAll = tw::kSavedFileCount;
  const bool ok = write(dir, "week1_party1", *planning(1, 1, 1), kAll) &&
                  write(dir, "week6_party3", *planning(3, 6, 6), kAll) &&
                  write(dir, "week10_party2", *planning(2, 10, 10), kAll) &&
                  write(dir, "week4_over_limit", *overLimit, kAll) &&
                  write(dir, "week6_before_the_ledger", *planning(3, 6, 6), 5, false) &&
                  write(dir, "companion_missing", *planning(1, 2, 2), 2);
  if (!ok) std::fprintf(stderr, "fuzz_seed_corpus: cannot write into %s\n", dir.c_str());
  return ok ? 0 : 1;
}
