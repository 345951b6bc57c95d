#include "sound/music.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "sound/dsp.h"
#include "sound/loudness.h"
#include "sound/note_mix.h"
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

// Where the run that guesses the low-pass's state starts: from the start
// (no guess) if the cycle is too short for one.
std::size_t guessFrom(std::size_t cycle, std::size_t lastSecond, double guessFrames) {
  const auto before = static_cast<std::size_t>(guessFrames);
  return cycle > lastSecond + before ? cycle - lastSecond - before : 0;
}

// The frames a note is rendered for.
int noteFrames(const Note& note, std::size_t longest, int sampleRate) {
  return static_cast<int>(std::min<double>(longest, std::ceil(noteLength(note) * sampleRate)));
}

}  // namespace

// The cycle as it loops is the notes laid out end to end with the tails past
// its end laid over its start again; its echo and low-pass run as they do
// once it has been going round a while (each first takes in the cycle's end).
// The first pass starts from silence: it differs from the cycle while the
// folded tails ring and their echoes die away.
//
// Every stage runs window by window through the cycle, mixing the notes that
// sound in each window afresh: the echo's and low-pass's starting states
// first, then a pass to measure loudness and peak, then the pass that rounds
// to 16 bits. Each step does a bounded piece of one window.
struct PieceRender::State {
  enum class Stage {
    Place,     // every track's notes at their places
    Order,     // their shares in the order they add up, and by start
    EchoWarm,  // the echo takes in the cycle's last stretch
    LowWarm,   // the low-pass takes in the cycle's last second
    Measure,   // loudness and peak
    Convert,   // scaled and rounded to 16 bits
    Done,
  };

  State(const Piece& piece, int sampleRate, const RenderPlan& plan)
      : piece(piece),
        sampleRate(sampleRate),
        window(std::clamp<std::size_t>(plan.windowFrames, 1,
                                       std::max(1, cycleFrames(piece, sampleRate)))),
        cycle(static_cast<std::size_t>(cycleFrames(piece, sampleRate))),
        longest(static_cast<std::size_t>(std::ceil(kTailSeconds * sampleRate))),
        laidOut(cycle + longest),
        first(std::min(cycle, longest + static_cast<std::size_t>(kEchoSeconds * sampleRate))),
        // After a dozen seconds of bouncing anything older is far below one
        // step of 16 bits.
        echoWarm(std::min(cycle, static_cast<std::size_t>(12 * sampleRate))),
        lowWarm(std::min(cycle, static_cast<std::size_t>(sampleRate))),
        // The low-pass's state at the start is known only once the echo has
        // been through the whole cycle; it is guessed from an echo started
        // from silence a while before the last second (whose samples there
        // then are the very ones of the echo that has been all the way
        // round), and checked as the measuring pass goes through the cycle.
        lowFrom(guessFrom(cycle, lowWarm, plan.guessSeconds * sampleRate)),
        dry(window),
        send(window),
        foldDry(window),
        foldSend(window),
        headDry(window),
        headSend(window) {
    keptNoteBytes = plan.keptNoteBytes;
    int trackIndex = 0;
    double fromBeat = 0;
    for (const Section& section : piece.sections) {
      for (const Track& track : section.tracks)
        tracks.push_back({&section, fromBeat, &track, trackIndex++});
      fromBeat += section.beats;
    }
  }

  void step();
  // Starts a run through the cycle from `from`.
  void startRun(Stage next, std::size_t from);
  // Mixes the next window of the run into `dry` and `send` (and the first
  // pass's raw notes into `headDry` and `headSend`); true once it is in.
  bool mixWindow(std::size_t frames, bool withDry);
  // Echo, low-pass, and what the stage does with the window.
  void finishWindow(std::size_t frames, bool withDry);
  // The measuring pass or the rounding one, from the states the echo and
  // the low-pass have at the cycle's start.
  void startPass(Stage next);
  void startMeasure();
  // What comes after a run through the cycle.
  void endRun();
  // Frames [0, frames) of the first pass's window, rounded, into the head.
  void keepHead(std::size_t frames);
  EchoLines freshEcho() const;

  struct TrackAt {
    const Section* section;
    double fromBeat;
    const Track* track;
    int index;
  };

  struct Use {
    NoteKey key;
    PlacedNote placed;
  };

  const Piece& piece;
  int sampleRate;
  std::size_t window;
  std::size_t cycle, longest, laidOut, first, echoWarm, lowWarm, lowFrom;
  Stage stage = Stage::Place;
  std::size_t placedTracks = 0;
  std::vector<TrackAt> tracks;
  std::vector<Use> uses;
  // Notes that sound alike side by side, as the shares have always added up.
  std::vector<PlacedNote> notes;
  std::vector<std::uint32_t> byStart;
  std::size_t keptNoteBytes = 0;
  NoteCache cache;

