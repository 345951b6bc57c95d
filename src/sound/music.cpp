#include "sound/music.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "sound/dsp.h"
#include "sound/loudness.h"
#include "sound/stereo.h"

namespace tw::synth {
namespace {

// Tails longer than this are cut; every voice stays well inside it.
constexpr double kTailSeconds = 8.5;
// After this long the echo of what came before the start is below one step
// of 16 bits.
constexpr double kEchoSeconds = 12.0;

// A note at its place in the cycle; the note itself is rendered at full
// velocity and `gain` scales it as it is mixed in.
struct Placed {
  Note note;
  float gain;
  std::size_t start;
  bool echoLeft;
};

// Noisy strokes come in a few takes, so repeated hits are not identical.
constexpr std::uint32_t kNoiseTakes = 3;

// What a note sounds like, velocity aside.
using NoteKey = std::tuple<Voice, Drum, double, double, std::uint32_t>;
NoteKey keyOf(const Note& note) {
  return {note.voice, note.drum, note.hz, note.gate, note.seed};
}

// Every note of one track of a section, in time order; `fromBeat` is where
// the section starts in the cycle.
std::vector<Placed> placeTrack(const Piece& piece, const Section& section, double fromBeat,
                               const Track& track, int trackIndex, int sampleRate) {
  std::vector<Placed> placed;
  const Pattern pattern = parsePattern(track.pattern, track.voice, piece.scale);
  if (!pattern.error.empty()) return placed;
  const double secondsPerBeat = 60.0 / piece.bpm;
  const double patternBeats = pattern.steps * track.stepBeats;
  const int repeats = std::max(1, static_cast<int>(std::lround(section.beats / patternBeats)));
  const double sectionSeconds = section.beats * secondsPerBeat;
  const double strikeBeats = track.stepBeats / track.strikes;

  struct Onset {
    double beat;
    const PatternNote* source;
    int strike;
  };
  std::vector<Onset> onsets;
  for (int r = 0; r < repeats; ++r) {
    for (const PatternNote& n : pattern.notes) {
      for (int s = 0; s < track.strikes; ++s) {
        onsets.push_back({r * patternBeats + n.step * track.stepBeats + s * strikeBeats, &n, s});
      }
    }
  }
  for (std::size_t i = 0; i < onsets.size(); ++i) {
    const PatternNote& n = *onsets[i].source;
    const double onset = onsets[i].beat * secondsPerBeat;
    const bool lastStrike = onsets[i].strike == track.strikes - 1;
    Note note;
    note.voice = track.voice;
    note.drum = n.drum;
    note.hz = track.voice == Voice::Drum ? 0.0 : degreeHz(piece, n.degree, track.octave + n.octave);
    switch (track.ring) {
      case Ring::Hold:
        note.gate = lastStrike ? (n.steps * track.stepBeats - (track.strikes - 1) * strikeBeats) *
                                     secondsPerBeat
                               : strikeBeats * secondsPerBeat;
        break;
      case Ring::Damp: {
        // Until the next stroke of the track, which after the last is its
        // first one again, as if the section went round once more.
        const double next = i + 1 < onsets.size()
                                ? onsets[i + 1].beat * secondsPerBeat
                                : onsets[0].beat * secondsPerBeat + sectionSeconds;
        note.gate = next - onset;
        break;
      }
      case Ring::Free:
        note.gate = kTailSeconds;
        break;
    }
    // A little life: accents, and a few percent of deterministic variation.
    const std::uint32_t hash =
        mixHash(static_cast<std::uint32_t>(trackIndex), static_cast<std::uint32_t>(i));
    const float vary = 0.95f + 0.1f * static_cast<float>(hash & 0xFFFF) / 65535.0f;
    note.seed = 1 + (hash >> 16) % kNoiseTakes;
    // Gates to the millisecond, so that repeated notes are the same note.
    note.gate = std::round(note.gate * 1000.0) / 1000.0;
    // The echo of one note enters on the left, of the next on the right;
    // neighbouring tracks start on opposite sides.
    const bool echoLeft = (i + static_cast<std::size_t>(trackIndex)) % 2 == 0;
    const double at = (fromBeat * secondsPerBeat + onset) * sampleRate;
    placed.push_back({note, (n.accent ? 1.0f : 0.7f) * vary * track.gain,
                      static_cast<std::size_t>(std::lround(at)), echoLeft});
  }
  return placed;
}

}  // namespace

int cycleFrames(const Piece& piece, int sampleRate) {
  return static_cast<int>(std::lround(cycleBeats(piece) * 60.0 / piece.bpm * sampleRate));
}

MixedPiece mixPiece(const Piece& piece, int sampleRate) {
  const std::size_t cycle = static_cast<std::size_t>(cycleFrames(piece, sampleRate));
  const std::size_t longest = static_cast<std::size_t>(std::ceil(kTailSeconds * sampleRate));
  // The notes are laid out end to end with room for the last ones' tails;
  // folding those tails over the start gives the cycle as it loops.
  Bus dry(cycle + longest);
  Bus send(cycle + longest);
  // A piece repeats itself: notes are grouped by what they sound like, each
  // distinct note is rendered once and mixed in wherever it sounds.
  struct Use {
    NoteKey key;
    Placed placed;
    const Track* track;
  };
  std::vector<Use> uses;
  int trackIndex = 0;
  double fromBeat = 0;
  for (const Section& section : piece.sections) {
    for (const Track& track : section.tracks) {
      for (const Placed& p : placeTrack(piece, section, fromBeat, track, trackIndex, sampleRate)) {
        uses.push_back({keyOf(p.note), p, &track});
      }
      ++trackIndex;
    }
    fromBeat += section.beats;
  }
  std::stable_sort(uses.begin(), uses.end(),
                   [](const Use& a, const Use& b) { return a.key < b.key; });
  std::vector<float> scratch;
  for (std::size_t i = 0; i < uses.size(); ++i) {
    const Note& note = uses[i].placed.note;
    if (i == 0 || uses[i].key != uses[i - 1].key) {
      const int frames =
          static_cast<int>(std::min<double>(longest, std::ceil(noteLength(note) * sampleRate)));
      scratch.resize(static_cast<std::size_t>(frames));
      renderNote(note, sampleRate, scratch.data(), frames);
    }
    const Placed& p = uses[i].placed;
    const Track& track = *uses[i].track;
    dry.addWithSend(scratch.data(), static_cast<int>(scratch.size()), p.start, p.gain, track.pan,
                    send, track.echo * p.gain, p.echoLeft);
  }
  // The first pass starts from silence: it differs from the cycle while the
  // folded tails ring and their echoes die away.
  const std::size_t first =
      std::min(cycle, longest + static_cast<std::size_t>(kEchoSeconds * sampleRate));
  // Folded where they lie: the longest piece's buses are its largest memory.
  MixedPiece out{Bus(), dry.head(first)};
  dry.fold(cycle);
  out.cycle = std::move(dry);
  const Bus firstSend = send.head(first);
  send.fold(cycle);
  const double framesPerBeat = 60.0 / piece.bpm * sampleRate;
  const int delayLeft = static_cast<int>(std::lround(piece.echo.leftBeats * framesPerBeat));
  const int delayRight = static_cast<int>(std::lround(piece.echo.rightBeats * framesPerBeat));
  addEcho(send, piece.echo, delayLeft, delayRight, sampleRate, true, out.cycle);
  addEcho(firstSend, piece.echo, delayLeft, delayRight, sampleRate, false, out.firstPass);
  lowPass(out.cycle, piece.brightnessHz, sampleRate, true);
  lowPass(out.firstPass, piece.brightnessHz, sampleRate, false);
  return out;
}

Music renderPiece(const Piece& piece, int sampleRate) {
  const MixedPiece mixed = mixPiece(piece, sampleRate);
  const Bus& cycle = mixed.cycle;
  const double loudness = integratedLoudness(cycle.left, cycle.right, sampleRate);
  const float peak = std::max(cycle.peak(), mixed.firstPass.peak());
  const float gain =
      peak > 0.0f ? std::min(gainFor(loudness, kMusicLoudness), kPeakCeiling / peak) : 0.0f;
  Music music;
  music.cycle = toPcm(cycle, gain, sampleRate);
  music.head = toPcm(mixed.firstPass, gain, sampleRate);
  // The head need only last while it differs from the cycle.
  std::size_t differs = 0;
  for (std::size_t i = 0; i < music.head.samples.size(); ++i) {
    if (music.head.samples[i] != music.cycle.samples[i]) differs = i / 2 + 1;
  }
  music.head.samples.resize(2 * differs);
  return music;
}

}  // namespace tw::synth
