// The campaign manager's verdicts on the election (entries 1..13 of the count screen's
// text group) and the line typed when the count starts (entry 14). A verdict names the
// player's place and how many voters stayed home.
#include <iterator>

#include "text/paragraphs.h"

namespace tw {
namespace {

// Maps an entry number to the manager's closing words; which entry fits a result is up to the
// caller. The verdicts form a grid. In 1 to 6 the party won, odd numbers with a majority and even
// ones without, and abstention grows from pair to pair. In 7 to 10 it came second, odd for a
// narrow loss and even for a clear one, again with abstention growing by pair. Entries 11 to 13
// are third places from respectable to dismal. A win with a majority and fairly many abstainers is
// therefore entry 3.
struct Verdict {
  const char* indonesian;
  // Both texts of an entry have to claim the same outcome, since only the language code chooses
  // between them. Entry 7, for instance, says in both that the loss was narrow and the place
  // second.
  const char* english;
};

// Entry 1 is at index 0.
constexpr Verdict kVerdicts[] = {
    // 1: won with a majority, few abstainers
    {"Selamat, Bos! Kita menang telak dengan lebih dari separuh suara, dan golputnya pun sedikit. "
     "Artinya partai kita benar-benar dipercaya. Pemilu kali ini sukses besar. "
     "Sekarang tinggal membuktikan bahwa kepercayaan itu tidak salah alamat.",
     "Congratulations, Boss! We won by a landslide with more than half of the vote, and few "
     "people stayed home. That makes us a party people truly trust, and this election a real "
     "success. Now let's prove their trust was well placed."},
    // 2: won without a majority, very few abstainers
    {"Kita menang, Bos! Memang belum sampai separuh suara, tapi kita yang terbanyak. Golputnya "
     "pun sangat sedikit: rakyat antusias memilih, dan pemilu ini berjalan sukses. Ayo kita "
     "rangkul juga mereka yang belum memilih kita.",
     "We won, Boss! Not quite half of the vote, but more than anyone else. And hardly anyone "
     "abstained: people were eager to vote, and the election was a success. Let's reach out to "
     "those who didn't choose us too."},
    // 3: won with a majority, fairly many abstainers
    {"Kita menang dengan lebih dari separuh suara, Bos! Sayangnya, cukup banyak orang memilih "
     "golput, jadi pemilu kali ini kurang sukses. Kemenangan kita sah, tapi masih banyak rakyat "
     "yang perlu diyakinkan bahwa suara mereka berarti.",
     "We won with more than half of the vote, Boss! Sadly, quite a lot of people stayed home, "
     "so this election was less of a success than it should have been. Our win is fair and "
     "square, but many people still need convincing that their vote matters."},
    // 4: won without a majority, fairly many abstainers
    {"Kita keluar sebagai pemenang, Bos, walau tanpa suara mayoritas. Golputnya juga cukup "
     "banyak, jadi pemilu ini kurang sukses. Menang tetap menang, tapi kerja kita belum selesai: "
     "hati mereka yang memilih diam masih harus direbut.",
     "We came out on top, Boss, though without a majority. Quite a lot of people abstained too, "
     "so the election was less of a success. A win is a win, but our work isn't over: we still "
     "have to win over those who chose to stay silent."},
    // 5: won with a majority, very many abstainers
    {"Lebih dari separuh suara jadi milik kita, Bos... tapi golputnya luar biasa banyak. Pemilu "
     "ini bisa dibilang gagal, dan kemenangan kita adalah sebuah anomali politik: menang besar "
     "di tengah rakyat yang enggan memilih. Aneh, tapi nyata.",
     "More than half of the vote is ours, Boss... but an enormous number of people didn't vote "
     "at all. The election has failed, and our win is a political anomaly: a landslide among "
     "people who barely wanted to vote. Strange, but true."},
    // 6: won without a majority, very many abstainers
    {"Secara hitungan kita menang, Bos, tapi kurang meyakinkan: suara kita tak sampai separuh "
     "dan golputnya sangat banyak. Pemilu ini gagal mengajak rakyat ke TPS. Kemenangan ini "
     "harus kita jalani dengan rendah hati.",
     "On paper we won, Boss, but it's hardly convincing: we got less than half of the vote, and "
     "a huge number of people abstained. This election failed to bring people to the polls. "
     "We'll have to carry this win with humility."},
    // 7: second, lost narrowly, few abstainers
    {"Sayang sekali, Bos, kita kalah tipis dan harus puas di urutan kedua. Tapi lihat sisi "
     "baiknya: golputnya sedikit. Setidaknya kita bersama partai-partai lain berhasil membuat "
     "pemilu ini sukses. Selisih setipis ini pasti bisa kita balik lain kali!",
     "What a pity, Boss: we lost by a whisker and finished second. But look on the bright side: "
     "very few people abstained. At least all the parties together made this election a "
     "success. A gap this small is one we can close next time!"},
    // 8: second, lost to a stronger party, few abstainers
    {"Kita harus mengakui, Bos: partai pemenang memang lebih kuat. Kita finis di urutan kedua. "
     "Meski begitu, golputnya sedikit dan pemilu ini berjalan sukses. Kekalahan ini pelajaran "
     "berharga untuk pemilu berikutnya.",
     "We have to admit it, Boss: the winning party was simply stronger. We finished second. "
     "Still, few people abstained and the election was a success. Let's take this defeat as a "
     "lesson for the next one."},
    // 9: second, lost narrowly, fairly many abstainers
    {"Kalah tipis, Bos, dan kita di posisi kedua. Golputnya juga cukup banyak, jadi pemilu ini "
     "kurang sukses. Seandainya sebagian dari mereka mau datang ke TPS, ceritanya bisa lain. "
     "Jangan patah semangat!",
     "Beaten by a whisker, Boss, and we're second. Quite a lot of people abstained as well, so "
     "the election was less of a success. If just some of them had turned out, it could have "
     "been a different story. Chin up!"},
    // 10: second, lost to a stronger party, fairly many abstainers
    {"Partai pemenang terlalu kuat untuk kita kali ini, Bos, jadi kita harus puas di urutan "
     "kedua. Cukup banyak pula rakyat yang memilih golput, sehingga pemilu ini kurang sukses. "
     "Mari kita evaluasi semuanya, lalu bangkit lagi.",
     "The winning party was too strong for us this time, Boss, so second place it is. Quite a "
     "lot of people abstained too, which made the election less of a success. Let's look back "
     "at everything we did, then get up and try again."},
    // 11: third, but with a fairly high vote
    {"Kita di urutan terakhir, Bos, padahal perolehan suara kita lumayan tinggi. Persaingannya "
     "memang ketat sekali, dan kali ini kita cuma kurang beruntung. Tegakkan kepala, kita coba "
     "lagi di pemilu berikutnya!",
     "We came last, Boss, even though our vote was pretty high. It was an incredibly tight "
     "race, and this time luck just wasn't on our side. Heads up, we'll try again at the next "
     "election!"},
    // 12: third, not strong enough
    {"Kita di urutan ketiga, Bos. Terus terang, partai kita belum cukup kuat untuk bersaing. "
     "Banyak yang harus dibenahi sebelum pemilu berikutnya: kader, elit, dana, dan strategi. "
     "Ayo mulai dari sekarang.",
     "We finished third, Boss. Frankly, our party just wasn't strong enough to compete. There's "
     "a lot to fix before the next election: our cadre, our elite, our funds and our strategy. "
     "Let's start right now."},
    // 13: third, a dismal result
    {"Ini hasil yang memalukan, Bos... Suara kita jauh tertinggal di posisi paling buncit. Saya "
     "malu sekali, dan sebagai manajer kampanye saya siap mengundurkan diri. Maafkan saya.",
     "This is a humiliating result, Boss... We trail far behind in last place. I'm deeply "
     "ashamed, and as your campaign manager I'm ready to resign. I'm so sorry."},
    // 14: the opening line of the count
    {"Perhitungan suara sudah dimulai. Ayo kita lihat hasilnya.",
     "The counting has begun. Let's see how much we've got."},
};
// Counts the entries actually written, as the array's length is left to the compiler. The
// fourteenth is not a verdict, yet removing it breaks the build just as a lost verdict does. Order
// is beyond this check: with entries 5 and 6 exchanged the build succeeds, and a winner with a
// majority would read that the party got less than half of the vote.
static_assert(std::size(kVerdicts) == 14, "verdicts 1..13 and the count's opening line 14");

}  // namespace

// Takes the entry number as the text group has it, counted from 1, and finds the text by
// subtracting one. The texts are literals, so the pointer stays valid for the whole run and the
// caller has nothing to release. Numbers outside 1 to 14 and language codes other than 0 and 1
// give an empty string, so the result can be shown or copied without a null check.
const char* verdictText(int language, int entry) {
  // Both ends matter because of the shift by one. Entry 0 would become index -1, and entry 14 is
  // the last valid one at index 13, hence > where a count from 0 would need >=. Entry 15 would
  // read index 14, one past the end.
  if (entry < 1 || entry > static_cast<int>(std::size(kVerdicts))) return "";
  // Entry 6 reads index 5, the win without a majority amid very many abstainers.
  if (language == 0) return kVerdicts[entry - 1].indonesian;
  if (language == 1) return kVerdicts[entry - 1].english;
  // An entry in range still ends here when the language code is neither 0 nor 1; there is no
  // fallback to one of the two languages.
  return "";
}

}  // namespace tw