  // The run through the cycle: `at` is the window's start in the cycle, the
  // mixes are the notes at it and at each later lap laid over it.
  std::size_t at = 0;
  std::vector<NoteMix> mixes;
  std::size_t lap = 0;   // being mixed
  bool lapOpen = false;  // its buses cleared for the window
  Bus dry, send, foldDry, foldSend, headDry, headSend;

  std::optional<EchoLines> echo, echoAtStart, headEcho;
  std::optional<MasterLowPass> bright, brightAtStart, headBright;
  std::optional<MasterLowPass> brightChecked;  // the state the measuring pass finds
  std::optional<LoudnessMeter> meter;
  float peak = 0.0f;
  float gain = 0.0f;
  // The window's samples, rounded, packed as they come.
  Pcm cycleWindow, headWindow;
  std::optional<PcmPacker> cyclePacker, headPacker;
  std::size_t headLasts = 0;  // samples the head must keep: up to its last unlike the cycle's
  PackedMusic music;
};

EchoLines PieceRender::State::freshEcho() const {
  const double framesPerBeat = 60.0 / piece.bpm * sampleRate;
  const int delayLeft = static_cast<int>(std::lround(piece.echo.leftBeats * framesPerBeat));
  const int delayRight = static_cast<int>(std::lround(piece.echo.rightBeats * framesPerBeat));
  return EchoLines(piece.echo, delayLeft, delayRight, sampleRate);
}

bool PieceRender::State::mixWindow(std::size_t frames, bool withDry) {
  // The notes at the window, then each later lap's tails laid over it in
  // turn, as the cycle sounds once it has gone round.
  for (; lap < mixes.size(); ++lap, lapOpen = false) {
    NoteMix& mix = mixes[lap];
    if (mix.at() >= laidOut) continue;  // nothing sounds this late
    Bus& d = lap == 0 ? dry : foldDry;
    Bus& s = lap == 0 ? send : foldSend;
    if (!lapOpen) {
      d.clear(frames);
      s.clear(frames);
      lapOpen = true;
    }
    if (!mix.mix(frames, d, s, withDry)) return false;
    if (lap == 0 && at < first && stage >= Stage::Measure) {
      // The first pass has only the notes struck since the start.
      const std::size_t n = std::min(frames, first - at);
      std::copy_n(dry.left.begin(), n, headDry.left.begin());
      std::copy_n(dry.right.begin(), n, headDry.right.begin());
      std::copy_n(send.left.begin(), n, headSend.left.begin());
      std::copy_n(send.right.begin(), n, headSend.right.begin());
    }
    if (lap > 0) {
      if (withDry) dry.addBus(foldDry, frames);
      send.addBus(foldSend, frames);
    }
  }
  lap = 0;
  lapOpen = false;
  return true;
}

void PieceRender::State::finishWindow(std::size_t frames, bool withDry) {
  echo->run(send, withDry ? &dry : nullptr, frames);
  switch (stage) {
    case Stage::LowWarm:
      if (withDry) bright->warm(dry, 0, frames);
      return;
    case Stage::Measure:
    case Stage::Convert: {
      const std::size_t lastSecond = cycle - lowWarm;
      if (stage == Stage::Measure && at + frames > lastSecond)
        brightChecked->warm(dry, lastSecond > at ? lastSecond - at : 0, frames);
      bright->run(dry, frames);
      const std::size_t head = at < first ? std::min(frames, first - at) : 0;
      if (head > 0) {
        headEcho->run(headSend, &headDry, head);
        headBright->run(headDry, head);
      }
      if (stage == Stage::Measure) {
        meter->add(dry.left.data(), dry.right.data(), frames);
        peak = std::max({peak, dry.peak(0, frames), headDry.peak(0, head)});
      } else {
        cycleWindow.samples.clear();
        appendPcm(dry, gain, 0, frames, cycleWindow);
        keepHead(head);
        cyclePacker->add(cycleWindow.samples.data(), frames);
      }
      return;
    }
    default:
      return;
  }
}

void PieceRender::State::keepHead(std::size_t frames) {
  // The head need only last while it differs from the cycle: it is packed
  // whole and cut after its last sample unlike the cycle's once it is known.
  if (frames == 0) return;
  headWindow.samples.clear();
  appendPcm(headDry, gain, 0, frames, headWindow);
  for (std::size_t k = 0; k < headWindow.samples.size(); ++k)
    if (headWindow.samples[k] != cycleWindow.samples[k]) headLasts = 2 * at + k + 1;
  headPacker->add(headWindow.samples.data(), frames);
}

void PieceRender::State::startRun(Stage next, std::size_t from) {
  stage = next;
  at = from;
  mixes.clear();
  for (std::size_t lapAt = from; lapAt < laidOut; lapAt += cycle)
    mixes.emplace_back(notes, byStart, lapAt, sampleRate, &cache);
  lap = 0;
  lapOpen = false;
}

