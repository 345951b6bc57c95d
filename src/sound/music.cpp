#include "sound/music.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

namespace {

// A slice's share of each kind of work, in frames: each well under a
// millisecond on a phone's browser.
constexpr int kNoteSlice = 1 << 12;
constexpr std::size_t kMixSlice = std::size_t{1} << 15;
constexpr std::size_t kCopySlice = std::size_t{1} << 16;
constexpr std::size_t kFilterSlice = std::size_t{1} << 15;
constexpr std::size_t kMeasureSlice = std::size_t{1} << 13;

// A note at its place, with what it sounds like and the track it plays on.
struct Use {
  NoteKey key;
  Placed placed;
  const Track* track;
};

// Runs `work(from, to)` over the next slice of [0, total) from `at`; true
// once the whole range is done.
template <typename Work>
bool slice(std::size_t& at, std::size_t total, std::size_t size, Work work) {
  const std::size_t to = std::min(total, at + size);
  work(at, to);
  at = to;
  return at == total;
}

}  // namespace

// The render goes through these stages in order, each in as many slices as it takes.
struct PieceRender::State {
  enum class Stage {
    Clear,        // the buses, silent
    Place,        // every track's notes at their places
    Group,        // notes that sound alike side by side, each rendered once
    Notes,        // each distinct note rendered, and mixed in wherever it sounds
    FirstPass,    // the first pass, from silence: the start before the fold
    Fold,         // the tails past the cycle's end laid over its start
    FirstSend,    // the same for the echo's send
    FoldSend,     //
    EchoCycle,    // the echo of the cycle as it loops
    EchoFirst,    // and of the first pass
    BrightCycle,  // the master low-pass
    BrightFirst,  //
    Measure,      // loudness and peak
    Convert,      // scaled and rounded to 16 bits
    Trim,         // the head kept only while it differs from the cycle
    Done,
  };

  State(const Piece& piece, int sampleRate)
      : piece(piece),
        sampleRate(sampleRate),
        cycle(static_cast<std::size_t>(cycleFrames(piece, sampleRate))),
        longest(static_cast<std::size_t>(std::ceil(kTailSeconds * sampleRate))),
        // The notes are laid out end to end with room for the last ones'
        // tails; folding those tails over the start gives the cycle as it loops.

        // The first pass starts from silence: it differs from the cycle
        // while the folded tails ring and their echoes die away.
        first(std::min(cycle, longest + static_cast<std::size_t>(kEchoSeconds * sampleRate))) {
    int trackIndex = 0;
    double fromBeat = 0;
    for (const Section& section : piece.sections) {
      for (const Track& track : section.tracks)
        tracks.push_back({&section, fromBeat, &track, trackIndex++});
      fromBeat += section.beats;
    }
  }

  void step();
  void stepNotes();

  struct TrackAt {
    const Section* section;
    double fromBeat;
    const Track* track;
    int index;
  };

  const Piece& piece;
  int sampleRate;
  std::size_t cycle, longest;
  Stage stage = Stage::Clear;
  std::size_t at = 0;  // how far the stage has come
  int reserved = 0;    // bus channels given their room
  std::vector<TrackAt> tracks;
  // A piece repeats itself: notes are grouped by what they sound like, each
  // distinct note is rendered once and mixed in wherever it sounds.
  std::vector<Use> uses;
  std::vector<float> scratch;
  std::optional<NoteRender> note;  // the distinct note being rendered
  std::size_t rendered = 0;        // of its frames
  std::size_t mixedFrames = 0;     // of the note at `at`, mixed in so far
  Bus dry, send;
  std::size_t first;
  Bus firstPass, firstSend;
  std::optional<EchoRun> echo;
  std::optional<LowPassRun> bright;
  std::optional<LoudnessMeter> meter;
  float peak = 0.0f;
  float gain = 0.0f;
  std::size_t differs = 0;
  Music music;
};

