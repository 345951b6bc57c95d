// Group 0 of the text table: labels.
#include "text/text_rows.h"

namespace tw {
namespace {

// One row per entry: index, Indonesian, English.
constexpr TextRow kLabels[] = {
    // titles, buttons and panel labels
    {0, "MAIN", "PLAY"},
    {1, "PENGATURAN", "SETTING"},
    {2, "SUARA", "SOUND"},
    {3, "BAHASA", "LANGUAGE"},
    {4, "PERINGKAT", "LEADERBOARD"},
    {5, "MULAI BARU", "NEW GAME"},
    {6, "LANJUTKAN", "CONTINUE"},
    {7, "PILIH PARTAIMU", "SELECT YOUR PARTY"},
    {8, "PILIH MANAJER KAMPANYE", "SELECT CAMPAIGN MANAGER"},
    {9, "MEJA KERJA", "WORK DESK"},
    {10, "KETUA UMUM", "LEADER"},
    {11, "ELIT", "ELITE"},
    {12, "KADER", "CADRE"},
    {13, "JUMLAH KADER", "NUMBER OF CADRE"},
    {14, "INFO PARTAI", "PARTY INFO"},
    {15, "AGENDA", "AGENDA"},
    {16, "HASIL SURVEI", "SURVEY RESULTS"},
    {17, "STATISTIK", "STATISTICS"},
    {18, "BERITA", "NEWS"},
    // week labels: week w at 18 + w
    {19, "MINGGU 1", "WEEK 1"},
    {20, "MINGGU 2", "WEEK 2"},
    {21, "MINGGU 3", "WEEK 3"},
    {22, "MINGGU 4", "WEEK 4"},
    {23, "MINGGU 5", "WEEK 5"},
    {24, "MINGGU 6", "WEEK 6"},
    {25, "MINGGU 7", "WEEK 7"},
    {26, "MINGGU 8", "WEEK 8"},
    {27, "MINGGU 9", "WEEK 9"},
    {28, "MINGGU 10", "WEEK 10"},
    // agenda categories: category c at 28 + c
    {29, "IKLAN", "ADVERTISEMENT"},
    {30, "KAMPANYE", "CAMPAIGN"},
    {31, "STRATEGI", "STRATEGY"},
    {32, "MANAJEMEN", "MANAGEMENT"},
    {33, "DANA", "FUND"},
    // agenda types: type t at 34 + t
    {34, "MEDIA CETAK", "PRINT MEDIA"},
    {35, "MEDIA ELEKTRONIK", "ELECTRONIC MEDIA"},
    {36, "MEDIA SOSIAL", "SOCIAL MEDIA"},
    {37, "MEDIA ONLINE", "ONLINE MEDIA"},
    {38, "PINTU KE PINTU", "DOOR TO DOOR"},
    {39, "RUANG TERTUTUP", "CLOSED ROOM"},
    {40, "RUANG TERBUKA", "OPEN SPACE"},
    {41, "SOSIAL", "SOCIAL"},
    {42, "KREATIF", "CREATIVE"},
    {43, "DEBAT", "DEBATE"},
    {44, "SURVEY PALSU", "FAKE SURVEY"},
    {45, "KAMPANYE HITAM", "BLACK CAMPAIGN"},
    {46, "BERITA HEBOH", "UPROAR NEWS"},
    {47, "BAJAK ELIT PARTAI", "HIJACK PARTY ELITE "},
    {48, "POLITIK UANG", "MONEY POLITIC"},
    {49, "REKRUT KADER", "RECRUIT CADRES"},
    {50, "KADERISASI", "REGENERATION"},
    {51, "REKRUT ELIT", "RECRUIT ELITE"},
    {52, "KONVENSI NASIONAL", "NATIONAL CONVENTION"},
    {53, "TARIK DARI KADER", "TAKE FROM CADRES"},
    {54, "TARIK DARI PERUSAHAAN", "TAKE FROM COMPANIES"},
    {55, "KORUPSI", "CORRUPTION"},
    // voter segments: segment s at 55 + s, then the abstainers' short form
    {56, "PEMULA", "BEGINNERS"},
    {57, "SWING", "SWING"},
    {58, "KRITIS", "CRITICAL"},
    {59, "GOLPUT", "ABSTENTIONS"},
    // outcome flags: flag f at 60 + f
    {60, "DANA TAK CUKUP", "NOT ENOUGH FUNDS"},
    {61, "BERHASIL", "SUCCEED"},
    {62, "GAGAL", "FAILED"},
    {63, "KETAHUAN", "FOUND OUT"},
    // survey institutions: institution i at 63 + i
    {64, "SURVEY INDEPENDEN", "INDEPENDENT SURVEY"},
    {65, "SURVEY AKURAT", "ACCURATE SURVEY"},
    {66, "SURVEY 100", "100 SURVEY"},
    // focus screen title, commissions, picker prompts, report and count labels
    {67, "PILIH FOKUS PARTAI MU", "SELECT THE FOCUS OF YOUR PARTY"},
    {68, "KOMISI ANTI KORUPSI", "ANTI-CORRUPTION COMMISSION"},
    {69, "KAK", "ACC"},
    {70, "LEMBAGA PEMANTAU PEMILIHAN", "ELECTION MONITORING INSTITUTIONS"},
    {71, "LPP", "EMI"},
    {72, "> pilih <", "> select <"},
    {73, "<< pilih", "<< select "},
    {74, "HASIL", "RESULT OF"},
    {75, "REPUTASI", "REPUTATION"},
    {76, "RESET", "RESET"},
    {77, "PILIHAN MANAGER", "MANAGER'S CHOICE"},
    {78, "PENGHITUNGAN SUARA", "VOTE COUNT"},
};
static_assert(coversRange(kLabels, 0, 78));

}  // namespace

std::span<const TextRow> labelRows() {
  return kLabels;
}

}  // namespace tw
