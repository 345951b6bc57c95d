#include "text/pseudo_text.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <vector>

namespace tw {
namespace {

// Accented forms of the ASCII letters that have one in Latin-1.
const char* accented(char c) {
  switch (c) {
    case 'a':
      return "á";
    case 'c':
      return "ç";
    case 'e':
      return "é";
    case 'i':
      return "í";
    case 'n':
      return "ñ";
    case 'o':
      return "ö";
    case 'u':
      return "ü";
    case 'y':
      return "ý";
    case 'A':
      return "Á";
    case 'C':
      return "Ç";
    case 'E':
      return "É";
    case 'I':
      return "Í";
    case 'N':
      return "Ñ";
    case 'O':
      return "Ö";
    case 'U':
      return "Ü";
    case 'Y':
      return "Ý";
    default:
      return nullptr;
  }
}

// Filler in the case of the word it follows: capitals are the wider ones.
constexpr const char* kUpperFiller[] = {"À", "È", "Ì", "Ò", "Ù"};
constexpr const char* kLowerFiller[] = {"à", "è", "ì", "ò", "ù"};

bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
bool separatesWords(char c) {
  return c == ' ' || c == '\n';
}

// ceil(0.4 * characters)
std::size_t fillerFor(std::size_t characters) {
  return (characters * 2 + 4) / 5;
}

}  // namespace

std::string pseudoText(std::string_view english) {
  // The words, each with the characters of the text up to its end; the filler after a word
  // brings the text read so far to 40% over, and the last word takes what the whole text
  // still needs. Words of punctuation alone ("(", "-") take none unless no word has a letter.
  struct Word {
    std::size_t end = 0;         // byte offset after the word
    std::size_t characters = 0;  // characters of the text up to the end
    bool hasLetter = false;
  };
  std::vector<Word> words;
  std::size_t characters = 0;
  bool inWord = false;
  for (std::size_t i = 0; i < english.size(); ++i) {
    const char c = english[i];
    if (isContinuationByte(c)) {
      if (inWord) words.back().end = i + 1;
      continue;
    }
    ++characters;
    if (separatesWords(c)) {
      inWord = false;
      continue;
    }
    if (!inWord) words.push_back({});
    inWord = true;
    words.back().end = i + 1;
    words.back().characters = characters;
    words.back().hasLetter = words.back().hasLetter || std::isalpha(static_cast<unsigned char>(c));
  }
  const bool anyLetter =
      std::any_of(words.begin(), words.end(), [](const Word& w) { return w.hasLetter; });
  std::vector<Word> filled;
  for (const Word& w : words)
    if (w.hasLetter || !anyLetter) filled.push_back(w);
  if (!filled.empty()) filled.back().characters = characters;

  std::string out;
  out.reserve(english.size() * 2);
  std::size_t next = 0, given = 0;
  bool upper = false;
  for (std::size_t i = 0; i < english.size(); ++i) {
    const char c = english[i];
    if (c >= 'A' && c <= 'Z') upper = true;
    if (c >= 'a' && c <= 'z') upper = false;
    const char* accent = accented(c);
    if (accent != nullptr)
      out += accent;
    else
      out += c;
    if (next < filled.size() && i + 1 == filled[next].end) {
      // The table is picked before it is indexed: GCC 12 with UBSan indexes a conditional
      // between two arrays wrongly.
      const char* const* filler = upper ? kUpperFiller : kLowerFiller;
      for (const std::size_t wanted = fillerFor(filled[next].characters); given < wanted; ++given)
        out += filler[given % std::size(kUpperFiller)];
      ++next;
    }
  }
  return out;
}

}  // namespace tw
