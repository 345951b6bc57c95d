// Writes the libFuzzer dictionary of our INI files (one quoted token a line,
// bytes outside plain text as \xNN): every key of the saved
// set and of the settings as a "key=" token, the section headers and the
// spellings numbers take, so mutations reach the keys deep in a file.
//   fuzz_dictionary > saved.dict
#include <cstdio>
#include <string_view>

#include "storage/save_keys.h"
#include "storage/settings_format.h"

namespace {

void token(std::string_view text) {
  std::printf("\"");
  for (char ch : text) {
    if (ch == '\n') {
      std::printf("\\x0A");
    } else if (ch == '"' || ch == '\\') {
      std::printf("\\%c", ch);
    } else {
      std::printf("%c", ch);
    }
  }
  std::printf("\"\n");
}

void key(std::string_view name) {
  std::printf("\"\\x0A%.*s=\"\n", static_cast<int>(name.size()), name.data());
}

}  // namespace

int main() {
  using namespace tw;
  for (std::string_view s : kSavedSections)
    std::printf("\"[%.*s]\\x0A\"\n", int(s.size()), s.data());
  std::printf("\"[%.*s]\\x0A\"\n", int(kSettingsSection.size()), kSettingsSection.data());
  for (std::string_view k : kMainKeys) key(k);
  for (std::string_view k : kAbstainerKeys) key(k);
  for (int p = 1; p <= kParties; ++p)
    for (std::string_view k : kPartyKeys[p]) key(k);
  for (std::string_view k : kStampKeys) key(k);
  for (std::string_view k : kSettingsKeys) key(k);
  for (std::string_view t : {"nan", "inf", "-inf", "1e308", "-", ".", "e-", "\"", ";", "#", "\n"})
    token(t);
  return 0;
}