void PieceRender::State::startPass(Stage next) {
  // Both passes start from the states the cycle's end leaves; the first
  // pass from silence.
  echo = echoAtStart;
  bright = brightAtStart;
  headEcho = freshEcho();
  headBright.emplace(piece.brightnessHz, sampleRate);
  startRun(next, 0);
}

void PieceRender::State::startMeasure() {
  meter.emplace(sampleRate);
  peak = 0.0f;
  brightChecked.emplace(piece.brightnessHz, sampleRate);
  startPass(Stage::Measure);
}

void PieceRender::State::step() {
  switch (stage) {
    case Stage::Place: {
      if (placedTracks < tracks.size()) {
        const TrackAt& t = tracks[placedTracks++];
        for (const Placed& p :
             placeTrack(piece, *t.section, t.fromBeat, *t.track, t.index, sampleRate)) {
          uses.push_back({keyOf(p.note),
                          {p.note, 0, p.start, noteFrames(p.note, longest, sampleRate), p.gain,
                           t.track->pan, t.track->echo * p.gain, p.echoLeft}});
        }
        return;
      }
      stage = Stage::Order;
      return;
    }
    case Stage::Order: {
      std::stable_sort(uses.begin(), uses.end(),
                       [](const Use& a, const Use& b) { return a.key < b.key; });
      notes.reserve(uses.size());
      for (std::size_t i = 0; i < uses.size(); ++i) {
        notes.push_back(uses[i].placed);
        notes.back().sound = i > 0 && uses[i].key == uses[i - 1].key
                                 ? notes[i - 1].sound
                                 : static_cast<std::uint32_t>(i);
      }
      uses = {};
      byStart.resize(notes.size());
      for (std::uint32_t i = 0; i < byStart.size(); ++i) byStart[i] = i;
      std::stable_sort(byStart.begin(), byStart.end(), [&](std::uint32_t a, std::uint32_t b) {
        return notes[a].start < notes[b].start;
      });
      cache = NoteCache(notes, keptNoteBytes, sampleRate);
      echo = freshEcho();
      startRun(Stage::EchoWarm, cycle - echoWarm);
      return;
    }
    case Stage::EchoWarm:
    case Stage::LowWarm:
    case Stage::Measure:
    case Stage::Convert: {
      // The low-pass takes in only the last second: the echo runs alone before it.
      const std::size_t lastSecond = cycle - lowWarm;
      const bool withDry = stage >= Stage::Measure || (stage == Stage::LowWarm && at >= lastSecond);
      std::size_t frames = std::min(window, cycle - at);
      if (stage == Stage::LowWarm && at < lastSecond) frames = std::min(frames, lastSecond - at);
      if (!mixWindow(frames, withDry)) return;
      finishWindow(frames, withDry);
      at += frames;
      if (at < cycle) return;
      return endRun();
    }
    case Stage::Done:
      return;
  }
}

void PieceRender::State::endRun() {
  switch (stage) {
    case Stage::EchoWarm:
      echoAtStart = echo;
      // From the start the echo is the cycle's own; from later, a guess.
      if (lowFrom > 0) echo = freshEcho();
      bright.emplace(piece.brightnessHz, sampleRate);
      return startRun(Stage::LowWarm, lowFrom);
    case Stage::LowWarm:
      brightAtStart = bright;
      return startMeasure();
    case Stage::Measure: {
      if (*brightChecked != *brightAtStart) {
        // The guess was out in some bit: measured again from the state found.
        brightAtStart = brightChecked;
        return startMeasure();
      }
      const double loudness = meter->integrated();
      meter.reset();
      gain = peak > 0.0f ? std::min(gainFor(loudness, kMusicLoudness), kPeakCeiling / peak) : 0.0f;
      cyclePacker.emplace(sampleRate);
      headPacker.emplace(sampleRate);
      headLasts = 0;
      return startPass(Stage::Convert);
    }
    default:
      // Convert: the head ends on a whole frame.
      music.cycle = cyclePacker->finish();
      music.head = headPacker->finish();
      music.head.truncate((headLasts + 1) / 2);
      cyclePacker.reset();
      headPacker.reset();
      cycleWindow = {};
      headWindow = {};
      mixes.clear();
      cache = NoteCache();
      echo.reset();
      bright.reset();
      headEcho.reset();
      headBright.reset();
      stage = Stage::Done;
      return;
  }
}

PieceRender::PieceRender(const Piece& piece, int sampleRate, const RenderPlan& plan)
    : state_(std::make_unique<State>(piece, sampleRate, plan)) {}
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

PackedMusic PieceRender::takePacked() {
  return std::move(state_->music);
}

Music PieceRender::take() {
  return unpack(takePacked());
}

Music renderPiece(const Piece& piece, int sampleRate) {
  PieceRender render(piece, sampleRate);
  while (render.step()) {
  }
  return render.take();
}

}  // namespace tw::synth
