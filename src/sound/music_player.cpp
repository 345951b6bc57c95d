/*
 * Mixes the currently playing pieces into a float stereo buffer, each scaled frame by frame by its
 * own fade. Loading fills one slot per piece; starting a piece adds a voice that shares the slot's
 * music and has its own position and fade. Stop, pause and resume mostly just turn fades around,
 * and mixing then moves them on and drops voices that have ended. A voice leaves the list when it
 * is stopped and silent, when a pass that does not loop runs out, or when a new start needs its
 * place.
 */
#include "sound/music_player.h"

#include <algorithm>
#include <cmath>

namespace tw::synth {
namespace {

constexpr double kPi = 3.141592653589793;

// Voices at once: a piece or two fading out under the one starting.
constexpr std::size_t kMaxVoices = 6;

// A raised cosine to a power: smooth at both ends, and steep enough that
// the first and last few milliseconds of a fade stay far below hearing.
double curve(double x, int power) {
  return std::pow(0.5 - 0.5 * std::cos(kPi * x), power);
}
double curveInverse(double gain, int power) {
  return std::acos(1.0 - 2.0 * std::pow(gain, 1.0 / power)) / kPi;
}

}  // namespace

// Turning round changes the curve's power, so x_ is solved again to keep the gain unbroken.
// Halfway up, x_ = 0.5 gives 0.5^3 = 0.125; down() then moves x_ to about 0.405, where the squared
// curve is also 0.125.
void MusicPlayer::Fade::up() {
  if (heading_ > 0) return;
  const double now = curve(x_, power_);
  heading_ = 1;
  power_ = 3;
  x_ = curveInverse(now, power_);
}

void MusicPlayer::Fade::down() {
  if (heading_ < 0) return;
  const double now = curve(x_, power_);
  heading_ = -1;
  power_ = 2;
  x_ = curveInverse(now, power_);
}

float MusicPlayer::Fade::gain() const {
  if (x_ >= 1.0) return 1.0f;
  if (x_ <= 0.0) return 0.0f;
  return static_cast<float>(curve(x_, power_));
}

float MusicPlayer::Fade::next() {
  // The gain is read before the step, so a fade-in's first frame has gain 0.
  const float g = gain();
  // Within rounding of an end is at the end: a fade lasts its whole frames, no more.
  constexpr double kNear = 1e-9;
  if (heading_ > 0) {
    x_ = x_ + inStep_ > 1.0 - kNear ? 1.0 : x_ + inStep_;
  } else if (heading_ < 0) {
    x_ = x_ - outStep_ < kNear ? 0.0 : x_ - outStep_;
  }
  return g;
}

MusicPlayer::MusicPlayer(int sampleRate) : sampleRate_(sampleRate) {}

// Voices already playing hold their own reference, so a new load changes only later starts.
void MusicPlayer::load(Sound piece, std::shared_ptr<const PackedMusic> music) {
  music_[static_cast<int>(piece)] = std::move(music);
}

void MusicPlayer::load(Sound piece, const std::shared_ptr<const Music>& music) {
  load(piece, music ? std::make_shared<const PackedMusic>(pack(*music)) : nullptr);
}

bool MusicPlayer::loaded(Sound piece) const {
  return music_[static_cast<int>(piece)] != nullptr;
}

void MusicPlayer::start(Sound piece, bool looping) {
  const auto& music = music_[static_cast<int>(piece)];
  // An empty cycle must not start: mixVoice tests for the end after advancing, so a length of 0
  // would never match.
  if (!music || music->cycle.frames == 0) return;
  if (voices_.size() == kMaxVoices) voices_.erase(voices_.begin());  // the oldest, long faded
  const int in = std::max(1, static_cast<int>(kFadeInSeconds * sampleRate_));
  const int out = std::max(1, static_cast<int>(kFadeOutSeconds * sampleRate_));
  Voice voice{piece, music, 0, true, looping, false, Fade(in, out), {}, nullptr, 0};
  voice.block.resize(2 * kPackedBlockFrames);
  if (!paused_) voice.fade.up();
  voices_.push_back(std::move(voice));
}

void MusicPlayer::stop(Sound piece) {
  for (Voice& v : voices_) {
    if (v.piece != piece) continue;
    v.stopping = true;
    v.fade.down();
  }
  // A voice already silent, as after a finished pause, goes now rather than at the next mix.
  std::erase_if(voices_, [](const Voice& v) { return v.stopping && v.fade.silent(); });
}

void MusicPlayer::stopAll() {
  for (int i = 0; i < kSoundCount; ++i) stop(static_cast<Sound>(i));
}

void MusicPlayer::pause() {
  paused_ = true;
  for (Voice& v : voices_) v.fade.down();
}

void MusicPlayer::resume() {
  paused_ = false;
  for (Voice& v : voices_) {
    // A stopped voice keeps fading out; turning it up would bring the piece back.
    if (!v.stopping) v.fade.up();
  }
}

bool MusicPlayer::audible() const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [](const Voice& v) { return !v.fade.silent(); });
}

bool MusicPlayer::playing(Sound piece) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [piece](const Voice& v) { return v.piece == piece && !v.stopping; });
}

const std::int16_t* MusicPlayer::frameAt(Voice& v, const PackedPcm& from) {
  const std::size_t index = v.at / kPackedBlockFrames;
  // Head and cycle share block numbers, so the source is compared too; otherwise crossing from
  // head to cycle inside a block would go on playing the head.
  if (v.blockOf != &from || v.blockIndex != index) {
    unpackBlock(from, index, v.block.data());
    v.blockOf = &from;
    v.blockIndex = index;
  }
  return &v.block[2 * (v.at % kPackedBlockFrames)];
}

bool MusicPlayer::mixVoice(Voice& v, float* out, int frames) {
  const PackedPcm& cycle = v.music->cycle;
  const PackedPcm& head = v.music->head;
  const std::size_t cycleFrames = cycle.frames;
  const std::size_t headFrames = head.frames;
  constexpr float kScale = 1.0f / 32768.0f;
  for (int i = 0; i < frames; ++i) {
    // Silent and paused: the voice keeps its place; silent and stopped: it is over.
    if (v.fade.silent()) return !v.stopping;
    const float g = v.fade.next() * kScale;
    const std::int16_t* frame = frameAt(v, v.firstPass && v.at < headFrames ? head : cycle);
    out[2 * i] += g * frame[0];
    out[2 * i + 1] += g * frame[1];
    if (++v.at == cycleFrames) {
      if (!v.looping) return false;
      v.at = 0;
      v.firstPass = false;
    }
  }
  return true;
}

void MusicPlayer::mix(float* out, int frames) {
  // Samples are added, so `out` must hold silence or other sound beforehand.
  std::erase_if(voices_, [&](Voice& v) { return !mixVoice(v, out, frames); });
}

}  // namespace tw::synth
