// What each agenda type does, as the campaign manager explains it when the player picks
// the type in the planner: whom it reaches, what its result depends on and what can go
// wrong. The dirty strategies end with a plea to play fair.
#include <iterator>

#include "text/paragraphs.h"

namespace tw {
namespace {

// One agenda type's paragraph in both languages. Unlike a TextRow it carries no index, so an entry
// is tied to its type by its position in kExplanations alone. The entries are filled by position
// too, Indonesian first: swapping the two members would still compile and would silently exchange
// the languages. The pointers refer to string literals, which live as long as the program, so
// nothing here owns memory or has to be released.
struct Explanation {
  // Text for language 0. The long paragraphs are written as several adjacent literals that the
  // compiler joins without adding anything between them, so each piece that ends inside a sentence
  // needs its own trailing space; without it "PEMULA " and "dan SWING" would run together. The
  // words in capitals repeat labels the player sees elsewhere, such as KETUA UMUM, ELIT, JUMLAH
  // KADER and BERITA, so a renamed label has to be changed in these paragraphs by hand as well.
  const char* indonesian;
  // Text for language 1. It is separated from the Indonesian text by a single comma after the last
  // piece of that paragraph. If that comma is dropped, the compiler joins both languages into the
  // first member and sets this one to null, and the entry count stays the same, so the size check
  // below does not notice. Look at that comma first when editing the end of an Indonesian
  // paragraph. The two texts are separate wordings, not literal translations, so a changed fact
  // must be edited in both.
  const char* english;
};

// The position is the agenda type, so the order must stay that of the type labels, where type t
// has label 34 + t. Type 6, for instance, is the open space entry here, label 40 and entry 10 of
// group 5. Each paragraph also opens with the words of its label, which helps to spot a shifted
// entry. The brackets are left empty on purpose: with a fixed size of 22 a forgotten entry would
// be filled up with null pointers, whereas now the array shrinks and the assertion below stops the
// build. Figures such as "weeks 1 to 6" are prose and follow no constant.
constexpr Explanation kExplanations[] = {
    // 0: print media
    {"MEDIA CETAK: pamflet, baliho, sampai iklan koran. Pengaruhnya sedikit pada pemilih PEMULA "
     "dan SWING, dan tidak sampai ke pemilih KRITIS. Hasilnya bergantung pada kualitas ELIT. "
     "Seperti semua iklan, makin sering dipakai makin ampuh (terbaik pada pemakaian ke-5 sampai "
     "ke-10), tapi mulai pemakaian ke-11 tak ada lagi yang menoleh. Intip diskon iklan di "
     "BERITA.",
     "PRINT MEDIA: pamphlets, billboards and newspaper ads. It has little effect on BEGINNERS "
     "and SWING voters and none on CRITICAL ones. Results depend on ELITE quality. Like all "
     "advertising it gets better with use (best from the 5th to the 10th run), but from the "
     "11th run on nobody looks any more. Check the NEWS for ad discounts."},
    // 1: electronic media
    {"MEDIA ELEKTRONIK: radio dan televisi. Pengaruhnya sedang pada pemilih PEMULA dan SWING, "
     "dan sedikit pada pemilih KRITIS. Hasilnya bergantung pada KETUA UMUM dan ELIT sekaligus. "
     "Jam tayang tidak murah, jadi manfaatkan diskon yang diumumkan di BERITA. Makin sering "
     "makin ampuh (puncaknya pemakaian ke-5 sampai ke-10), tapi sejak pemakaian ke-11 pemirsa "
     "sudah bosan.",
     "ELECTRONIC MEDIA: radio and television. It has a medium effect on BEGINNERS and SWING "
     "voters and a little on CRITICAL ones. Results depend on both LEADER and ELITE. Airtime "
     "isn't cheap, so watch the NEWS for discounts. It works better with use (peak from the 5th "
     "to the 10th run), but from the 11th run on viewers just switch channels."},
    // 2: social media
    {"MEDIA SOSIAL: pengaruhnya besar pada pemilih PEMULA, tapi sedikit saja pada SWING dan "
     "KRITIS. Hasilnya bergantung pada ELIT dan tren gawai minggu itu: booming gadget "
     "memperbesar efeknya, gangguan jaringan memangkasnya. Cek BERITA dulu. Makin sering makin "
     "ampuh (terbaik pemakaian ke-5 sampai ke-10), tapi sejak pemakaian ke-11 tak ada yang "
     "peduli lagi.",
     "SOCIAL MEDIA: a big effect on BEGINNERS, but only a little on SWING and CRITICAL voters. "
     "Results depend on ELITE and on the week's gadget trend: a gadget boom amplifies it, "
     "network trouble cuts it down, so check the NEWS first. It gets better with use (best "
     "from the 5th to the 10th run), but from the 11th run on nobody cares."},
    // 3: online media
    {"MEDIA ONLINE: pengaruhnya besar pada pemilih SWING, sedang pada PEMULA, dan sedikit pada "
     "KRITIS. Hasilnya bergantung pada ELIT dan tren gawai minggu itu (booming gadget atau "
     "gangguan jaringan, lihat BERITA). Makin sering makin ampuh, paling top pada pemakaian ke-5 "
     "sampai ke-10; mulai pemakaian ke-11 iklannya dilewati begitu saja.",
     "ONLINE MEDIA: a big effect on SWING voters, medium on BEGINNERS and a little on CRITICAL "
     "ones. Results depend on ELITE and on the week's gadget trend (a gadget boom or network "
     "trouble, see the NEWS). It gets better with use, peaking from the 5th to the 10th run; "
     "from the 11th run on people just scroll past."},
    // 4: door to door
    {"PINTU KE PINTU: para kader mengetuk rumah warga satu per satu. Pengaruhnya kecil pada "
     "PEMULA dan SWING, sedang pada KRITIS. Murah, bahkan gratis di tingkat pertama, tapi di "
     "tingkat atasnya ongkos dihitung per kader, jadi makin banyak kader makin mahal. Hasilnya "
     "bergantung pada militansi KADER dan JUMLAH KADER. Kalau kas minus, kader pun enggan "
     "jalan.",
     "DOOR TO DOOR: our cadres knock on doors one by one. A small effect on BEGINNERS and SWING "
     "voters, medium on CRITICAL ones. It's cheap, even free at the first level, but above that "
     "you pay per cadre member, so the more members we have, the higher the bill. Results "
     "depend on CADRE militancy and NUMBER OF CADRE. With funds in the red, even volunteers "
     "stay home."},
    // 5: closed room
    {"RUANG TERTUTUP: pertemuan di kantor partai, aula, atau hotel. Tidak menjangkau PEMULA sama "
     "sekali, kecil pada SWING, dan sedang pada KRITIS. Hasilnya bergantung pada KETUA UMUM dan "
     "ELIT, ditambah JUMLAH KADER yang datang. Pas sekali untuk minggu-minggu ketika kampanye "
     "ruang terbuka masih dilarang.",
     "CLOSED ROOM: meetings at the party office, a hall or a hotel. No effect on BEGINNERS, "
     "small on SWING voters and medium on CRITICAL ones. Results depend on LEADER and ELITE, "
     "plus the NUMBER OF CADRE who turn up. Just the thing for the weeks when open-space "
     "campaigning is still forbidden."},
    // 6: open space
    {"RUANG TERBUKA: konvoi dan rapat akbar. Pengaruhnya besar pada PEMULA, sedang pada SWING, "
     "kecil pada KRITIS, dan makin besar dengan JUMLAH KADER. Tapi hanya boleh di minggu "
     "tertentu: minggu 1 sampai 6 dilarang! Melanggar berarti gagal, kena denda besar, "
     "kehilangan pemilih, dan reputasi jatuh. Hasilnya bergantung pada KETUA UMUM, ELIT, dan "
     "KADER. Cek BERITA sebelum turun ke jalan.",
     "OPEN SPACE: parades and mass rallies. A big effect on BEGINNERS, medium on SWING voters, "
     "small on CRITICAL ones, and it grows with the NUMBER OF CADRE. But it's allowed only in "
     "certain weeks: weeks 1 to 6 are off limits! Break the rule and it fails, with a heavy "
     "fine, lost voters and a damaged reputation. Results depend on LEADER, ELITE and CADRE. "
     "Check the NEWS first."},
    // 7: social
    {"SOSIAL: bantuan untuk lembaga keagamaan, yayasan sosial, dan korban bencana. Pengaruhnya "
     "sedang pada SWING, kecil pada PEMULA dan KRITIS. Hasilnya bergantung pada militansi KADER "
     "dan JUMLAH KADER. Sangat efektif kalau minggu itu terjadi bencana: peran para kader jadi "
     "tiga kali lipat.",
     "SOCIAL: aid to religious institutions, charities and disaster victims. A medium effect "
     "on SWING voters, small on BEGINNERS and CRITICAL ones. Results depend on CADRE militancy "
     "and NUMBER OF CADRE. Very effective when a disaster strikes that week: our members' "
     "contribution counts three times over."},
    // 8: creative
    {"KREATIF: dari kampanye modal minim, kompetisi berhadiah, sampai game interaktif. Sangat "
     "efektif merebut pemilih SWING, sedang pada PEMULA, dan kecil pada KRITIS. Hasilnya "
     "bergantung pada kualitas ELIT, bukan pada banyaknya kader. Ide segar memang tak ada "
     "matinya.",
     "CREATIVE: from shoestring stunts to prize contests and interactive games. Very effective "
     "with SWING voters, medium with BEGINNERS and small with CRITICAL ones. Results depend on "
     "ELITE quality, not on how many members we have. A fresh idea never goes out of style."},
    // 9: debate
    {"DEBAT: kesukaan pemilih KRITIS; pengaruhnya sedang pada SWING dan kecil pada PEMULA. "
     "Gratis, tapi ini adu kualitas plus sedikit untung-untungan: elit lawan elit, elit lawan "
     "dua partai sekaligus, atau ketua umum lawan ketua umum. Pilih lawan lewat logonya. Kalah "
     "debat, efeknya berbalik: pemilih, reputasi, dan kualitas kita pindah ke lawan. Ketua umum "
     "hanya bisa menang 3 kali melawan partai yang sama.",
     "DEBATE: the CRITICAL voters' favourite; a medium effect on SWING voters and small on "
     "BEGINNERS. It's free, but it's a contest of quality plus a little luck: elite against "
     "elite, elite against both rivals, or chairman against chairman. Pick the opponent by its "
     "logo. Lose and it backfires: our voters, reputation and quality go to them. A chairman "
     "can beat the same party only 3 times."},
    // 10: fake survey
    {"SURVEY PALSU: membayar lembaga survei agar partai kita tampak unggul. Pemilih SWING dan "
     "KRITIS jadi suara gampang, pemilih PEMULA ikut sedikit. Peluangnya bergantung pada ELIT. "
     "Tapi kalau LPP sampai tahu, reputasi kita hancur dan pemilih kabur. Bos, menang dengan "
     "angka bohongan itu bukan kemenangan. Mainlah yang jujur.",
     "FAKE SURVEY: pay a pollster to make us look like winners. SWING and CRITICAL voters "
     "become easy votes and some reputation comes along; BEGINNERS follow a little. The chance "
     "depends on ELITE. But if the EMI finds out, our reputation is wrecked, voters walk away "
     "and abstention rises. A win built on fake numbers is no win at all. Please play fair."},
    // 11: black campaign
    {"KAMPANYE HITAM: menyerang kader, elit, atau ketua umum partai lawan (pilih lewat logonya) "
     "untuk menggerus pemilih dan reputasi mereka. Peluangnya bergantung pada KADER, di tingkat "
     "atas juga ELIT dan KETUA UMUM. Kalau LPP membongkarnya, reputasi kitalah yang rusak, golput "
     "bertambah, dan pemilih kita malah lari ke lawan. Ayolah, Bos, bersainglah secara sehat.",
     "BLACK CAMPAIGN: attack a rival's cadres, elite or chairman (pick the party by its logo) "
     "to eat away its voters and reputation. The chance depends on CADRE, and at higher levels "
     "on ELITE and LEADER too. If the EMI uncovers it, our own reputation suffers, abstention "
     "rises and our voters run to the rival instead. Come on, let's compete fair and square."},
    // 12: uproar news
    {"BERITA HEBOH: membayar wartawan agar kegiatan kita diberitakan besar-besaran. Pemilih "
     "PEMULA paling suka, SWING lumayan terpengaruh, tapi sebagian pemilih KRITIS justru muak "
     "dan pergi. Peluangnya bergantung pada KADER dan ELIT. Kalau para pembuat beritanya buka "
     "mulut ke LPP, habislah kita: reputasi dan pemilih melayang. Lebih baik bikin berita bagus "
     "sungguhan, Bos.",
     "UPROAR NEWS: pay the press to blow our activities up into headlines. BEGINNERS love it "
     "most and SWING voters are somewhat swayed, while some CRITICAL voters are put off and "
     "leave. The chance depends on CADRE and ELITE. If the news makers talk to the EMI, we're "
     "in trouble: reputation and voters go out of the window. Better to make real good news."},
    // 13: hijack party elite
    {"BAJAK ELIT PARTAI: memikat petinggi partai lawan (pilih lewat logonya) agar pindah ke "
     "kita. Kalau berhasil, KETUA UMUM dan ELIT kita makin kuat, pemilih ikut pindah, dan lawan "
     "tampak buruk. Peluangnya bergantung pada KETUA UMUM dan ELIT. Kalau gagal, lawanlah yang "
     "untung: kualitas, reputasi, dan pemilih kita pindah ke mereka. Politik bukan bursa "
     "transfer, Bos. Main bersih saja.",
     "HIJACK PARTY ELITE: lure a rival's top brass (pick the party by its logo) over to our "
     "side. If it works, our LEADER and ELITE grow stronger, voters follow, the rival looks bad "
     "and abstention rises. The chance depends on LEADER and ELITE. If it fails, the rival "
     "profits: our quality, reputation and voters go to them. Politics isn't a transfer "
     "market. Let's keep it clean."},
    // 14: money politics
    {"POLITIK UANG: bagi-bagi amplop, dan mahalnya bukan main. Yang menerima pasti mencoblos "
     "kita, jadi JUMLAH KADER bertambah, walau militansi KADER sedikit turun. Peluangnya "
     "bergantung pada KADER dan ELIT. Tapi ini terlarang! Kalau LPP menangkap basah, kerugiannya "
     "berat: pemilih, uang, dan reputasi melayang. Suara rakyat bukan barang dagangan, Bos. "
     "Bersainglah dengan jujur.",
     "MONEY POLITIC: handing out envelopes of cash, at a staggering price. Those who take it "
     "surely vote for us, so our NUMBER OF CADRE grows, though CADRE militancy slips. The "
     "chance depends on CADRE and ELITE. But it's forbidden! If the EMI catches us, the losses "
     "are heavy: voters, money and reputation, and abstention rises. Votes are not for sale. "
     "Please compete honestly."},
    // 15: recruit cadres
    {"REKRUT KADER: cara pasti menambah pemilih, karena setiap kader baru adalah suara untuk "
     "kita (kebanyakan dari kalangan pemilih pemula). Militansi KADER juga naik sedikit. "
     "Hasilnya bergantung pada militansi KADER. Tidak pernah gagal asal dananya cukup, dan makin "
     "sering dilakukan, makin besar hasilnya.",
     "RECRUIT CADRES: a sure way to add voters, because every new member is a vote for us "
     "(mostly drawn from first-time voters). CADRE militancy rises a little too. Results "
     "depend on CADRE militancy. It never fails as long as the funds are there, and the more "
     "often you do it, the more it yields."},
    // 16: regeneration
    {"KADERISASI: pelatihan anggota dari tingkat cabang sampai nasional. Menaikkan militansi "
     "KADER, dan kualitas ELIT ikut terangkat. Hasilnya bergantung pada KADER dan ELIT yang "
     "sudah ada. Tidak pernah gagal asal dananya cukup, dan makin sering diulang, makin besar "
     "hasilnya.",
     "REGENERATION: training our members from branch to national level. It raises CADRE "
     "militancy, and ELITE quality rises along with it. Results depend on the CADRE and ELITE "
     "we already have. It never fails as long as the funds are there, and it grows stronger "
     "the more often you repeat it."},
    // 17: recruit elite
    {"REKRUT ELIT: cara legal paling efektif untuk menaikkan kualitas ELIT. Seberapa bagus orang "
     "yang mau bergabung bergantung pada wibawa KETUA UMUM. Tidak pernah gagal asal dananya "
     "cukup, dan makin sering dilakukan (dihitung bersama konvensi nasional), makin besar "
     "hasilnya.",
     "RECRUIT ELITE: the most effective legal way to raise ELITE quality. How good the people "
     "who join us are depends on our LEADER's standing. It never fails as long as the funds "
     "are there, and it yields more the more often you do it (national conventions count "
     "towards it too)."},
    // 18: national convention
    {"KONVENSI NASIONAL: hajatan besar seluruh partai. Menaikkan kualitas semua bagian partai "
     "sekaligus: KETUA UMUM, ELIT, dan KADER, plus sedikit reputasi. Biayanya mahal, tapi tidak "
     "pernah gagal asal dananya cukup. Kalau sebelumnya sudah ada rekrut elit atau konvensi, "
     "hasilnya sedikit lebih besar.",
     "NATIONAL CONVENTION: the whole party's big get-together. It raises the quality of every "
     "part of the party at once: LEADER, ELITE and CADRE, plus a little reputation. It's "
     "expensive, but it never fails as long as the funds are there. Earlier elite recruitment "
     "or conventions make it a little more effective."},
    // 19: take from cadres
    {"TARIK DARI KADER: iuran anggota. Dana yang mudah dan sah, makin besar kalau kader kita "
     "banyak, militan, dan ketua umumnya disegani. Tapi tidak semua kader rela: sebagian akan "
     "keluar, dan reputasi sedikit turun. Makin sering ditarik, makin banyak uang terkumpul, "
     "tapi makin banyak pula yang pamit.",
     "TAKE FROM CADRES: membership dues. Easy, legitimate money, and more of it when we have "
     "many militant members and a respected LEADER. But not everyone pays happily: some "
     "members will leave, and our reputation dips a little. The more often you collect, the "
     "more money comes in, and the more members say goodbye."},
    // 20: take from companies
    {"TARIK DARI PERUSAHAAN: sumbangan dunia usaha, legal dan bisa sangat besar. Peluangnya "
     "bergantung pada KETUA UMUM dan ELIT; makin besar yang diincar, makin kecil peluangnya. "
     "Kalau gagal, kita pulang dengan tangan hampa. Tiap sumbangan membuat sebagian pemilih, "
     "terutama yang kritis, menjauh. Kalau kedekatan dengan pengusaha terbongkar, KETUA UMUM "
     "dan ELIT tercoreng dan reputasi anjlok.",
     "TAKE FROM COMPANIES: business donations, legal and potentially huge. The chance depends "
     "on LEADER and ELITE; the bigger the sum you go for, the smaller the chance. If it fails, "
     "we go home empty-handed. Every donation drives some voters away, critical ones above "
     "all. If our cosy ties to business become public, LEADER and ELITE are tarnished and our "
     "reputation slumps."},
    // 21: corruption
    {"KORUPSI: menyalahgunakan jabatan demi kas partai. Hasilnya paling besar dan peluangnya "
     "bergantung pada KETUA UMUM dan ELIT, tapi makin sering dilakukan makin sulit, dan KAK "
     "selalu mengawasi. Kalau tertangkap, semua bagian partai runtuh: ketua umum, elit, kader, "
     "pemilih, dan reputasi, tanpa sepeser pun uang. Bos, uang itu milik rakyat: untuk sekolah, "
     "rumah sakit, dan jalan desa. Jangan pernah.",
     "CORRUPTION: abusing public office to fill the party's coffers. It pays the most and the "
     "chance depends on LEADER and ELITE, but it gets harder every time, and the ACC is always "
     "watching. If we're caught, every part of the party comes crashing down: leader, elite, "
     "cadre, voters and reputation, for not a cent. That money belongs to the people: to "
     "schools, hospitals and village roads. Never."},
};
// Counts the entries at compile time, so one too many or too few breaks the build. It cannot see
// two entries in the wrong order or an entry with only one text. The 22 entries stand for group 5,
// entries 4 to 25, directly after the three chance fragments at 1 to 3. A new type at the end
// needs more than a higher number here: type 22 would call for label 34 + 22 = 56, which already
// belongs to the voter segment "BEGINNERS", so the label blocks would have to move too.
static_assert(std::size(kExplanations) == 22, "one explanation per agenda type 0..21");

}  // namespace

// Picks the entry by type first and the text by language second; each argument is checked on its
// own, and either one out of range leads to the empty string. It expects the plain type, not the
// group 5 entry number, which is 4 higher: corruption is type 21 and entry 25. Passing open
// space's entry number 10 would not fail but return the fake survey text. The result points at a
// literal, so the caller may keep it for as long as it likes and must not free or modify it.
const char* agendaTypeExplanation(int language, int type) {
  // Must come before the table is touched, because indexing with -1 or 22 would read outside the
  // array, which is undefined behaviour. Types 0 and 21 pass, 22 is the first one refused at the
  // upper end. The bound is taken from the array, so it follows the table when entries are added.
  // std::size yields an unsigned number; the cast keeps the comparison between signed values and
  // avoids a compiler warning about mixed signs, and 22 fits easily into an int.
  if (type < 0 || type >= static_cast<int>(std::size(kExplanations))) return "";
  // From here on the type is known to lie in 0 to 21, so both lookups can index without another
  // test. The language is compared with exact values instead of being treated as true or false,
  // because a number such as 2 must not be taken for one of the two languages. With type 6,
  // language 0 returns the paragraph that starts with "RUANG TERBUKA".
  if (language == 0) return kExplanations[type].indonesian;
  // Tested explicitly instead of being the remaining case, so that only 1 selects English; with
  // type 6 it returns the "OPEN SPACE" paragraph. A third language would need a new member in
  // Explanation, a text for it in all 22 entries and a branch like this one. Entries left without
  // the new text would compile and hold a null pointer there, which this function would pass on to
  // the caller unchecked.
  if (language == 1) return kExplanations[type].english;
  // Reached when the type is valid but the language is neither 0 nor 1, for example -1 or 2. There
  // is no fallback to one of the two known languages, so a wrong language number shows up as
  // missing text and not as text in an unexpected language. As with a bad type, the caller
  // receives a valid pointer to an empty literal and not null, so it can read the result as a C
  // string without a null test.
  return "";
}

}  // namespace tw
