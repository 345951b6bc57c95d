#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sdl_session.h"

namespace tw {
namespace {

// Music plays on reserved channels, one per piece; effects on the rest.
constexpr int kMusicPieces = 4;
constexpr int kChannels = 16;

int index(synth::Sound s) {
  return static_cast<int>(s);
}

// The order the worker renders in: the short effects first, then the title
// music, which the splash asks for at once.
constexpr synth::Sound kRenderOrder[] = {
    synth::Sound::Click6A,  synth::Sound::Click8C, synth::Sound::Click9A, synth::Sound::Click17C,
    synth::Sound::Click21B, synth::Sound::Warning, synth::Sound::Intro,   synth::Sound::Snd61,
    synth::Sound::Working,  synth::Sound::Loop21,
};

}  // namespace

struct Audio::Impl {
  bool wanted = false;  // a device is to be opened
  bool opened = false;
  bool device = false;
  std::unique_ptr<MixerSession> mixer;  // the process's sound device, shared
  int sampleRate = 44100;
  std::array<Mix_Chunk*, synth::kSoundCount> chunks{};
  // Rendered WAV images waiting to be loaded on the main thread.
  std::mutex mutex;
  std::array<std::vector<std::uint8_t>, synth::kSoundCount> wavs;
  std::array<bool, synth::kSoundCount> ready{};
  std::atomic<bool> cancel{false};
  std::thread worker;
  // The books: looping sounds started and not stopped (also when silent or
  // still rendering), and music waiting for its samples.
  std::array<bool, synth::kSoundCount> looping{};
  std::array<bool, synth::kSoundCount> waiting{};
  int musicChannel(synth::Sound s) const { return index(s) - index(synth::Sound::Intro); }
};

Audio::Audio(bool withDevice) : impl_(std::make_unique<Impl>()) {
  impl_->wanted = withDevice;
}

void Audio::openDevice() {
  if (!impl_->wanted || impl_->opened) return;
  impl_->opened = true;
  impl_->mixer = std::make_unique<MixerSession>();
  if (!impl_->mixer->ok()) {
    impl_->mixer.reset();
    return;
  }
  int rate = 44100, channels = 2;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  impl_->sampleRate = rate;
  impl_->device = true;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kMusicPieces);
  // Rendering takes a while; no frame waits for it.
  Impl* impl = impl_.get();
  impl_->worker = std::thread([impl] {
    for (synth::Sound s : kRenderOrder) {
      if (impl->cancel) return;
      auto wav = synth::toWav(synth::render(s, impl->sampleRate));
      std::lock_guard lock(impl->mutex);
      impl->wavs[index(s)] = std::move(wav);
      impl->ready[index(s)] = true;
    }
  });
}

Audio::~Audio() {
  impl_->cancel = true;
  if (impl_->worker.joinable()) impl_->worker.join();
  if (!impl_->device) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk* c : impl_->chunks)
    if (c) Mix_FreeChunk(c);
  impl_->mixer.reset();
}

bool Audio::audible() const {
  return impl_->device;
}

void Audio::update() {
  if (!impl_->device) return;
  {
    std::lock_guard lock(impl_->mutex);
    for (int i = 0; i < synth::kSoundCount; ++i) {
      if (!impl_->ready[i] || impl_->chunks[i]) continue;
      auto& wav = impl_->wavs[i];
      SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
      impl_->chunks[i] = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
      wav.clear();
      wav.shrink_to_fit();
      if (!impl_->chunks[i]) impl_->ready[i] = false;  // unplayable: stays silent
    }
  }
  for (int i = 0; i < synth::kSoundCount; ++i) {
    if (!impl_->waiting[i] || !impl_->chunks[i]) continue;
    impl_->waiting[i] = false;
    const int ch = impl_->musicChannel(static_cast<synth::Sound>(i));
    Mix_PlayChannel(ch, impl_->chunks[i], -1);
    if (paused_) Mix_Pause(ch);
  }
}

void Audio::start(synth::Sound sound, bool looping) {
  started_.push_back({sound, looping});
  const int i = index(sound);
  if (looping) impl_->looping[i] = true;
  if (!impl_->device) {
    // Music asked for before the device opened starts when it can.
    if (impl_->wanted && !impl_->opened && looping && synth::isMusic(sound))
      impl_->waiting[i] = true;
    return;
  }
  Mix_Chunk* chunk = impl_->chunks[i];
  if (synth::isMusic(sound)) {
    const int ch = impl_->musicChannel(sound);
    if (!chunk) {
      impl_->waiting[i] = looping;  // starts once rendered; a one-shot of music is dropped
      return;
    }
    Mix_PlayChannel(ch, chunk, looping ? -1 : 0);
    if (paused_) Mix_Pause(ch);
    return;
  }
  if (!chunk) return;  // still rendering: this tap is silent
  const int ch = Mix_PlayChannel(-1, chunk, looping ? -1 : 0);
  if (ch >= 0 && paused_ && looping) Mix_Pause(ch);
}

void Audio::stop(synth::Sound sound) {
  const int i = index(sound);
  impl_->looping[i] = false;
  impl_->waiting[i] = false;
  if (!impl_->device || !impl_->chunks[i]) return;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == impl_->chunks[i]) Mix_HaltChannel(ch);
  }
}

void Audio::stopAll() {
  impl_->looping.fill(false);
  impl_->waiting.fill(false);
  if (impl_->device) Mix_HaltChannel(-1);
}

void Audio::pauseAll() {
  paused_ = true;
  if (impl_->device) Mix_Pause(-1);
}

void Audio::resumeAll() {
  paused_ = false;
  if (impl_->device) Mix_Resume(-1);
}

bool Audio::isPlaying(synth::Sound sound) const {
  const int i = index(sound);
  if (impl_->looping[i]) return true;
  if (!impl_->device || !impl_->chunks[i]) return false;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == impl_->chunks[i]) return true;
  }
  return false;
}

}  // namespace tw
