// Group 9 of the text table: the debrief after the count, which tells the
// player why the votes fell as they did.
#include "text/text_rows.h"

namespace tw {
namespace {

// One row per entry: index, Indonesian, English.
constexpr TextRow kDebrief[] = {
    // the screen's title and the count's control that opens it
    {0, "DI BALIK HASIL", "BEHIND THE RESULT"},
    {1, "MENGAPA?", "WHY?"},
    // headings
    {2, "PERLOMBAAN, MINGGU DEMI MINGGU", "THE RACE, WEEK BY WEEK"},
    {3, "PEMILIHMU PER SEGMEN", "YOUR VOTERS BY SEGMENT"},
    {4, "PEROLEHAN TERBESARMU", "YOUR BIGGEST GAINS"},
    {5, "KEHILANGAN TERBESARMU", "YOUR BIGGEST LOSSES"},
    // the race chart's legend: the lines, then the dots
    {6, "bagian tiap partai dari pemilih ketiga partai",
     "each party's share of the three parties' voters"},
    {7, "survei tentang partaimu, dihitung di antara tiga partai",
     "the surveys of your party, counted among the three parties"},
    // a segment's row: its share at the start and at the end, and what moved it most
    {8, "awal", "start"},
    {9, "akhir", "end"},
    {10, "Penggerak terbesar: ", "Moved most by: "},
    {11, "Tak ada yang menggeser bagianmu.", "Nothing moved your share."},
    {12, " poin", " points"},
    // who did what: "Week 6 · Arrow Party: black campaign against you (found out)"
    {13, "Minggu ", "Week "},
    {14, "Pembukaan", "Opening"},
    {15, "Kamu", "You"},
    {16, " terhadapmu", " against you"},
    {17, " terhadap ", " against "},
    {18, " terhadap kedua lawan", " against both rivals"},
    {19, "fokus pada ", "focus on "},
    // outcomes other than success: funds short, failed, found out
    {20, " (dana tak cukup)", " (not enough funds)"},
    {21, " (gagal)", " (failed)"},
    {22, " (ketahuan)", " (found out)"},
    // an empty list of gains or losses
    {23, "Tak ada.", "None."},
    // the line under the lists: the drift and the reputation share
    {24, "Pemilih yang kembali golput mengambil ", "The drift back to abstention took "},
    {25, " pemilihmu; reputasimu memenangkan ", " of your voters; your reputation won you "},
    {26, " suara golput saat penghitungan.", " of the abstainers at the count."},
    // a campaign continued from a save
    {27, "Kampanye ini dilanjutkan dari simpanan: sebab-sebabnya tercatat sejak minggu ",
     "This campaign was continued from a save: its causes are known from week "},
    {28, ".", " on."},
    // the parties as a sentence names them
    {29, "Partai Arah", "Arrow Party"},
    {30, "Partai Bunga", "Flower Party"},
    {31, "Partai Cinta", "Love Party"},
    // the 22 agenda types as a sentence names them: type t at 32 + t
    {32, "iklan media cetak", "print media ads"},
    {33, "iklan media elektronik", "electronic media ads"},
    {34, "iklan media sosial", "social media ads"},
    {35, "iklan media online", "online media ads"},
    {36, "kampanye pintu ke pintu", "door-to-door campaign"},
    {37, "kampanye ruang tertutup", "closed-room campaign"},
    {38, "kampanye ruang terbuka", "open-air rally"},
    {39, "kampanye sosial", "social campaign"},
    {40, "kampanye kreatif", "creative campaign"},
    {41, "debat", "debate"},
    {42, "survei palsu", "fake survey"},
    {43, "kampanye hitam", "black campaign"},
    {44, "berita heboh", "uproar news"},
    {45, "pembajakan elit partai", "party elite hijack"},
    {46, "politik uang", "money politics"},
    {47, "rekrut kader", "cadre recruitment"},
    {48, "kaderisasi", "cadre training"},
    {49, "rekrut elit", "elite recruitment"},
    {50, "konvensi nasional", "national convention"},
    {51, "tarik dana dari kader", "funds taken from the cadres"},
    {52, "tarik dana dari perusahaan", "funds taken from companies"},
    {53, "korupsi", "corruption"},
    // the race chart's count column, and each party's votes beside it:
    // "Arrow Party 41.3%: 26.45 M own voters + 11.40 M from reputation"
    {54,
     "kotak suara: bagian tiap partai dari hasil hitung, termasuk golput yang dibagi menurut "
     "reputasi",
     "ballot box: each party's share of the count, abstainers shared by reputation included"},
    {55, " pemilih sendiri + ", " own voters + "},
    {56, " dari reputasi", " from reputation"},
};
static_assert(coversRange(kDebrief, 0, 56));

}  // namespace

std::span<const TextRow> debriefRows() {
  return kDebrief;
}

}  // namespace tw
