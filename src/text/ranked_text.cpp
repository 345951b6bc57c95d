// Group 8 of the text table: ranked play against the scores service.
#include "text/text_rows.h"

namespace tw {
namespace {

constexpr TextRow kRanked[] = {
    // the game selection's ranked control and its second line
    {0, "MAIN BERPERINGKAT", "RANKED GAME"},
    {1, "lanjutkan", "resume"},
    // the service cannot be reached from the game selection
    {2,
     "Server skor tidak dapat dihubungi, jadi permainan berperingkat belum bisa dimainkan. Tekan "
     "MULAI BARU untuk bermain tanpa peringkat.",
     "The scores service cannot be reached, so a ranked game cannot be played now. Tap NEW GAME "
     "to play unranked."},
    // the connection is lost during a ranked campaign
    {3,
     "Sambungan ke server skor terputus. Kampanye berperingkatmu tetap tersimpan di server: "
     "lanjutkan dari pilihan permainan.",
     "The connection to the scores service was lost. Your ranked campaign is kept on the "
     "service: resume it from the game selection."},
    // a request under way
    {4, "Menghubungi server skor ...", "Contacting the scores service ..."},
    // the global view on the count screen
    {5, "PERINGKAT SEMUA PEMAIN", "LEADERBOARD OF EVERY PLAYER"},
    {6, "Peringkatmu", "Your rank"},
    {7, "dari", "of"},
    {8, "Memuat ...", "Loading ..."},
    // the game and the service disagree about a step
    {9,
     "Server skor menolak langkah ini. Kampanye berperingkat ini dilanjutkan dari yang tersimpan "
     "di server.",
     "The scores service refused this step. This ranked campaign goes on from what the service "
     "keeps."},
    // a player's name the service refuses
    {10,
     "Nama pemain tidak diterima server skor (1 sampai 24 huruf, sedikitnya satu huruf atau "
     "angka, tanpa karakter kendali).",
     "The scores service does not take this player's name (1 to 24 characters, at least one "
     "letter or digit, no control characters)."},
};
static_assert(coversRange(kRanked, 0, 10));

}  // namespace

std::span<const TextRow> rankedRows() {
  return kRanked;
}

}  // namespace tw
