// How continuing answers a saved set that was damaged, pieced together or
// cannot be read: accepted whole, rejected as damage (and its files
// deleted), or unreadable with every file kept as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "saved_set.h"
#include "storage/savegame.h"
#include "storage_dir.h"

namespace tw {
namespace {

const char* const kSetFiles[] = {"savegame.ini", "nopar.ini", "para.ini",
                                 "parb.ini",     "parc.ini",  "ledger.ini"};

enum class Answer { Whole, Damage, Unreadable };

const char* nameOf(Answer a) {
  return a == Answer::Whole ? "accepted whole" : a == Answer::Damage ? "damage" : "unreadable";
}

class SavedDamage : public test::StorageDirTest {
 protected:
  void SetUp() override {
    StorageDirTest::SetUp();
    saved = std::make_unique<Campaign>(test::campaignInWeek(4, 2024, ledger.get()));
    ASSERT_TRUE(scSavegame(*saved, dir, ledger.get()));
  }

  // Continues, checks what the answer promises and returns it. With
  // `fewFiles` the load finds no file handle to spare.
  Answer answer(StorageFault& fault, bool fewFiles) {
    std::vector<std::string> before;
    for (const char* name : kSetFiles) {
      std::error_code ec;
      before.push_back(std::filesystem::is_regular_file(pathOf(name), ec) ? slurp(name) : "");
    }
    auto loaded = std::make_unique<Campaign>(test::readyToLoad());
    GameRandom rng(3);
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (fewFiles) {
      // A new descriptor would take the lowest free number: allow none from there.
      const int lowestFree = dup(0);
      close(lowestFree);
      rlimit none = files;
      none.rlim_cur = static_cast<rlim_t>(lowestFree);
      setrlimit(RLIMIT_NOFILE, &none);
    }
    // A load that waits on a pipe never returns; this ends the test instead.
    alarm(20);
    const LoadResult result = scOpengame(*loaded, rng, dir, &fault);
    alarm(0);
    if (fewFiles) setrlimit(RLIMIT_NOFILE, &files);
    switch (result) {
      case LoadResult::Accepted:
        EXPECT_EQ(encodeSavedSet(*loaded, 0), encodeSavedSet(*saved, 0)) << "not the saved values";
        return Answer::Whole;
      case LoadResult::Rejected:
        for (const char* name : kSetFiles) EXPECT_FALSE(exists(name)) << name << " survived";
        return Answer::Damage;
      case LoadResult::Unreadable:
        for (int f = 0; f < kSavedFileCount; ++f) {
          if (before[f].empty()) continue;  // not a file, or one the test cannot read
          EXPECT_EQ(slurp(kSetFiles[f]), before[f]) << kSetFiles[f] << " changed";
        }
        return Answer::Unreadable;
    }
    return Answer::Damage;
  }

  // Puts something other than a file at `name`.
  void replaceWith(const std::string& name, const std::function<void(const char*)>& make) const {
    std::filesystem::remove(pathOf(name));
    make(pathOf(name).c_str());
  }
  // Rewrites the set on disk through `change`; a file it drops is removed.
  void edit(const std::function<SavedTexts(const SavedTexts&)>& change) const {
    SavedTexts texts;
    for (int f = 0; f < kSavedFileCount; ++f)
      if (exists(kSetFiles[f])) texts[f] = slurp(kSetFiles[f]);
    const SavedTexts changed = change(texts);
    for (int f = 0; f < kSavedFileCount; ++f) {
      if (changed[f] == texts[f]) continue;
      if (changed[f]) {
        put(kSetFiles[f], *changed[f]);
      } else {
        std::filesystem::remove(pathOf(kSetFiles[f]));
      }
    }
  }
  void edit(int, const std::function<SavedTexts(const SavedTexts&)>& change) const { edit(change); }
  void dropKey(int file, std::string_view key) const {
    edit(file, [&](const SavedTexts& s) { return test::withoutKey(s, file, key); });
  }

