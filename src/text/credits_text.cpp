// Group 7 of the text table: the credits panel of the title screen and the
// captions of the title's tutorial and credits controls.
#include "text/text_rows.h"

namespace tw {
namespace {

constexpr TextRow kCredits[] = {
    {0, "Kredit Pengembang", "Developer Credits"},
    {1, "TIM TEN WEEKS", "TEN WEEKS TEAM"},
    {2, "Desain, kode, gambar dan musik oleh tim Ten Weeks",
     "Design, code, art and music by the Ten Weeks team"},
    {3, "Musik", "Music"},
    // the two pieces of music, then who made them and how
    {4, "Lagu Tema Utama", "Title Theme"},
    {5, "Fanfare Pembuka Minggu", "Week Opening Fanfare"},
    {6, "synthesizer Ten Weeks", "Ten Weeks synthesiser"},
    {7, "(dibuat di dalam game, tanpa rekaman)", "(made in-game, no recordings)"},
    // the captions under the title's tutorial and credits controls
    {8, "TUTORIAL", "TUTORIAL"},
    {9, "KREDIT", "CREDITS"},
};
static_assert(coversRange(kCredits, 0, 9));

}  // namespace

std::span<const TextRow> creditRows() {
  return kCredits;
}

}  // namespace tw
