// The 26 tutorial pages: the campaign manager walks the player through the workroom.
// Each page is spoken while the panel it talks about is on screen, so a page tells the
// player what to tap next.
#include <iterator>

#include "text/paragraphs.h"

namespace tw {
namespace {

// Keeps the tutorial speech as a compile-time table and hands out one text at a time through
// tutorialPage. A Page pairs the two languages of one page, so each wording sits next to the one
// it has to agree with. A caller gives a language code and a page number; the number is checked
// against the table and the code picks the field. Nothing is built or stored at run time, so no
// call has to come first and the same arguments give the same text.
struct Page {
  // Returned for language code 0. The fields are filled by position, so this text comes first in
  // each pair; swapping the two would compile and show the wrong language. Button names, week
  // counts and activity lists inside the texts are plain characters, so a renamed button means
  // editing them by hand in both languages.
  const char* indonesian;
  // Returned for language code 1. Only a comma separates it from the Indonesian, while the pieces
  // of one text are joined because no comma stands between them. Leave that comma out and both
  // languages merge into the first field, this pointer becomes null, and the entry count still
  // comes out right. Joining adds no space either: on page 0 the space after "tapi" inside the
  // quotes keeps it apart from "tenang".
  const char* english;
};

// The position in the array is the page number; the numbers in the comments are not compared with
// anything. Order also carries the sense: page 7 names six figures and pages 8 to 13 explain them
// in that order, and page 19 names five series that pages 20 to 24 take up in turn. Inserting a
// page after 7 would move the leader's page from 8 to 9 and shift the later ones too, so whatever
// relies on a page number has to move with them.
constexpr Page kPages[] = {
    // 0: greeting
    {"Halo, Bos! Saya manajer kampanye Bos. Sepuluh minggu ke depan bakal super sibuk, tapi "
     "tenang saja: saya akan mendampingi Bos dari minggu pertama sampai hari pencoblosan.",
     "Hello, Boss! I'm your campaign manager. The next ten weeks are going to be hectic, but "
     "don't worry: I'll be right here to help you from the first week to election day."},
    // 1: the goal
    {"Tujuan kita cuma satu: memenangkan pemilu dengan suara terbanyak. Kedengarannya gampang, "
     "ya? Biar saya jelaskan caranya pelan-pelan.",
     "Our goal is simple: win the election with the most votes. Easier said than done, so let "
     "me show you how it works."},
    // 2: the agenda and the manager's choice
    {"Setiap minggu Bos yang menentukan kegiatan partai di AGENDA. Kalau sedang bingung atau "
     "malas repot, tekan saja tombol PILIHAN MANAGER, nanti saya yang atur.",
     "Every week you decide the party's activities in the AGENDA. If you'd rather not, press "
     "the MANAGER'S CHOICE button and I'll plan the week for you."},
    // 3: the four columns
    {"Panel agenda punya empat kolom: KATEGORI kegiatan, JENIS kegiatannya, BIAYA (tiap tingkat "
     "ada harganya sendiri), dan KETERANGAN singkat tentang apa yang Bos beli.",
     "The agenda panel has four columns: the CATEGORY of the activity, its TYPE, its COST (each "
     "level has its own price) and a short DESCRIPTION of what you're paying for."},
    // 4: the top row
    {"Di baris paling atas ada logo dua partai lawan. Pilih salah satunya kalau agenda Bos berisi "
     "DEBAT, KAMPANYE HITAM atau BAJAK ELIT PARTAI. Di sebelahnya ada tombol PILIHAN MANAGER, "
     "dan tombol RESET untuk menghapus semua kegiatan.",
     "The top row holds the logos of the two rival parties: pick one when your agenda includes "
     "a DEBATE, a BLACK CAMPAIGN or HIJACK PARTY ELITE. Next to them are the MANAGER'S CHOICE "
     "button and the RESET button, which clears every activity."},
    // 5: fill the week
    {"Sekarang giliran Bos: isi kegiatan minggu ini di setiap baris. Kalau semuanya sudah "
     "terisi, tekan X untuk menutup panel agenda.",
     "Your turn: choose an activity for every row of this week. When they're all filled in, "
     "press X to close the agenda panel."},
    // 6: praise, then the party's figures
    {"Mantap, Bos! Tugas mingguan Bos sebenarnya cuma mengisi agenda. Tapi makin banyak "
     "informasi, makin jitu keputusannya. Angka-angka partai kita ada di balik tombol INFO "
     "PARTAI.",
     "Nicely done! The agenda is your only weekly job, but a little information goes a long "
     "way. The party's figures are behind the PARTY INFO button."},
    // 7: the six key figures
    {"Inilah enam angka kunci partai kita: KETUA UMUM, ELIT, KADER, JUMLAH KADER, DANA, dan "
     "REPUTASI. Saya jelaskan satu per satu, ya.",
     "These are our six key figures: LEADER, ELITE, CADRE, NUMBER OF CADRE, FUND and "
     "REPUTATION. Let me walk you through them one by one."},
    // 8: leader quality
    {"KETUA UMUM adalah kualitas pemimpin partai kita: wibawa, kepiawaian bicara, dan "
     "jaringannya. Makin tinggi nilainya, makin besar peluang sukses untuk: MEDIA ELEKTRONIK, "
     "RUANG TERTUTUP, RUANG TERBUKA, DEBAT, BAJAK ELIT PARTAI, REKRUT ELIT, TARIK DARI KADER, "
     "TARIK DARI PERUSAHAAN, KORUPSI.",
     "LEADER is the quality of our party chairman: charisma, way with words and connections. "
     "The higher it is, the better our chances with: ELECTRONIC MEDIA, CLOSED ROOM, OPEN SPACE, "
     "DEBATE, HIJACK PARTY ELITE, RECRUIT ELITE, TAKE FROM CADRES, TAKE FROM COMPANIES, "
     "CORRUPTION."},
    // 9: elite quality
    {"ELIT adalah kualitas para petinggi partai: kecerdasan, pengalaman, dan nama besar mereka. "
     "Elit yang bagus mendongkrak sukses: MEDIA CETAK, MEDIA ELEKTRONIK, MEDIA SOSIAL, MEDIA "
     "ONLINE, RUANG TERTUTUP, RUANG TERBUKA, KREATIF, DEBAT, SURVEY PALSU, KAMPANYE HITAM, "
     "BERITA HEBOH, BAJAK ELIT PARTAI, POLITIK UANG, TARIK DARI PERUSAHAAN, KORUPSI.",
     "ELITE is the quality of the party's top brass: their brains, experience and big names. A "
     "strong elite lifts the success of: PRINT MEDIA, ELECTRONIC MEDIA, SOCIAL MEDIA, ONLINE "
     "MEDIA, CLOSED ROOM, OPEN SPACE, CREATIVE, DEBATE, FAKE SURVEY, BLACK CAMPAIGN, UPROAR "
     "NEWS, HIJACK PARTY ELITE, MONEY POLITIC, TAKE FROM COMPANIES, CORRUPTION."},
    // 10: cadre quality
    {"KADER menunjukkan militansi anggota kita: seberapa rajin dan setia mereka turun ke "
     "lapangan. Militansi inilah yang menentukan hasil: PINTU KE PINTU, RUANG TERBUKA, SOSIAL, "
     "KAMPANYE HITAM, BERITA HEBOH, POLITIK UANG, REKRUT KADER, KADERISASI, TARIK DARI KADER.",
     "CADRE is the militancy of our members: how hard and how loyally they work on the "
     "ground. Their militancy decides the outcome of: DOOR TO DOOR, OPEN SPACE, SOCIAL, BLACK "
     "CAMPAIGN, UPROAR NEWS, MONEY POLITIC, RECRUIT CADRES, REGENERATION, TAKE FROM CADRES."},
    // 11: number of cadre
    {"JUMLAH KADER adalah pemilih inti kita, suara yang sudah pasti milik kita. Makin banyak "
     "kader, makin besar hasilnya (dan untuk pintu ke pintu, makin besar juga ongkosnya): PINTU "
     "KE PINTU, RUANG TERTUTUP, RUANG TERBUKA, SOSIAL, TARIK DARI KADER.",
     "NUMBER OF CADRE counts our core voters: votes that are ours for sure. The more members we "
     "have, the bigger the effect (and, door to door, the bill) of: DOOR TO DOOR, CLOSED ROOM, "
     "OPEN SPACE, SOCIAL, TAKE FROM CADRES."},
    // 12: funds
    {"DANA dibutuhkan hampir semua kegiatan. Kalau menipis, Bos bisa menarik dana dari kader "
     "atau dari perusahaan. Ada juga jalan pintas bernama korupsi, tapi ingat, Bos: uang haram "
     "merusak partai dan negeri ini. Lebih baik kalah terhormat daripada menang hasil mencuri.",
     "FUND pays for almost everything. When it runs low, you can take money from the cadres or "
     "from companies. There is also a shortcut called corruption, but remember: dirty money "
     "rots the party and the country. Better to lose with honour than to win by stealing."},
    // 13: reputation
    {"REPUTASI adalah nama baik partai di mata golongan putih, mereka yang belum mau memilih. "
     "Menjelang pencoblosan, mereka akan memilih partai yang reputasinya lebih baik. Jadi jaga "
     "nama baik kita, Bos!",
     "REPUTATION is our good name among the abstainers, the people who haven't picked a party "
     "yet. As the vote draws near, they go for the party with the better reputation. So guard "
     "it well!"},
    // 14: the news
    {"Peta politik berubah setiap minggu. Tombol BERITA menunjukkan situasi politik terkini, "
     "diskon iklan, keadaan para pemilih, dan apa saja yang menimpa partai-partai lain. Coba "
     "tekan, Bos.",
     "Politics changes every week. The NEWS button shows the political situation, advertising "
     "discounts, the voters' mood and whatever happened to the other parties. Give it a try."},
    // 15: rivals in the news, the older weeks behind the arrows
    {"Di berita minggu pertama, Bos bisa melihat fokus dan manajer pilihan partai lawan. Mulai "
     "minggu kedua, tombol panah di sisi panel membuka berita minggu-minggu sebelumnya. Sentuh "
     "panel berita untuk menutupnya.",
     "The first week's news tells you which focus and manager the rival parties chose. From the "
     "second week on, the arrows beside the panel page back to older news. Tap the news panel to "
     "close it."},
    // 16: the survey results
    {"Sekarang tombol HASIL SURVEI. Di sana Bos bisa melihat posisi partai kita dibandingkan "
     "dua partai lainnya.",
     "Next up, the SURVEY RESULTS button: it shows where we stand against the other two "
     "parties."},
    // 17: three institutions and their questions
    {"Ada tiga lembaga survei dengan metode yang berbeda, jadi angkanya bisa sedikit berlainan. "
     "Tekan tombol ? untuk melihat pertanyaan masing-masing. Kalau sudah, sentuh panel survei "
     "untuk menutupnya.",
     "Three survey institutions, three different methods, so their numbers may differ a little. "
     "Press the ? buttons to see the question each one asked. When you're done, tap the survey "
     "panel to close it."},
    // 18: the statistics
    {"Bagian STATISTIK menunjukkan perkembangan partai kita dari minggu ke minggu. Tekan "
     "tombolnya untuk melihat.",
     "The STATISTICS section shows our progress week by week. Press its button to take a look."},
    // 19: the five series
    {"Di awal kampanye, grafik ini baru berisi lima titik awal; tiap minggu akan bertambah satu "
     "titik. Ada lima garis yang perlu Bos perhatikan: KADER, PEMULA, SWING, KRITIS, dan "
     "REPUTASI.",
     "At the start of the campaign the chart holds just the five starting points; a new point "
     "is added every week. The five series are CADRE, BEGINNERS, SWING, CRITICAL and "
     "REPUTATION."},
    // 20: cadre series
    {"Garis KADER membandingkan jumlah kader kita dengan kader partai lain. Jumlahnya bertambah "
     "lewat REKRUT KADER, atau lewat POLITIK UANG kalau Bos nekat.",
     "The CADRE series compares our cadre with the other parties'. It grows when you RECRUIT "
     "CADRES, or dabble in MONEY POLITIC, if you dare."},
    // 21: beginners series
    {"Garis PEMULA: anak-anak muda yang baru pertama kali mencoblos. Jumlahnya banyak dan paling "
     "gampang terpikat iklan.",
     "The BEGINNERS series: young first-time voters. There are plenty of them, and advertising "
     "wins them over easily."},
    // 22: swing series
    {"Garis SWING: pemilih yang belum punya pegangan dan mudah terbawa arus politik. Inilah "
     "kelompok terbesar, jadi jangan sampai diabaikan.",
     "The SWING series: undecided voters who go wherever the political current takes them. "
     "They are the largest group, so never neglect them."},
    // 23: critical series
    {"Garis KRITIS: pemilih yang menimbang program dan kebijakan sebelum memilih. Mereka paling "
     "sulit direbut dan jumlahnya paling sedikit, tapi suaranya tetap berharga.",
     "The CRITICAL series: voters who weigh policies before they choose. They are the hardest "
     "to win and the smallest group, but every one of their votes counts."},
    // 24: reputation, the last deciding factor
    {"Terakhir, REPUTASI, penentu di babak akhir. Golput yang tersisa di hari pemilihan akan "
     "memilih menurut reputasi: makin harum nama partai kita, makin banyak dari mereka yang "
     "mencoblos kita.",
     "Finally, REPUTATION: the last deciding factor. On election day the remaining abstainers "
     "choose by reputation, so the better our name, the more of them vote for us."},
    // 25: farewell
    {"Nah, Bos, dasar-dasarnya sudah saya jelaskan semua. Agenda bisa Bos ubah kapan saja. Kalau "
     "sudah siap, tekan tombol biru di kanan bawah untuk menjalankan minggu ini. Semoga sukses, "
     "Bos!",
     "That's the basics covered, Boss! You can change the agenda any time you like. When you're "
     "ready, press the blue button at the bottom right to run the week. Good luck, Boss!"},
};

// The array has no written length, so its size is the number of entries really present; with 26 in
// the brackets, a lost page would be filled with null pointers and this check would still pass. It
// catches a page added or dropped, but not two swapped pages or a missing translation. The text
// table loads pages by its own count, kTutorialPages, so a 27th page needs this number, that count
// and the size of group 4 raised together.
static_assert(std::size(kPages) == 26, "one entry per tutorial page 0..25");

}  // namespace

// Looks the page up by index, without searching, and returns a pointer to a string literal.
// Literals last as long as the program, so the caller may keep the pointer and must not free it. A
// bad argument yields an empty string rather than null, which can go straight into a std::string.
// Language 1 with page 25 gives the English farewell; with page 26 it gives the empty string.
const char* tutorialPage(int language, int page) {
  // Pages count from 0, so the number of entries is itself out of range: with 26 entries, 25
  // passes and 26 does not. The negative test is needed because page is signed and -1 would read
  // before the array. std::size is unsigned, and the cast keeps the comparison between signed
  // numbers. This has to stay ahead of the two lookups, which index unchecked.
  if (page < 0 || page >= static_cast<int>(std::size(kPages))) return "";
  // The page is the index without any shift, unlike parties and verdicts, whose numbering starts
  // at 1.
  if (language == 0) return kPages[page].indonesian;
  // Code 1 is tested by itself, so a code such as 2 does not fall into English here. The text
  // table differs: it turns a code other than Indonesian into English before looking a text up.
  if (language == 1) return kPages[page].english;
  // Reached with a valid page and a language code other than 0 or 1. The result looks the same as
  // for a bad page, so a caller cannot tell the two apart.
  return "";
}

}  // namespace tw