void PieceRender::State::stepNotes() {
  if (at == uses.size()) {
    scratch = {};
    stage = Stage::FirstPass;
    at = 0;
    firstPass.reserve(first);
    return;
  }
  if (mixedFrames == 0 && (at == 0 || uses[at].key != uses[at - 1].key)) {
    // A note not heard yet is rendered first, a slice at a time.
    if (!note) {
      const Note& n = uses[at].placed.note;
      const int frames =
          static_cast<int>(std::min<double>(longest, std::ceil(noteLength(n) * sampleRate)));
      scratch.resize(static_cast<std::size_t>(frames));
      note.emplace(n, sampleRate, frames);
      rendered = 0;
    }
    if (!note->done()) {
      rendered += static_cast<std::size_t>(note->next(scratch.data() + rendered, kNoteSlice));
      if (!note->done()) return;
    }
  }
  // Then mixed in, a slice at a time: each frame of the bus gets its share
  // of the note in the same order as at once.
  const Placed& p = uses[at].placed;
  const Track& track = *uses[at].track;
  const std::size_t to = std::min(scratch.size(), mixedFrames + kMixSlice);
  dry.addWithSend(scratch.data() + mixedFrames, static_cast<int>(to - mixedFrames),
                  p.start + mixedFrames, p.gain, track.pan, send, track.echo * p.gain, p.echoLeft);
  mixedFrames = to;
  if (mixedFrames == scratch.size()) {
    mixedFrames = 0;
    note.reset();
    ++at;
  }
}