  std::unique_ptr<CampaignLedger> ledger = std::make_unique<CampaignLedger>();
  std::unique_ptr<Campaign> saved;
};

struct DamageCase {
  const char* what;
  std::function<void()> damage;
  Answer expected;
  StorageReason reason = StorageReason::Other;  // of an unreadable set
  bool fewFiles = false;                        // loaded with no file handle to spare
  bool deniesAccess = false;                    // cannot be set up for root
  bool special = false;                         // a pipe, which only a real system makes
};

// The browser build's file system (under node in the tests) sets no limit
// on file handles and makes no pipes.
#ifdef __EMSCRIPTEN__
constexpr bool kSystemFiles = false;
#else
constexpr bool kSystemFiles = true;
#endif

TEST_F(SavedDamage, EachFaultHasItsAnswer) {
  const DamageCase cases[] = {
      {"untouched", [] {}, Answer::Whole},
      {"a set whose seal was cut off",
       [&] {
         const std::string main = slurp("savegame.ini");
         put("savegame.ini", main.substr(0, main.size() - 18) + "\n");
       },
       Answer::Damage},
      {"a key the loader does not know: the checksum no longer matches",
       [&] { put("para.ini", slurp("para.ini") + "paextra=123456\n"); }, Answer::Damage},
      {"a key the loader does not know, sealed again",
       [&] { edit([](const SavedTexts& s) { return test::withRawText(s, 2, "paextra", "1"); }); },
       Answer::Whole},
      {"the ledger missing", [&] { std::filesystem::remove(pathOf("ledger.ini")); },
       Answer::Damage},
      {"a ledger entry that names no party",
       [&] {
         edit([](const SavedTexts& s) {
           IniDocument doc = parseIni(*s[kLedgerFile]);
           // The second number of week 1's first entry is its party.
           std::string entry = *doc.find("ledger")->find("lgw1e0");
           const std::size_t from = entry.find(' ') + 1;
           const long long offset = ledgerKeyOffset(kWeeks + 1 + kMaxWeekEntries);
           entry.replace(from, entry.find(' ', from) - from, encodeStored(9, offset));
           return test::withRawText(s, kLedgerFile, "lgw1e0", entry);
         });
       },
       Answer::Damage},
      {"a set written before the ledger was kept",
       [&] { edit([](const SavedTexts& s) { return test::unsealed(s); }); }, Answer::Whole},
      {"a set from before the ledger, a ledger of another save beside it",
       [&] {
         edit([](const SavedTexts& s) { return test::unsealed(s); });
         put("ledger.ini", encodeSavedSet(*saved, 7)[kLedgerFile]);
       },
       Answer::Whole},
      {"a set from before the ledger with a key the loader does not know",
       [&] {
         edit([](const SavedTexts& s) { return test::unsealed(s); });
         put("para.ini", slurp("para.ini") + "paextra=123456\n");
       },
       Answer::Whole},
      {"the main file without its first key", [&] { dropKey(0, "savmneme"); }, Answer::Damage},
      {"the abstainers without a voter key", [&] { dropKey(1, "nopelves"); }, Answer::Damage},
      {"party 1 without a reputation key", [&] { dropKey(2, "paschmo"); }, Answer::Damage},
      {"party 2 without a voter key", [&] { dropKey(3, "pbtransprocess"); }, Answer::Damage},
      {"party 3 without its last outcome flag", [&] { dropKey(4, "pcalbuminoidal"); },
       Answer::Damage},
      {"a file without its stamp", [&] { dropKey(1, "nostempel"); }, Answer::Damage},
      {"a stamp with characters after its number",
       [&] {
         edit(1, [](const SavedTexts& s) {
           const std::string stamp = *parseIni(*s[1]).find(kSavedSections[1])->find("nostempel");
           return test::withRawText(s, 1, "nostempel", stamp + "x");
         });
       },
       Answer::Damage},
      {"a party file cut after its section line", [&] { put("parb.ini", "[parb]\n"); },
       Answer::Damage},
      {"an empty companion", [&] { put("nopar.ini", ""); }, Answer::Damage},
      {"a companion missing", [&] { std::filesystem::remove(pathOf("parc.ini")); }, Answer::Damage},
      {"a companion far larger than any of ours",
       [&] { put("para.ini", slurp("para.ini") + std::string(2 << 20, ';')); }, Answer::Damage},
      {"the main file of week 8 with the companions of week 4",
       [&] { put("savegame.ini", encodeSavedSet(test::campaignInWeek(8), 7)[0]); }, Answer::Damage},
      {"a party file of another campaign",
       [&] { put("parb.ini", encodeSavedSet(test::campaignInWeek(4, 77), 7)[3]); }, Answer::Damage},
      {"one file left from an earlier save of the same week",
       [&] {
         const std::string earlier = slurp("para.ini");
         ASSERT_TRUE(scSavegame(*saved, dir));
         put("para.ini", earlier);
       },
       Answer::Damage},
      {"the electorate of the saved week raised",
       [&] {
         edit(1, [](const SavedTexts& s) { return test::withValue(s, 1, "nohorrebow", 5e7); });
       },
       Answer::Damage},
      {"a pipe at a party file's name",
       [&] { replaceWith("parb.ini", [](const char* path) { ASSERT_EQ(mkfifo(path, 0600), 0); }); },
       Answer::Unreadable, StorageReason::NotRegularFile, false, false, true},
      {"a directory at the abstainers' name",
       [&] {
         replaceWith("nopar.ini",
                     [](const char* path) { std::filesystem::create_directory(path); });
       },
       Answer::Unreadable, StorageReason::NotRegularFile},
      {"too many files open", [] {}, Answer::Unreadable, StorageReason::TooManyFiles, true},
      {"a file the player may not read",
       [&] { std::filesystem::permissions(pathOf("para.ini"), std::filesystem::perms::none); },
       Answer::Unreadable, StorageReason::Permission, false, true},
  };
  for (const DamageCase& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.deniesAccess && geteuid() == 0) continue;  // access is never denied to root
    if (!kSystemFiles && (k.fewFiles || k.special)) continue;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    ASSERT_TRUE(scSavegame(*saved, dir, ledger.get()));
    k.damage();
    if (HasFatalFailure()) return;

    StorageFault fault;
    const Answer got = answer(fault, k.fewFiles);

    EXPECT_EQ(got, k.expected) << nameOf(got) << ", not " << nameOf(k.expected);
    if (got == Answer::Unreadable && k.expected == Answer::Unreadable) {
      EXPECT_EQ(fault.reason, k.reason);
      EXPECT_FALSE(fault.file.empty());
    }
    std::error_code ec;
    std::filesystem::permissions(pathOf("para.ini"), std::filesystem::perms::owner_all, ec);
  }
}

// A file cut short anywhere is damage: at every line of every file, and at
// every byte of each file's last two lines, where a cut value is still a
// number. In a set from before the checksum only the final newline may go.
TEST(SavedCuts, AFileCutAnywhereIsDamage) {
  const Campaign saved = test::campaignInWeek(4);
  for (const bool sealed : {true, false}) {
    SCOPED_TRACE(sealed ? "sealed" : "from before the checksum");
    const SavedTexts whole = sealed ? test::textsOf(saved) : test::unsealed(test::textsOf(saved));
    auto loaded = std::make_unique<Campaign>();
    for (int f = 0; f < kSavedFileCount; ++f) {
      if (!whole[f]) continue;
      const std::string& text = *whole[f];
      const std::size_t lastTwo = text.rfind('\n', text.rfind('\n', text.size() - 2) - 1) + 1;
      for (std::size_t cut = 0; cut < text.size(); ++cut) {
        if (cut < lastTwo && cut > 0 && text[cut - 1] != '\n') continue;
        SavedTexts texts = whole;
        texts[f] = text.substr(0, cut);
        *loaded = test::readyToLoad();
        GameRandom rng(1);
        const bool onlyTheNewline = cut + 1 == text.size();
        EXPECT_EQ(loadSavedSet(*loaded, rng, texts),
                  onlyTheNewline && !sealed ? LoadResult::Accepted : LoadResult::Rejected)
            << kSetFiles[f] << " cut at byte " << cut << " of " << text.size();
      }
    }
  }
}

}  // namespace
}  // namespace tw
