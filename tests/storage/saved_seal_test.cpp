// The checksum that seals a saved set: every change to a byte of any of the
// six files is refused, before the values are read, and a set written
// before the seal still loads.
#include <gtest/gtest.h>

#include <memory>

#include "saved_set.h"
#include "storage/savegame.h"

namespace tw {
namespace {

// The ways a single byte can change.
struct ByteChange {
  const char* what;
  // The file with byte `at` changed; false when the change leaves it as it was.
  bool (*apply)(std::string& text, std::size_t at, int variant);
  int variants;
};

bool flipBit(std::string& text, std::size_t at, int bit) {
  text[at] = static_cast<char>(text[at] ^ (1 << bit));
  return true;
}
bool removeByte(std::string& text, std::size_t at, int) {
  text.erase(at, 1);
  return true;
}
bool insertDigit(std::string& text, std::size_t at, int) {
  text.insert(at, 1, '7');
  return true;
}

constexpr ByteChange kChanges[] = {
    {"one bit flipped", flipBit, 8},
    {"the byte removed", removeByte, 1},
    {"a digit put before it", insertDigit, 1},
};

TEST(SavedSeal, EverySingleByteChangeIsRefused) {
  auto ledger = std::make_unique<CampaignLedger>();
  const Campaign saved = test::campaignInWeek(3, 2024, ledger.get());
  const auto encoded = encodeSavedSet(saved, test::kTestStamp, ledger.get());
  SavedTexts whole;
  for (int f = 0; f < kSavedFileCount; ++f) whole[f] = encoded[f];
  auto loaded = std::make_unique<Campaign>();
  GameRandom rng(1);
  *loaded = test::readyToLoad();
  ASSERT_EQ(loadSavedSet(*loaded, rng, whole), LoadResult::Accepted);

  long tried = 0, accepted = 0;
  for (const ByteChange& change : kChanges) {
    for (int f = 0; f < kSavedFileCount; ++f) {
      for (std::size_t at = 0; at < whole[f]->size(); ++at) {
        for (int v = 0; v < change.variants; ++v) {
          SavedTexts texts = whole;
          change.apply(*texts[f], at, v);
          ++tried;
          // Reading alone: what loading refuses, it refuses here first.
          if (readSavedSet(*loaded, texts)) {
            ++accepted;
            ADD_FAILURE() << change.what << " at byte " << at << " of " << kSavedFileNames[f]
                          << " loads as a good save";
          }
        }
      }
    }
  }
  EXPECT_EQ(accepted, 0) << "of " << tried << " changes";
}

TEST(SavedSeal, AnOldSetLoadsAndItsEditsAreCheckedAsBefore) {
  const Campaign saved = test::campaignInWeek(3);
  const SavedTexts old = test::unsealed(test::textsOf(saved));
  ASSERT_FALSE(old[kLedgerFile].has_value());
  auto loaded = std::make_unique<Campaign>(test::readyToLoad());
  auto ledger = std::make_unique<CampaignLedger>();
  ledger->weeks[0].recorded = true;
  GameRandom rng(1);
  ASSERT_TRUE(readSavedSet(*loaded, old, ledger.get()));
  EXPECT_EQ(encodeSavedSet(*loaded, 0), encodeSavedSet(saved, 0));
  // No ledger of its own: the weeks before it are not known.
  EXPECT_EQ(firstRecordedWeek(*ledger), -1);
  // The plausibility check still guards it.
  *loaded = test::readyToLoad();
  EXPECT_EQ(loadSavedSet(*loaded, rng, test::withValue(old, 1, "noreforest", 5e7)),
            LoadResult::Rejected);
}

TEST(SavedSeal, TheLedgerComesBackWithTheSet) {
  auto ledger = std::make_unique<CampaignLedger>();
  const Campaign saved = test::campaignInWeek(5, 2024, ledger.get());
  auto loaded = std::make_unique<Campaign>(test::readyToLoad());
  auto back = std::make_unique<CampaignLedger>();
  GameRandom rng(1);
  const auto encoded = encodeSavedSet(saved, 5, ledger.get());
  SavedTexts texts;
  for (int f = 0; f < kSavedFileCount; ++f) texts[f] = encoded[f];
  ASSERT_EQ(loadSavedSet(*loaded, rng, texts, back.get()), LoadResult::Accepted);
  EXPECT_EQ(firstRecordedWeek(*back), 0);
  for (int w = 0; w <= kWeeks; ++w) EXPECT_EQ(back->weeks[w].count, ledger->weeks[w].count) << w;
  // Every entry came back: written again, the set is the same byte for byte.
  EXPECT_EQ(encodeSavedSet(*loaded, 5, back.get()), encoded);
}

}  // namespace
}  // namespace tw
