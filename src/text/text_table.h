#pragma once
// The bilingual text table, addressed text[group, index].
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

 private:
  friend void scText(TextTable& table, int language);
  int language_ = kEnglish;
  const std::string* const* groups_ = nullptr;
};

// Fills the table for `language` (0 Indonesian, 1 English).
void scText(TextTable& table, int language);

// Whether text[group, index] is defined, and its entry in a given language.
bool isTextDefined(int group, int index);
const std::string& textIn(int language, int group, int index);
inline const std::string& textIn(int language, TextKey key) {
  return textIn(language, key.group, key.index);
}

}  // namespace tw