void PieceRender::State::step() {
  auto next = [this](Stage s) {
    stage = s;
    at = 0;
  };
  const std::size_t laidOut = cycle + longest;
  const double framesPerBeat = 60.0 / piece.bpm * sampleRate;
  const int delayLeft = static_cast<int>(std::lround(piece.echo.leftBeats * framesPerBeat));
  const int delayRight = static_cast<int>(std::lround(piece.echo.rightBeats * framesPerBeat));
  switch (stage) {
    case Stage::Clear:
      // Large buses are taken a channel at a time (a page's memory grows in
      // each) and cleared a slice at a time, never all in one go.
      if (reserved < 4) {
        std::vector<float>* channels[] = {&dry.left, &dry.right, &send.left, &send.right};
        channels[reserved++]->reserve(laidOut);
        return;
      }
      if (slice(at, laidOut, kCopySlice, [&](std::size_t, std::size_t to) {
            for (Bus* bus : {&dry, &send}) {
              bus->left.resize(to);
              bus->right.resize(to);
            }
          }))
        next(Stage::Place);
      return;
    case Stage::Place: {
      if (at == tracks.size()) return next(Stage::Group);
      const TrackAt& t = tracks[at++];
      for (const Placed& p :
           placeTrack(piece, *t.section, t.fromBeat, *t.track, t.index, sampleRate)) {
        uses.push_back({keyOf(p.note), p, t.track});
      }
      return;
    }
    case Stage::Group:
      std::stable_sort(uses.begin(), uses.end(),
                       [](const Use& a, const Use& b) { return a.key < b.key; });
      return next(Stage::Notes);
    case Stage::Notes:
      return stepNotes();
    case Stage::FirstPass:
      if (slice(at, first, kCopySlice,
                [&](std::size_t from, std::size_t to) { dry.appendRange(from, to, firstPass); }))
        next(Stage::Fold);
      return;
    case Stage::Fold:
      if (slice(at, dry.frames() - cycle, kCopySlice, [&](std::size_t from, std::size_t to) {
            dry.foldRange(cycle, cycle + from, cycle + to);
          })) {
        dry.left.resize(cycle);
        dry.right.resize(cycle);
        firstSend.reserve(first);
        next(Stage::FirstSend);
      }
      return;
    case Stage::FirstSend:
      if (slice(at, first, kCopySlice,
                [&](std::size_t from, std::size_t to) { send.appendRange(from, to, firstSend); }))
        next(Stage::FoldSend);
      return;
    case Stage::FoldSend:
      if (slice(at, send.frames() - cycle, kCopySlice, [&](std::size_t from, std::size_t to) {
            send.foldRange(cycle, cycle + from, cycle + to);
          })) {
        send.left.resize(cycle);
        send.right.resize(cycle);
        echo.emplace(send, piece.echo, delayLeft, delayRight, sampleRate, true, dry);
        next(Stage::EchoCycle);
      }
      return;
    case Stage::EchoCycle:
      if (echo->run(kFilterSlice)) {
        echo.emplace(firstSend, piece.echo, delayLeft, delayRight, sampleRate, false, firstPass);
        next(Stage::EchoFirst);
      }
      return;
    case Stage::EchoFirst:
      if (echo->run(kFilterSlice)) {
        echo.reset();
        send = Bus();
        firstSend = Bus();
        bright.emplace(dry, piece.brightnessHz, sampleRate, true);
        next(Stage::BrightCycle);
      }
      return;
    case Stage::BrightCycle:
      if (bright->run(kFilterSlice)) {
        bright.emplace(firstPass, piece.brightnessHz, sampleRate, false);
        next(Stage::BrightFirst);
      }
      return;
    case Stage::BrightFirst:
      if (bright->run(kFilterSlice)) {
        bright.reset();
        meter.emplace(sampleRate);
        next(Stage::Measure);
      }
      return;
    case Stage::Measure:
      if (slice(at, cycle, kMeasureSlice, [&](std::size_t from, std::size_t to) {
            meter->add(dry.left.data() + from, dry.right.data() + from, to - from);
            peak = std::max(peak, dry.peak(from, to));
          })) {
        peak = std::max(peak, firstPass.peak());
        const double loudness = meter->integrated();
        meter.reset();
        gain =
            peak > 0.0f ? std::min(gainFor(loudness, kMusicLoudness), kPeakCeiling / peak) : 0.0f;
        music.cycle = {sampleRate, 2, {}};
        music.head = {sampleRate, 2, {}};
        music.cycle.samples.reserve(2 * cycle);
        music.head.samples.reserve(2 * first);
        next(Stage::Convert);
      }
      return;
    case Stage::Convert:
      // The cycle, then the first pass, into one run of slices.
      if (slice(at, cycle + first, kCopySlice, [&](std::size_t from, std::size_t to) {
            if (from < cycle) appendPcm(dry, gain, from, std::min(to, cycle), music.cycle);
            if (to > cycle)
              appendPcm(firstPass, gain, std::max(from, cycle) - cycle, to - cycle, music.head);
          })) {
        dry = Bus();
        firstPass = Bus();
        next(Stage::Trim);
      }
      return;
    case Stage::Trim: {
      // The head need only last while it differs from the cycle.
      std::vector<std::int16_t>& head = music.head.samples;
      const std::vector<std::int16_t>& loop = music.cycle.samples;
      if (slice(at, head.size(), 2 * kCopySlice, [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i)
              if (head[i] != loop[i]) differs = i / 2 + 1;
          })) {
        head.resize(2 * differs);
        head.shrink_to_fit();  // it was given room for the whole first pass
        next(Stage::Done);
      }
      return;
    }
    case Stage::Done:
      return;
  }
}

PieceRender::PieceRender(const Piece& piece, int sampleRate)
    : state_(std::make_unique<State>(piece, sampleRate)) {}
PieceRender::~PieceRender() = default;
PieceRender::PieceRender(PieceRender&&) noexcept = default;
PieceRender& PieceRender::operator=(PieceRender&&) noexcept = default;

bool PieceRender::step() {
  state_->step();
  return !done();
}

bool PieceRender::done() const {
  return state_->stage == State::Stage::Done;
}

Music PieceRender::take() {
  return std::move(state_->music);
}

Music renderPiece(const Piece& piece, int sampleRate) {
  PieceRender render(piece, sampleRate);
  while (render.step()) {
  }
  return render.take();
}

}  // namespace tw::synth
