// The short entries of groups 3, 5 and 6 of the text table: messages, the fragments of the
// advisor's success-chance sentence and the count's opening line.
#include <iterator>

#include "text/text_rows.h"

namespace tw {
namespace {

// Group 3; entries 2..4 are the party quotations.
constexpr TextRow kMessages[] = {
    // the saved campaign failed its plausibility check
    {1, "Error : Ada data yang dirubah paksa. Permainan akan diulang :(",
     "Error : Data has been changed. Game will restart :("},
    // workroom warnings: an empty slot, two slots with the same agenda code
    {5, "Ada agenda yang masih perlu diisi", "There is an agenda that need to be filled"},
    {6, "Tak boleh ada agenda yang sama persis dalam 1 minggu",
     "There should not be the exact same agenda within 1 week"},
    // week opening and voting screens
    {7, "( sentuh untuk melanjutkan )", "( tap to continue )"},
    // leaderboard button
    {8, "Kirim skormu ke Leaderboard", "Submit your score to Leaderboard"},
    // storage failures: what failed, then why
    {9, "Kampanye yang tersimpan tidak dapat dibaca:", "The saved campaign could not be read:"},
    {10, "Kampanye tidak dapat disimpan:", "The campaign could not be saved:"},
    {11,
     "Simpanan sebelumnya, bila ada, tetap utuh. Kosongkan ruang atau perbaiki foldernya, "
     "lalu tekan kembali lagi.",
     "Any earlier save is kept whole. Free some space or fix the folder, then press back again."},
    {12, "Pengaturan tidak dapat disimpan:", "The settings could not be saved:"},
    {13, "penyimpanan penuh", "the storage is full"},
    {14, "penyimpanan hanya dapat dibaca", "the storage is read-only"},
    {15, "akses ditolak", "access was denied"},
    {16, "itu bukan berkas biasa", "it is not a regular file"},
    {17, "folder penyimpanan tidak ada", "the storage folder does not exist"},
    {18, "terlalu banyak berkas yang terbuka", "too many files are open"},
    {19, "perangkat penyimpanan gagal", "the storage device failed"},
    {20, "kesalahan sistem", "system error"},
    {21, "ada angka kampanye yang tidak dapat disimpan",
     "a figure of the campaign cannot be stored"},
};
static_assert(std::size(kMessages) == 18 && ascends(kMessages) && kMessages[0].index == 1 &&
              kMessages[1].index == 5 && kMessages[17].index == 21);

// Group 5, entries 1..3: "<1> [category] <2> [chance%]." and the detection part.
constexpr TextRow kChanceFragments[] = {
    {1, "Peluang sukes melakukan", "Your success rate to do this"},
    {2, "ini sebesar", "is"},
    {3, "dan tak ketahuan KPU/KPK", "and unnoticed by ACC/EMI"},
};
static_assert(coversRange(kChanceFragments, 1, 3));

// Group 6, entry 14: typed when the count starts; entries 1..13 are the verdicts.
constexpr TextRow kCountOpening[] = {
    {14, "Perhitungan suara sudah dimulai. Ayo kita lihat hasilnya.",
     "The counting has begun. Let's see how much we've got."},
};
static_assert(coversRange(kCountOpening, 14, 14));

}  // namespace

std::span<const TextRow> messageRows() {
  return kMessages;
}
std::span<const TextRow> chanceFragmentRows() {
  return kChanceFragments;
}
std::span<const TextRow> countOpeningRows() {
  return kCountOpening;
}

}  // namespace tw
