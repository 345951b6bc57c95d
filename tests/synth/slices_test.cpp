// Rendering in slices (the browser's one thread renders between frames)
// must not change a sample: a note rendered a stretch at a time is the note
// rendered at once, whatever the stretches.
#include <gtest/gtest.h>

#include <vector>

#include "sound/dsp.h"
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

}  // namespace
}  // namespace tw::synth
