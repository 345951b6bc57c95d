#pragma once
// The text table, addressed text[group, index], in each language of po/LINGUAS; its entries
// are generated from the translators' files po/*.po when the game is built.
#include <string>

#include "text/text_key.h"

namespace tw {

inline constexpr int kIndonesian = 0;
inline constexpr int kEnglish = 1;

class TextTable {
 public:
  // An entry of the current language (UTF-8); an undefined entry is "".
  const std::string& at(int group, int index) const;
  const std::string& at(TextKey key) const { return at(key.group, key.index); }
  int language() const { return language_; }
  // Whether every entry reads in the pseudo-language (usePseudoLanguage).
  bool pseudo() const { return pseudo_; }

 private:
  friend void scText(TextTable& table, int language);
  friend void usePseudoLanguage(TextTable& table);
  int language_ = kEnglish;
  bool pseudo_ = false;
  const std::string* const* groups_ = nullptr;
};

// Fills the table for `language` (0 Indonesian, 1 English; any other code reads English).
void scText(TextTable& table, int language);

// From now on the table shows the tests' pseudo-language (pseudoText of each English entry)
// whatever language scText names, so a walk over the screens shows which texts would
// overflow in a longer language. The language itself is kept and still switches.
void usePseudoLanguage(TextTable& table);

// Whether text[group, index] is defined, and its entry in a given language.
bool isTextDefined(int group, int index);
const std::string& textIn(int language, int group, int index);
inline const std::string& textIn(int language, TextKey key) {
  return textIn(language, key.group, key.index);
}

}  // namespace tw
