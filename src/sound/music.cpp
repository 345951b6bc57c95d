#include "sound/music.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "sound/dsp.h"
#include "sound/stereo.h"

namespace tw::synth {
namespace {

// Tails longer than this are cut; every voice stays well inside it.
constexpr double kTailSeconds = 8.5;

// A note at its place in the cycle; the note itself is rendered at full
// velocity and `gain` scales it as it is mixed in.
struct Placed {
  Note note;
  float gain;
  std::size_t start;
};

// Noisy strokes come in a few takes, so repeated hits are not identical.
constexpr std::uint32_t kNoiseTakes = 3;

// What a note sounds like, velocity aside.
using NoteKey = std::tuple<Voice, Drum, double, double, std::uint32_t>;
NoteKey keyOf(const Note& note) {
  return {note.voice, note.drum, note.hz, note.gate, note.seed};
}

// Every note of one track over the whole cycle, in time order.
std::vector<Placed> placeTrack(const Piece& piece, const Track& track, int trackIndex,
                               int sampleRate) {
  std::vector<Placed> placed;
  const Pattern pattern = parsePattern(track.pattern, track.voice, piece.scale);
  if (!pattern.error.empty()) return placed;
  const double secondsPerBeat = 60.0 / piece.bpm;
  const double patternBeats = pattern.steps * track.stepBeats;
  const int repeats = std::max(1, static_cast<int>(std::lround(piece.beats / patternBeats)));
  const double cycleSeconds = piece.beats * secondsPerBeat;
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
        // Until the next stroke of the track, which after the last is the first one again.
        const double next = i + 1 < onsets.size() ? onsets[i + 1].beat * secondsPerBeat
                                                  : onsets[0].beat * secondsPerBeat + cycleSeconds;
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
    placed.push_back({note, (n.accent ? 1.0f : 0.7f) * vary * track.gain,
                      static_cast<std::size_t>(std::lround(onset * sampleRate))});
  }
  return placed;
}

}  // namespace

int cycleFrames(const Piece& piece, int sampleRate) {
  return static_cast<int>(std::lround(piece.beats * 60.0 / piece.bpm * sampleRate));
}

Bus mixPiece(const Piece& piece, int sampleRate) {
  const std::size_t cycle = static_cast<std::size_t>(cycleFrames(piece, sampleRate));
  const std::size_t longest = static_cast<std::size_t>(std::ceil(kTailSeconds * sampleRate));
  Bus dry(cycle);
  std::vector<float> send(cycle);
  // A piece repeats itself: notes are grouped by what they sound like, each
  // distinct note is rendered once and mixed in wherever it sounds.
  struct Use {
    NoteKey key;
    Placed placed;
    const Track* track;
  };
  std::vector<Use> uses;
  for (std::size_t t = 0; t < piece.tracks.size(); ++t) {
    for (const Placed& p : placeTrack(piece, piece.tracks[t], static_cast<int>(t), sampleRate)) {
      uses.push_back({keyOf(p.note), p, &piece.tracks[t]});
    }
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
                    send, track.echo * p.gain);
  }
  const double framesPerBeat = 60.0 / piece.bpm * sampleRate;
  addLoopedEcho(
      send, piece.echo, static_cast<int>(std::lround(piece.echo.leftBeats * framesPerBeat)),
      static_cast<int>(std::lround(piece.echo.rightBeats * framesPerBeat)), sampleRate, dry);
  loopedLowPass(dry, piece.brightnessHz, sampleRate);
  return dry;
}

Pcm renderPiece(const Piece& piece, int sampleRate) {
  return toPcm(mixPiece(piece, sampleRate), piece.peak, sampleRate);
}

}  // namespace tw::synth
