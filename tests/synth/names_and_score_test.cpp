// The sounds' asset names, and the pieces' written patterns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sound/score.h"
#include "sound/synth.h"

namespace tw::synth {
namespace {

TEST(SynthNames, EachSoundHasItsAssetName) {
  struct Case {
    Sound sound;
    const char* name;
    bool music;
  };
  const Case cases[] = {
      {Sound::Intro, "sndIntro", true},        {Sound::Snd61, "snd61", true},
      {Sound::Working, "sndWorking", true},    {Sound::Loop21, "sndLoop21", true},
      {Sound::Click6A, "sndClick6A", false},   {Sound::Click8C, "sndClick8C", false},
      {Sound::Click9A, "sndClick9A", false},   {Sound::Click17C, "sndClick17C", false},
      {Sound::Click21B, "sndClick21B", false}, {Sound::Warning, "sndWarning", false},
  };
  // Breaks the build when a sound is added without a row here.
  static_assert(std::size(cases) == kSoundCount);
  for (const Case& c : cases) {
    // Compares the characters, as EXPECT_EQ on two C strings would compare addresses.
    EXPECT_STREQ(soundName(c.sound), c.name);
    EXPECT_EQ(isMusic(c.sound), c.music) << c.name;
  }
}

// A slip in a pattern (a stray mark, a missing step) would silently drop or
// shift notes: every track must parse and fill whole rounds of its section.
TEST(SynthScore, EveryTrackParsesAndFillsWholeRoundsOfItsSection) {
  // Pointers to the pieces themselves, which are returned by reference, so nothing is copied.
  const std::pair<const char*, const Piece*> pieces[] = {{"intro", &introPiece()},
                                                         {"fanfare", &fanfarePiece()},
                                                         {"working", &workingPiece()},
                                                         {"count", &countPiece()}};
  for (const auto& [name, piece] : pieces) {
    for (std::size_t s = 0; s < piece->sections.size(); ++s) {
      const Section& section = piece->sections[s];
      for (std::size_t t = 0; t < section.tracks.size(); ++t) {
        const Track& track = section.tracks[t];
        SCOPED_TRACE(std::string(name) + " section " + std::to_string(s) + " track " +
                     std::to_string(t));
        const Pattern pattern = parsePattern(track.pattern, track.voice, piece->scale);
        EXPECT_EQ(pattern.error, "");
        // How often the pattern repeats within the section. For example, 16 steps of half a beat
        // last 8 beats and go 4 times into 32 beats; with one step missing they last 7.5 beats,
        // giving 4.27 rounds, and the check fails. Requiring at least 1 also catches a pattern
        // longer than its section.
        const double rounds = section.beats / (pattern.steps * track.stepBeats);
        EXPECT_GE(rounds, 1.0);
        EXPECT_DOUBLE_EQ(rounds, std::round(rounds));
      }
    }
  }
}

TEST(SynthScore, PatternsReadNotesHoldsRestsAndStrokes) {
  // The bar line takes no step, while the hold and the rest take one each: 1 at step 0, its hold
  // at 1, 2' at 2, the rest at 3, then 6, and 5! at 4 and 5. That makes six steps but four notes,
  // the first lasting two steps.
  const Pattern melody = parsePattern("1 - 2' . | 6, 5!", Voice::Saron, kSlendro);
  ASSERT_EQ(melody.error, "");
  EXPECT_EQ(melody.steps, 6);
  // Must stop the test on a mismatch, since the notes are indexed below.
  ASSERT_EQ(melody.notes.size(), 4u);
  EXPECT_EQ(melody.notes[0].steps, 2);
  EXPECT_EQ(melody.notes[1].degree, 2);
  EXPECT_EQ(melody.notes[1].octave, 1);
  EXPECT_EQ(melody.notes[1].step, 2);
  EXPECT_EQ(melody.notes[2].octave, -1);
  EXPECT_TRUE(melody.notes[3].accent);

  // For drums a capital letter carries the accent that a melody marks with an exclamation mark.
  // The rest again adds no note, so t is note 1.
  const Pattern drums = parsePattern("B . t k", Voice::Drum, kSlendro);
  ASSERT_EQ(drums.error, "");
  ASSERT_EQ(drums.notes.size(), 3u);
  EXPECT_EQ(drums.notes[0].drum, Drum::Dang);
  EXPECT_TRUE(drums.notes[0].accent);
  EXPECT_FALSE(drums.notes[1].accent);
}

TEST(SynthScore, PatternMistakesAreReported) {
  struct Case {
    const char* text;
    Voice voice;
  };
  const Case cases[] = {
      {"- 1", Voice::Saron},      // hold with nothing to hold
      {"1 . - 2", Voice::Saron},  // hold after a rest
      {"4", Voice::Saron},        // slendro has no 4
      {"1x", Voice::Saron},       // stray mark
      {"q", Voice::Drum},         // no such stroke
      {"", Voice::Saron},         // nothing at all
  };
  for (const Case& c : cases) {
    // Only that some error is reported matters, so the messages can be reworded freely.
    EXPECT_NE(parsePattern(c.text, c.voice, kSlendro).error, "") << '"' << c.text << '"';
  }
  // The counterpart of the "4" case above: the same digit is valid in pelog, so the refusal
  // depends on the scale passed in and not on the character.
  EXPECT_EQ(parsePattern("4 7", Voice::Saron, kPelog).error, "");
}

TEST(SynthScore, DegreesRiseThroughTheScaleAndRepeatAtTheOctave) {
  const Piece& piece = introPiece();  // slendro
  EXPECT_DOUBLE_EQ(degreeHz(piece, 1, 0), piece.baseHz);
  EXPECT_NEAR(degreeHz(piece, 5, 1), 2 * degreeHz(piece, 5, 0), 1e-9);
  // Slendro leaves out 4, so the degrees are listed and neighbours compared through the list
  // instead of by counting up.
  const int slendro[] = {1, 2, 3, 5, 6};
  for (std::size_t i = 1; i < std::size(slendro); ++i) {
    EXPECT_GT(degreeHz(piece, slendro[i], 0), degreeHz(piece, slendro[i - 1], 0));
  }
  // The top degree stays below the next octave's first, so together with the loop above the
  // pitches keep rising across the octave boundary.
  EXPECT_LT(degreeHz(piece, 6, 0), degreeHz(piece, 1, 1));
}

}  // namespace
}  // namespace tw::synth
