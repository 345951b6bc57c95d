// The INI reader, the stored-number text and the settings file on arbitrary
// bytes: nothing may crash, and whatever is read must write back as itself.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "storage/ini.h"
#include "storage/number_text.h"
#include "storage/settings_format.h"

namespace {

// NaN is unequal to itself, so without the second test a stored NaN that came back intact would
// count as a mismatch.
bool sameNumber(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// Traps instead of using assert, so the check also stops the fuzzer in builds with NDEBUG.
void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const tw::IniDocument doc = tw::parseIni(text);
  // Compares parsed documents, not texts: the writer may lay out the same entries differently from
  // the input.
  require(tw::parseIni(tw::writeIni(doc)) == doc);

  long long offset = 100000;
  for (const tw::IniSection& section : doc.sections())
    for (const auto& [key, value] : section.entries()) {
      // Gives successive entries varying offsets, never below 100000: a first key of 3 bytes gets
      // 100000 + 100000 + 3 = 200003.
      offset = offset % 900000 + 100000 + static_cast<long long>(key.size());
      const std::optional<double> v = tw::decodeStored(value, offset);
      if (!v) continue;
      const std::optional<double> again = tw::decodeStored(tw::encodeStored(*v, offset), offset);
      require(again.has_value() && sameNumber(*again, *v));
    }

  const tw::Settings s = tw::decodeSettings(text, 46000.5);
  require((s.language == 0 || s.language == 1) && (s.sound == 0 || s.sound == 1) &&
          (s.tutorial == 0 || s.tutorial == 1) && std::isfinite(s.last_date));
  // Passes 0 where the first decode had 46000.5, so a last_date taken from this argument would not
  // pass for one read back.
  const tw::Settings back = tw::decodeSettings(tw::encodeSettings(s), 0);
  require(back.language == s.language && back.sound == s.sound && back.tutorial == s.tutorial &&
          back.last_date == s.last_date && std::memcmp(back.spare, s.spare, sizeof s.spare) == 0);
  return 0;
}
