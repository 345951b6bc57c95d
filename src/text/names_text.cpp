// Group 1 of the text table: parties, managers, focus areas and manager perks.
#include "text/text_rows.h"

namespace tw {
namespace {

// One row per entry: index, Indonesian, English.
constexpr TextRow kNames[] = {
    // parties: p at p, 0 = the abstainers
    {0, "GOLONGAN PUTIH", "THE ABSTENTIONS"},
    {1, "PARTAI ARAH", "ARROW PARTY"},
    {2, "PARTAI BUNGA", "FLOWER PARTY"},
    {3, "PARTAI CINTA", "LOVE PARTY"},
    // campaign managers: manager m at 3 + m
    {4, "Mahasiswa", "Student"},
    {5, "Sekretaris", "Secretary"},
    {6, "Aktivis", "Activist"},
    {7, "Dokter", "Doctor"},
    {8, "Pengacara", "Lawyer"},
    {9, "Designer", "Designer"},
    {10, "Pemuka Agama", "Religious Leaders"},
    {11, "Insinyur", "Engineer"},
    {12, "Intelijen", "Intelligence"},
    {13, "Pemilik TV", "Tv Owners"},
    {14, "Mantan Tentara", "Former Army"},
    {15, "Pengusaha", "Businessman"},
    {16, "Artis", "Celebrity"},
    {17, "Sultan", "Sultan"},
    {18, "Malaikat", "Angel"},
    {19, "Iblis", "Devil"},
    // policy focus areas: focus f at 19 + f, the focus grid row by row
    {20, "Reformasi Birokrasi", "Bureaucratic Reform"},
    {21, "Pemberantasan Korupsi", "Eradication of Corruption"},
    {22, "Penegakan Hukum Dan HAM", "Law Enforcement & Human Rights"},
    {23, "Pertahanan & Keamanan", "Defense & Security"},
    {24, "Politik Luar Negeri", "Foreign policy"},
    {25, "Komunikasi Dan Informasi", "Communication and Information"},
    {26, "Pengentasan Kemiskinan", "Poverty Alleviation"},
    {27, "Investasi Dan Infrastruktur", "Investment and Infrastructure"},
    {28, "Perbankan Dan Finansial", "Banking and Financial"},
    {29, "Industri & Iptek", "Industry & Technology"},
    {30, "Pertanian, Kehutanan, Dan Kelautan", "Agriculture, Forestry, and Marine"},
    {31, "Energi Dan Sumber Daya Alam", "Energy and Natural Resources"},
    {32, "Penciptaan Lapangan Kerja", "Job Creation"},
    {33, "Otonomi Daerah", "Regional Autonomy"},
    {34, "Ekonomi Rakyat", "People's Economy"},
    {35, "Pelestarian Lingkungan Hidup", "Environmental Protection"},
    {36, "Pendidikan & Kesehatan", "Education & Health"},
    {37, "Seni, Budaya Dan Pariwisata", "Arts, Culture and Tourism"},
    {38, "Pemuda & Olah Raga", "Youth & Sports"},
    {39, "Perempuan", "Women"},
    // manager perks: manager m at 39 + m
    {40, "Kampanye dari pintu ke pintu akan lebih efektif 50%",
     "Door-to-door campaign would be more effective by 50%"},
    {41, "Biaya kampanye di ruang tertutup berkurang sebanyak 25%",
     "The cost of the campaign in enclosed space is reduced as much as 25%"},
    {42, "Memperbesar peluang suksesnya survey palsu dan mencegah diketahui oleh LPP",
     "Increase the chances of success and avoid fake survey known by EMI"},
    {43, "Biaya kampanye sosial berkurang 50%", "Social campaign costs reduced by 50%"},
    {44, "Kampanye di ruang terbuka tak akan pernah dikenai denda",
     "Campaign in the open space will never be fined"},
    {45, "Kampanye kreatif akan lebih efektif 50%",
     "Creative campaign will be more effective by 50%"},
    {46, "Memperbesar peluang suksesnya membajak elit partai",
     "Increase the chances of success of the party elite hijack"},
    {47, "Iklan pada media sosial dan online lebih efektif 30%",
     "Advertising on social media and online is more effective by 30%"},
    {48,
     "Kampanye hitam akan lebih efektif dan memperkecil peluang diketahui oleh LEMBAGA PEMANTAU "
     "PEMILIHAN (LPP)",
     "Black campaign success rate got higher and minimize the chances intercepted by the ELECTION "
     "MONITORING INSTITUTIONS (EMI)"},
    {49, "Biaya iklan di media elektronik hanya 20% dari harga normal",
     "The cost of advertising in electronic media only 20% of normal price"},
    {50, "Efektivitas saat merekrut kader dan kaderisasi bertambah 50%",
     "Effectiveness when recruiting cadres and regeneration increased 50%"},
    {51, "Dana yang ditarik dari perusahaan 50% lebih banyak",
     "Funds drawn from the company's 50% more"},
    {52, "Reputasi yang didapat saat iklan di media elektronik berlipat 3 kali",
     "Reputation is gained when advertising in electronic media multiplied 3 times"},
    {53, "Efektivitas di konvensi nasional meningkat 2 kali lipat",
     "Effectiveness at the national convention increased 2-fold"},
    {54, "Menarik dana dari kader tanpa ada efek negatif",
     "Withdraw funds from the cadre without any negative effects"},
    {55,
     "Peluang untuk melakukan korupsi sangat besar dan kemungkinan ketahuan Komisi Anti Korupsi "
     "(KAK) menjadi kecil",
     "Opportunities for corruption is huge and the possibility of getting caught by "
     "Anti-Corruption Comission (ACC) is small"},
};
// The row positions carry meaning, because other numbers are turned into an index by adding a
// base: 3 for a manager, 19 for a focus area, 39 for a manager's perk. Manager 7 is therefore
// named in row 10, "Religious Leaders", and described in row 46, the party elite hijack; name and
// perk lie 36 rows apart for all 16 managers. A row inserted in the middle would push every later
// block off its base, so the bounds 0 and 55 may change only together with those bases.
static_assert(coversRange(kNames, 0, 55));

}  // namespace

// Gives out group 1 as a read-only view; the array itself has internal linkage, so code elsewhere
// reaches the rows through this function. A row holds its index and two texts but no group number,
// so the caller must keep track of the group: index 0 is "THE ABSTENTIONS" here and "PLAY" among
// the labels. The rows start at 0 without gaps, so position and index agree, unlike the messages
// of group 3, where entry 5 sits at position 1.
std::span<const TextRow> nameRows() {
  // The array converts to a span, which is just a pointer and the length 56; no row is copied.
  // This is sound because kNames has static storage and outlives every caller. A table built in a
  // local variable could not be returned this way, since the view would point at destroyed rows.
  // The percentages in the perk sentences are plain text, so a changed perk needs new wording in
  // both languages.
  return kNames;
}

}  // namespace tw
