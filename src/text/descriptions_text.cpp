// Group 2 of the text table: level descriptions, survey questions, news fragments.
#include "text/text_rows.h"

namespace tw {
namespace {

// One row per entry: index, Indonesian, English.
constexpr TextRow kDescriptions[] = {
    // agenda type 0, print media: levels 1..3 (code k at k + 1)
    {1, "pamflet, baligo, selebaran", "pamphlets , baligo , flyers"},
    {2, "iklan di koran lokal", "advertisements in local newspapers"},
    {3, "iklan di koran nasional", "advertisements in national newspapers"},
    // agenda type 1, electronic media: levels 1..3 (code k at k + 1)
    {4, "iklan dan interview di radio", "advertising and interviews on the radio"},
    {5, "iklan di tv lokal", "local tv advertising"},
    {6, "iklan di tv nasional", "advertising on national tv"},
    // agenda type 2, social media: levels 1..3 (code k at k + 1)
    {7, "rambah ke forum komunitas", "community forums"},
    {8, "aktif di facebook dan twitter", "active on facebook and twitter"},
    {9, "masuk ke semua media sosial", "entry to all social media"},
    // agenda type 3, online media: levels 1..3 (code k at k + 1)
    {10, "pasang iklan di website", "advertised on the website"},
    {11, "perbaharui website partai", "party website update"},
    {12, "menjadi headline portal berita", "became headline news portal"},
    // agenda type 4, door to door: levels 1..3 (code k at k + 1)
    {13, "kader melakukan secara sukarela ", "cadres do voluntarily"},
    {14, "kader mendapat ongkos 50k", "cadres got 50k costs"},
    {15, "kader mendapat ongkos 100k", "cadres got 100k costs"},
    // agenda type 5, closed room: levels 1..3 (code k at k + 1)
    {16, "di kantor partai", "at the office party"},
    {17, "di aula, tempat pertemuan", "The hall , meeting place"},
    {18, "di hotel, indoor court", "The hotel, an indoor court"},
    // agenda type 6, open space: levels 1..3 (code k at k + 1)
    {19, "konvoi di jalan", "parade on the road"},
    {20, "lapangan luas", "large field"},
    {21, "gedung olah raga", "sports hall"},
    // agenda type 7, social: levels 1..3 (code k at k + 1)
    {22, "bantuan kepada lembaga keagamaan", "aid to religious institutions"},
    {23, "bantuan kepada yayasan sosial", "assistance to charity"},
    {24, "bantuan kepada korban bencana", "assistance to disaster victims"},
    // agenda type 8, creative: levels 1..3 (code k at k + 1)
    {25, "kreatif dengan dana minim", "creative with minimal funds"},
    {26, "membuat kompetisi berhadiah", "create competition with prizes"},
    {27, "membuat game interaktif", "create interactive games"},
    // agenda type 9, debate: levels 1..3 (code k at k + 1)
    {28, "elit vs elit", "the elite vs. elite"},
    {29, "elit vs elit vs elit", "the elite vs. elite vs. elite"},
    {30, "ketua umum vs ketua umum", "chairman vs. chairman"},
    // agenda type 10, fake survey: levels 1..3 (code k at k + 1)
    {31, "membayar lembaga survey", "paid survey organizations"},
    {32, "membayar lembaga survey plus uang tutup mulut",
     "pay a survey organization plus hush money"},
    {33, "membayar 2 lembaga survey plus uang tutup mulut",
     "pay two survey organizations plus hush money"},
    // agenda type 11, black campaign: levels 1..3 (code k at k + 1)
    {34, "menyerang kader partai lain", "attack the other party cadres"},
    {35, "menyerang elit partai lain", "attack the other party elite"},
    {36, "menyerang ketua umum partai lain", "attack the other party chairman"},
    // agenda type 12, uproar news: levels 1..3 (code k at k + 1)
    {37, "bayar wartawan untuk menulis semua kegiatan partai",
     "pay journalists to write all the party activities"},
    {38, "bayar reporter tv untuk meliput agenda partai",
     "pay tv reporter to cover the party's agenda"},
    {39, "bayar beberapa media untuk liput kegiatan partai",
     "pay some media to cover party activities"},
    // agenda type 13, hijack party elite: no level 3, so entry 42 (code 41) stays empty
    {40, "bajak elit partai lain dengan iming-iming", "hijack another party elite with the lure"},
    {41, "bajak dengan iming-iming lebih besar", "hijack with greater lure"},
    {42, "", ""},
    // agenda type 14, money politics: levels 1..3 (code k at k + 1)
    {43, "bagi-bagi uang sebanyak 20k per kepala", "give money as much as 20k per head"},
    {44, "bagi-bagi uang sebanyak 40k per kepala", "give money as much as 40k per head"},
    {45, "bagi-bagi uang sebanyak 50k per kepala", "give money as much as 50k per head"},
    // agenda type 15, recruit cadre: levels 1..3 (code k at k + 1)
    {46, "perekrutan secara individu", "individual recruitment"},
    {47, "sistem rekrut per cabang", "recruits per branch system"},
    {48, "perekrutan tingkat nasional", "national recruitment"},
    // agenda type 16, regeneration: levels 1..3 (code k at k + 1)
    {49, "kaderisasi tingkat cabang", "branch regeneration"},
    {50, "kaderisasi tingkat daerah", "local regeneration"},
    {51, "kaderisasi tingkat nasional", "national regeneration"},
    // agenda type 17, recruit elite: levels 1..3 (code k at k + 1)
    {52, "rekrut 1 elit", "1 elite recruit"},
    {53, "rekrut 2 elit", "2 elite recruits"},
    {54, "rekrut 4 elit sekaligus", "4 elite recruits at once"},
    // agenda type 18, national convention: levels 1..3 (code k at k + 1)
    {55, "lokasi di kantor pusat", "location in the head office"},
    {56, "lokasi di gedung serbaguna", "location in the multipurpose building"},
    {57, "lokasi di hotel mewah", "location in a luxury hotel"},
    // agenda type 19, take from cadres: levels 1..3 (code k at k + 1)
    {58, "setiap kader menyumbang 5k", "each cadre accounts for 5k"},
    {59, "setiap kader menyumbang 10k", "each cadre accounts for 10k"},
    {60, "setiap kader menyumbang 20k", "each cadre accounts for 20k"},
    // agenda type 20, take from companies: levels 1..3 (code k at k + 1)
    {61, "sumbangan perusahaan kecil", "contribution of small enterprises"},
    {62, "sumbangan perusahaan menengah", "donations medium enterprises"},
    {63, "sumbangan perusahaan kaya", "rich corporate donations"},
    // agenda type 21, corruption: levels 1..3 (code k at k + 1)
    {64, "korupsi melalui elit partai", "corruption by party elites"},
    {65, "korupsi melalui ketua umum", "corruption through the chairman"},
    {66, "korupsi bersama", "corruption together"},
    // survey questions: institution i at 66 + i
    {67,
     "T : Jika WAJIB memilih salah satu partai pada saat pemilihan nanti, mana yang akan Anda "
     "pilih? (Akurasi ±2%)",
     "Q: If you MUST to choose one party at the time of the election, which party would you "
     "choose? (Accuracy ± 2%)"},
    {68, "T : Partai manakah yang menjadi pilihan Anda? (Akurasi ±4%)",
     "Q: Which party is your choice? (Accuracy ± 4%)"},
    {69, "T : Jika saat ini diadakan pemilihan, partai mana yang akan Anda pilih? (Akurasi ±5%)",
     "Q: If the election was held today, which party would you choose? (Accuracy ± 5%)"},
    // news report fragments
    {70, "memilih fokus ke", "chose to focus on"},
    {71, "memilih ", "chose"},
    {72, "sebagai manajer", "as manager"},
    {73, "kampanye ruang terbuka masih dilarang", "open space campaign are still forbidden"},
    {74, "kampanye ruang terbuka diperbolehkan", "open space campaign are allowed"},
    {75, "diskon pada", "discount on"},
    {76, "sebesar", "by"},
    {77, "bencana terjadi minggu kemarin, partai yang telah melakukan kampanye",
     "disaster occurred last week, the party who has done"},
    {78, "mendapat efek 3x lipat", "campaign got 3x effect"},
    {79, "terjadi isu jaringan, efek iklan pada", "network issues happened, the effect of ads on"},
    {80, "hanya", "only"},
    {81, "booming gadget meningkatkan efek iklan di",
     "gadget booming increases the effect of ads on"},
    {82, "tertangkap basah melakukan", "caught in the act of"},
    {83, "ketahuan merekayasa", "caught manipulating"},
    {84, "bertambah dananya setelah", "funds grew after"},
    {85, "minggu kemarin melakukan", "last week did the"},
    {86, "berhasil membajak elit dari", "managed to hijack the party elite from the"},
    // a hijack whose target is no longer known (the targets are not kept in the saved game)
    {87, "partai saingan", "rival party"},
};
static_assert(coversRange(kDescriptions, 1, 87));

}  // namespace

std::span<const TextRow> descriptionRows() {
  return kDescriptions;
}

}  // namespace tw
