/*
 * Checks the text table in both of its languages: which entries exist, that they are well-formed
 * UTF-8, how long the paragraphs run, and the exact wording of chosen ones. Entries are read in
 * two ways: textIn looks one up by language code, while a TextTable holds one language at a time
 * and must be filled by scText before its entries can be read. One list of index ranges drives
 * both the existence test and the helper that compares a filled table, entry by entry, with
 * textIn. Tests with literal words pin down what such a comparison cannot.
 */
#include "text/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "text/keys/keys_common.h"

namespace tw {
namespace {

struct GroupRange {
  // Both ends count: {0, 0, 78} covers 79 entries.
  int group, first, last;
};
// The ranges sum to 416 entries. When a group grows, its range here and its first index past the
// end in the test of undefined indices move together: group 2 ends at 87 here, and {2, 88} is
// expected to be undefined there.
constexpr GroupRange kGroups[] = {{0, 0, 78}, {1, 0, 55}, {2, 1, 87}, {3, 1, 21},
                                  {4, 0, 25}, {5, 1, 25}, {6, 1, 14}, {7, 0, 9},
                                  {8, 0, 10}, {9, 0, 65}, {10, 0, 20}};
constexpr int kLanguages[] = {kIndonesian, kEnglish};

// The one entry that must be empty. The description of code 41 stands at index 42.
bool isEmptyDescription(int group, int index) {
  return group == 2 && index == 42;
}

// Characters of a UTF-8 text, or -1 when it is not valid UTF-8.
int utf8Length(const std::string& text) {
  int characters = 0;
  // The count goes up once per whole sequence, not per byte: the two bytes C2 B1 of the plus-minus
  // sign add one character.
  for (std::size_t i = 0; i < text.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length: 0xC2 >> 5 is 0x6, so two bytes. A
    // continuation byte (0x80 to 0xBF) in the lead position matches no pattern and gets 0.
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    // Length 0 has to leave here, since adding it to i would loop forever. The bounds test comes
    // before the loop below reads the following bytes, so a sequence cut off at the end of the
    // text gives -1.
    if (length == 0 || i + length > text.size()) return -1;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return -1;
    i += length;
  }
  return characters;
}

TEST(TextTable, EveryEntryIsDefinedInBothLanguagesAndOnlyCode41IsEmpty) {
  for (const GroupRange& g : kGroups)
    for (int index = g.first; index <= g.last; ++index) {
      SCOPED_TRACE(testing::Message() << "text[" << g.group << ", " << index << "]");
      EXPECT_TRUE(isTextDefined(g.group, index));
      for (int language : kLanguages) {
        const std::string& entry = textIn(language, g.group, index);
        // Works in both directions: the listed entry must be empty, and every other one must hold
        // text.
        EXPECT_EQ(entry.empty(), isEmptyDescription(g.group, index)) << "language " << language;
        // An empty entry has length 0 and passes; only the -1 for malformed text fails.
        EXPECT_GE(utf8Length(entry), 0) << "not UTF-8 in language " << language;
      }
    }
}

TEST(TextTable, IndicesOutsideTheGroupsAreUndefinedAndEmpty) {
  struct Case {
    int group, index;
  };
  // Mostly the index just before a group's first or just after its last, plus negative numbers, a
  // far index and a group past the last one.
  const Case cases[] = {{2, 0},    {3, 0},  {5, 0},  {6, 0},   {0, 79}, {1, 56}, {2, 88},
                        {3, 23},   {4, 26}, {5, 26}, {6, 15},  {0, -1}, {-1, 0}, {7, 10},
                        {7, 1000}, {8, 12}, {9, 66}, {10, 21}, {11, 0}};
  // Filled first, because an unfilled table answers with empty text even for defined entries, and
  // the check of at() below would then prove nothing.
  TextTable table;
  scText(table, kEnglish);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "text[" << c.group << ", " << c.index << "]");
    EXPECT_FALSE(isTextDefined(c.group, c.index));
    for (int language : kLanguages) EXPECT_EQ(textIn(language, c.group, c.index), "");
    EXPECT_EQ(table.at(c.group, c.index), "");
  }
}

