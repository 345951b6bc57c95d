// The quotation under each party on the party selection screen: ARROW a sense of
// direction, FLOWER a flower, LOVE love. The two languages carry different sayings on
// the same theme rather than translations of one another.
#include <iterator>

#include "text/paragraphs.h"

namespace tw {
namespace {

struct Quote {
  const char* indonesian;
  const char* english;
};

// Party 1 is at index 0.
constexpr Quote kQuotes[] = {
    // 1: ARROW
    {"“Ing ngarsa sung tuladha, ing madya mangun karsa, tut wuri handayani.” "
     "— Ki Hajar Dewantara",
     "“If one does not know to which port one is sailing, no wind is favorable.” "
     "— Seneca"},
    // 2: FLOWER
    {"“Seumpama bunga, kami adalah bunga yang tak kau hendaki tumbuh.” "
     "— Wiji Thukul",
     "“Earth laughs in flowers.” — Ralph Waldo Emerson"},
    // 3: LOVE
    {"“Aku ingin mencintaimu dengan sederhana: dengan kata yang tak sempat diucapkan kayu "
     "kepada api yang menjadikannya abu.” — Sapardi Djoko Damono",
     "“Darkness cannot drive out darkness; only light can do that. Hate cannot drive out "
     "hate; only love can do that.” — Martin Luther King Jr."},
};
static_assert(std::size(kQuotes) == 3, "one quotation per party 1..3");

}  // namespace

const char* partyQuote(int language, int party) {
  if (party < 1 || party > static_cast<int>(std::size(kQuotes))) return "";
  if (language == 0) return kQuotes[party - 1].indonesian;
  if (language == 1) return kQuotes[party - 1].english;
  return "";
}

}  // namespace tw
