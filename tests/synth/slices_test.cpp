// Rendering in slices (the browser's one thread renders between frames)
// must not change a sample: a note rendered a stretch at a time is the note
// rendered at once, whatever the stretches, and music rendered a window of
// time at a time is the music mixed whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/dsp.h"
#include "sound/music.h"
#include "sound/score.h"
#include "sound/voices.h"

namespace tw::synth {
namespace {

std::vector<Note> everyVoice() {
  std::vector<Note> notes;
  for (Voice v : {Voice::Saron, Voice::Peking, Voice::Bonang, Voice::Gender, Voice::Gong,
                  Voice::Suling, Voice::Horn, Voice::Pulse, Voice::Pad, Voice::Bass}) {
    Note n;
    n.voice = v;
    n.hz = 311.0;
    n.gate = 0.7;
    n.velocity = 0.8f;
    notes.push_back(n);
  }
  for (Drum d : {Drum::Dang, Drum::Dhung, Drum::Tak, Drum::Ket, Drum::Shaker, Drum::Tom}) {
    Note n;
    n.voice = Voice::Drum;
    n.drum = d;
    n.seed = 2;
    notes.push_back(n);
  }
  return notes;
}

TEST(SynthSlices, ANoteInStretchesIsTheNoteAtOnce) {
  constexpr int kRate = 48000;
  // Stretches of a block, of blocks and a part (only whole blocks are
  // taken), and longer than the note.
  for (int stretch : {kBlock, 100, 4096, 1 << 20}) {
    for (const Note& note : everyVoice()) {
      // A length that ends in a partial block, as most notes do.
      const int frames = static_cast<int>(noteLength(note) * kRate) | 13;
      std::vector<float> whole(static_cast<std::size_t>(frames));
      renderNote(note, kRate, whole.data(), frames);

      std::vector<float> pieces(static_cast<std::size_t>(frames), 99.0f);
      NoteRender render(note, kRate, frames);
      int at = 0;
      while (!render.done()) {
        const int n = render.next(pieces.data() + at, std::min(stretch, frames - at));
        ASSERT_GT(n, 0) << "no progress at " << at;
        at += n;
      }
      SCOPED_TRACE("voice " + std::to_string(static_cast<int>(note.voice)) + " drum " +
                   std::to_string(static_cast<int>(note.drum)) + ", stretches of " +
                   std::to_string(stretch));
      EXPECT_EQ(at, frames);
      EXPECT_EQ(render.next(pieces.data(), stretch), 0);
      EXPECT_EQ(pieces, whole);
    }
  }
}

// A cycle of two seconds: shorter than a gong's ring, so its tails lie over
// the start several laps deep, and than the echo's warm-up, which then takes
// in the whole cycle. The drums send nothing to the echo.
constexpr Track kShortTracks[] = {
    {Voice::Gong, "1 . 5 .", 1.0, -2, 0.6f, 0.0f, 0.1f, Ring::Free},
    {Voice::Peking, "1 2 3 5 6 5 3 2", 0.5, 1, 0.4f, -0.5f, 0.4f, Ring::Damp},
    {Voice::Drum, "B . t k d . T .", 0.5, 0, 0.5f, 0.3f, 0.0f, Ring::Free},
};
constexpr Section kShortSections[] = {{4, kShortTracks}};

const Piece& shortPiece() {
  static const Piece piece = [] {
    Piece p;
    p.bpm = 120.0;
    p.sections = kShortSections;
    return p;
  }();
  return piece;
}

Music renderWith(const Piece& piece, int sampleRate, const RenderPlan& plan) {
  PieceRender render(piece, sampleRate, plan);
  while (render.step()) {
  }
  return render.take();
}

TEST(SynthSlices, MusicInWindowsIsTheMusicMixedWhole) {
  constexpr int kRate = 8000;
  for (const Piece* piece : {&shortPiece(), &fanfarePiece()}) {
    // One window for the whole cycle: every bus whole, as a plain mix.
    const Music whole = renderWith(*piece, kRate, {.windowFrames = std::size_t{1} << 30});
    ASSERT_FALSE(whole.cycle.samples.empty());
    ASSERT_FALSE(whole.head.samples.empty());
    // Windows of a block, of no whole number of blocks, and the game's own:
    // their edges fall inside notes, tails and echoes everywhere.
    for (std::size_t frames : {std::size_t{64}, std::size_t{1000}, RenderPlan{}.windowFrames}) {
      SCOPED_TRACE("cycle of " + std::to_string(cycleFrames(*piece, kRate)) +
                   " frames, windows of " + std::to_string(frames));
      const Music windowed = renderWith(*piece, kRate, {.windowFrames = frames});
      EXPECT_EQ(windowed.cycle.samples, whole.cycle.samples);
      EXPECT_EQ(windowed.head.samples, whole.head.samples);
    }
    // Some of the notes kept rendered whole, and all of them.
    for (std::size_t bytes : {std::size_t{200'000}, std::size_t{1} << 30}) {
      SCOPED_TRACE("notes kept in " + std::to_string(bytes) + " bytes");
      const Music kept = renderWith(*piece, kRate, {.keptNoteBytes = bytes});
      EXPECT_EQ(kept.cycle.samples, whole.cycle.samples);
      EXPECT_EQ(kept.head.samples, whole.head.samples);
    }
  }
}

TEST(SynthSlices, AGuessAtTheLowPassThatMissesCostsAPassNotASample) {
  constexpr int kRate = 8000;
  // No guess: the echo runs through the whole cycle before the low-pass
  // takes in its end. An echo started a moment before the end is far out.
  const Music sure = renderWith(fanfarePiece(), kRate, {.guessSeconds = 1000.0});
  const Music missed = renderWith(fanfarePiece(), kRate, {.guessSeconds = 0.1});
  EXPECT_EQ(missed.cycle.samples, sure.cycle.samples);
  EXPECT_EQ(missed.head.samples, sure.head.samples);
}

}  // namespace
}  // namespace tw::synth