TEST(TextTable, ParagraphsFitTheAdvisorBox) {
  struct Paragraphs {
    int group, first, last;
  };
  // Tutorial pages, agenda-type explanations, verdicts, party quotations.
  const Paragraphs paragraphs[] = {{4, 0, 25}, {5, 4, 25}, {6, 1, 13}, {3, 2, 4}};
  // The limit of 420 is in characters, not bytes, so a curly quote or a dash counts once.
  // Malformed text would give -1 and pass here; the existence test is the one that catches it.
  for (const Paragraphs& p : paragraphs)
    for (int index = p.first; index <= p.last; ++index)
      for (int language : kLanguages)
        EXPECT_LE(utf8Length(textIn(language, p.group, index)), 420)
            << "text[" << p.group << ", " << index << "] in language " << language;
}

TEST(TextTable, QuotedEntriesKeepTheirExactWording) {
  struct Case {
    int group, index;
    const char* indonesian;
    const char* english;
  };
  const Case cases[] = {
      {0, 60, "DANA TAK CUKUP", "NOT ENOUGH FUNDS"},  // outcome flag 0
      {0, 61, "BERHASIL", "SUCCEEDED"},               // outcome flag 1
      {0, 18, "BERITA", "NEWS"},                      // not a week label
      {0, 19, "MINGGU 1", "WEEK 1"},
      {0, 28, "MINGGU 10", "WEEK 10"},
      // Trailing spaces are part of the entries and are drawn (the English ones
      // were mended: a name followed by a level read with two spaces).
      {0, 47, "BAJAK ELIT PARTAI", "HIJACK PARTY ELITE"},
      {0, 73, "<< pilih", "<< select"},
      {2, 71, "memilih ", "chose"},
      {2, 13, "kader melakukan secara sukarela ", "cadres volunteer"},
      {2, 1, "pamflet, baligo, selebaran", "pamphlets, billboards, flyers"},
      {2, 41, "bajak dengan iming-iming lebih besar", "hijack with a bigger lure"},
      {2, 42, "", ""},
      {2, 43, "bagi-bagi uang sebanyak 20k per kepala", "hand out money, 20k a head"},
      {2, 66, "korupsi bersama", "corruption by everyone together"},
      {2, 68, "T : Partai manakah yang menjadi pilihan Anda? (Akurasi \u00b14%)",
       "Q: Which party do you choose? (Accuracy \u00b14%)"},
      {2, 86, "berhasil membajak elit dari", "managed to hijack the elite of the"},
      {1, 0, "GOLONGAN PUTIH", "THE ABSTAINERS"},
      {1, 19, "Iblis", "Devil"},
      {1, 39, "Perempuan", "Women"},
      {1, 55,
       "Peluang untuk melakukan korupsi sangat besar dan kemungkinan ketahuan Komisi Anti "
       "Korupsi (KAK) menjadi kecil",
       "Great opportunities for corruption, and little chance of being caught by the "
       "Anti-Corruption Commission (ACC)"},
      {3, 7, "( sentuh untuk melanjutkan )", "( tap to continue )"},
      {5, 3, "dan tak ketahuan KPU/KPK", "and of going unnoticed by the ACC/EMI"},
      {6, 14, "Perhitungan suara sudah dimulai. Ayo kita lihat hasilnya.",
       "The count has begun. Let's see how many votes we've got."},
      {7, 0, "Kredit Pengembang", "Developer Credits"},
      {7, 3, "Musik", "Music"},
  };
  // The comparison is of whole strings, so a trailing space counts: "memilih " without its last
  // space would fail.
  for (const Case& c : cases) {
    EXPECT_EQ(textIn(kIndonesian, c.group, c.index), c.indonesian)
        << "text[" << c.group << ", " << c.index << "]";
    EXPECT_EQ(textIn(kEnglish, c.group, c.index), c.english)
        << "text[" << c.group << ", " << c.index << "]";
  }
}

// The sixteen campaign managers by name, in the order of their cards: a
// name that slips to another manager or into the other language shows here.
TEST(TextTable, TheSixteenManagersKeepTheirNamesInEachLanguage) {
  // "Designer" and "Sultan" read the same in both languages, so those rows show a wrong order but
  // not a mixed-up language.
  const std::pair<const char*, const char*> names[] = {
      {"Mahasiswa", "Student"},
      {"Sekretaris", "Secretary"},
      {"Aktivis", "Activist"},
      {"Dokter", "Doctor"},
      {"Pengacara", "Lawyer"},
      {"Designer", "Designer"},
      {"Pemuka Agama", "Religious Leader"},
      {"Insinyur", "Engineer"},
      {"Intelijen", "Intelligence Agent"},
      {"Pemilik TV", "TV Owner"},
      {"Mantan Tentara", "Former Soldier"},
      {"Pengusaha", "Businessman"},
      {"Artis", "Celebrity"},
      {"Sultan", "Sultan"},
      {"Malaikat", "Angel"},
      {"Iblis", "Devil"},
  };
  // Two tables filled side by side, so each must keep its own language while the other is in use.
  TextTable indonesian, english;
  scText(indonesian, kIndonesian);
  scText(english, kEnglish);
  // Managers count from 1 and the list from 0: manager 16 reads names[15], "Devil". The list must
  // keep at least as many rows as this loop has steps.
  for (int m = 1; m <= 16; ++m) {
    EXPECT_EQ(indonesian.at(key::managerName(m)), names[m - 1].first) << "manager " << m;
    EXPECT_EQ(english.at(key::managerName(m)), names[m - 1].second) << "manager " << m;
  }
}

TEST(TextTable, PartyQuotationsSpeakOfTheirPartysThemeAndNameTheirAuthor) {
  // The flower and the love party quote sayings about their own emblem; the arrow's sense
  // of direction is told in images (a port, guiding from the front), so no one word shows it.
  struct Case {
    int party;
    const char* indonesianWord;
    const char* englishWord;
  };
  const Case cases[] = {{1, "", ""}, {2, "bunga", "flower"}, {3, "cinta", "love"}};
  for (const Case& c : cases) {
    // Party p's quotation is entry 1 + p of group 3, so party 2 reads index 3. These are the
    // indices 2 to 4 that the paragraph test measures.
    const std::string indonesian = textIn(kIndonesian, 3, 1 + c.party);
    const std::string english = textIn(kEnglish, 3, 1 + c.party);
    SCOPED_TRACE(testing::Message() << "party " << c.party);
    EXPECT_NE(indonesian.find(c.indonesianWord), std::string::npos) << indonesian;
    EXPECT_NE(english.find(c.englishWord), std::string::npos) << english;
    // A quotation, then a dash and the person quoted.
    for (const std::string& quote : {indonesian, english})
      EXPECT_NE(quote.find("\u201d \u2014 "), std::string::npos) << quote;
  }
}

// Every entry the table shows equals that language's entry.
void expectWholeTableIn(const TextTable& table, int language) {
  // The table reports the language it really shows: after an unknown code the caller passes
  // kEnglish here, not that code.
  EXPECT_EQ(table.language(), language);
  // A failed ASSERT leaves only this helper, at the first wrong entry; the calling test goes on
  // with its next step.
  for (const GroupRange& g : kGroups)
    for (int index = g.first; index <= g.last; ++index)
      ASSERT_EQ(table.at(g.group, index), textIn(language, g.group, index))
          << "text[" << g.group << ", " << index << "]";
}

// One table is refilled throughout, so an entry left over from the previous language would show.
// Going back to English tests the switch in both directions.
TEST(TextTable, SwitchingLanguageReplacesEveryEntry) {
  TextTable table;
  scText(table, kEnglish);
  expectWholeTableIn(table, kEnglish);
  scText(table, kIndonesian);
  expectWholeTableIn(table, kIndonesian);
  // A literal word, because the helper only compares the table with textIn and would not notice if
  // both had the languages swapped.
  EXPECT_EQ(table.at(0, 0), "MAIN");
  scText(table, kEnglish);
  expectWholeTableIn(table, kEnglish);
  EXPECT_EQ(table.at(0, 0), "PLAY");
}

TEST(TextTable, UnknownLanguageCodesReadEnglish) {
  for (int code : {-1, 2, 99}) {
    TextTable table;
    // Starts in Indonesian so that the unknown code must actually replace the entries; a call that
    // left the table alone would fail below.
    scText(table, kIndonesian);
    scText(table, code);
    expectWholeTableIn(table, kEnglish);
    EXPECT_EQ(textIn(code, 0, 5), "NEW GAME");
  }
}

// Both entries are defined in the languages, yet a table that scText has not filled returns empty
// text for them.
TEST(TextTable, IsEmptyUntilFilled) {
  const TextTable table;
  EXPECT_EQ(table.at(0, 0), "");
  EXPECT_EQ(table.at(1, 1), "");
}

}  // namespace
}  // namespace tw
