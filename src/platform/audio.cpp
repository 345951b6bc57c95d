#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/sdl_session.h"
#include "sound/music_player.h"

namespace tw {
namespace {

// The clicks and the warning play on the mixer's channels; the music is
// fed to the device by our own player, which fades and loops it.
constexpr int kChannels = 16;

int index(synth::Sound s) {
  return static_cast<int>(s);
}

// A page without threads (any static host: no SharedArrayBuffer) renders
// the sounds on its one thread, in slices between frames.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kRenderOnWorker = false;
#else
constexpr bool kRenderOnWorker = true;
#endif

// The page renders the music in its frames' spare time and has memory to
// spare under its budget: it keeps the notes used most rendered while a
// piece renders, which makes the render quicker (with the music kept packed,
// 16 MB leaves the page's memory where 8 MB did; 32 MB takes it over its
// budget). On the desktop the worker has the time.
constexpr std::size_t kKeptNoteBytes = kRenderOnWorker ? 0 : std::size_t{16} << 20;

// The order the sounds render in: the short effects first, then the title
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
  int deviceChannels = 2;
  Uint16 deviceFormat = AUDIO_S16SYS;
  std::array<Mix_Chunk*, synth::kSoundCount> chunks{};
  // What the worker has rendered, waiting to be taken up on the main thread.
  std::mutex rendered;
  std::array<std::vector<std::uint8_t>, synth::kSoundCount> wavs;
  std::array<std::shared_ptr<const synth::PackedMusic>, synth::kSoundCount> music;
  std::array<bool, synth::kSoundCount> ready{};
  std::array<bool, synth::kSoundCount> taken{};
  std::atomic<bool> cancel{false};
  // Waiting to render, in order; the worker takes the front one. Guarded by
  // `rendered` (the worker waits on `wake`).
  std::deque<synth::RenderJob> jobs;
  std::condition_variable wake;
  std::thread worker;
  // The music kept rendered (the effects always are), and the sounds with a
  // render asked for and not yet taken up by update().
  std::array<bool, synth::kSoundCount> kept{};
  std::array<bool, synth::kSoundCount> queued{};
  // Asks for a sound to be rendered unless it is or will be.
  void queue(synth::Sound s);
  // Frees the music not kept (a voice fading out keeps its own samples).
  void dropUnkept();
  // The music player, shared with the device's thread.
  std::mutex playing;
  std::unique_ptr<synth::MusicPlayer> player;
  std::vector<float> mixBuffer;
  bool hooked = false;
  // The books: looping sounds started and not stopped (also when silent or
  // still rendering), and music waiting for its samples.
  std::array<bool, synth::kSoundCount> looping{};
  std::array<bool, synth::kSoundCount> waiting{};

  // Called by the device for each buffer: the music, in the device's format.
  static void feed(void* self, Uint8* stream, int bytes);
  // Hands a finished sound over to update().
  void publish(synth::RenderJob& job);
};

void Audio::Impl::publish(synth::RenderJob& job) {
  const synth::Sound s = job.sound();
  // Music is kept packed (unpacked as it plays), a one-shot as a WAV image.
  std::shared_ptr<const synth::PackedMusic> piece;
  std::vector<std::uint8_t> wav;
  if (synth::isMusic(s)) {
    piece = std::make_shared<const synth::PackedMusic>(job.takePacked());
  } else {
    wav = synth::toWav(job.take().cycle);
  }
  std::lock_guard lock(rendered);
  music[index(s)] = std::move(piece);
  wavs[index(s)] = std::move(wav);
  ready[index(s)] = true;
  queued[index(s)] = false;
}

void Audio::Impl::queue(synth::Sound s) {
  const int i = index(s);
  {
    std::lock_guard lock(rendered);
    if (queued[i] || (ready[i] && !taken[i])) return;
    if (taken[i] && (!synth::isMusic(s) || player->loaded(s))) return;
    queued[i] = true;
    ready[i] = false;
    taken[i] = false;
    jobs.emplace_back(s, sampleRate, kKeptNoteBytes);
  }
  wake.notify_one();
}

void Audio::Impl::dropUnkept() {
  for (int i = 0; i < synth::kSoundCount; ++i) {
    const auto s = static_cast<synth::Sound>(i);
    if (!synth::isMusic(s) || kept[i] || !taken[i]) continue;
    {
      std::lock_guard play(playing);
      player->load(s, std::shared_ptr<const synth::PackedMusic>());
    }
    std::lock_guard lock(rendered);
    ready[i] = false;
    taken[i] = false;
  }
}

void Audio::Impl::feed(void* self, Uint8* stream, int bytes) {
  Impl& impl = *static_cast<Impl*>(self);
  const int sampleBytes = impl.deviceFormat == AUDIO_F32SYS ? 4 : 2;
  const int channels = impl.deviceChannels;
  const int frames = bytes / (sampleBytes * channels);
  std::vector<float>& mix = impl.mixBuffer;
  if (mix.size() < static_cast<std::size_t>(2 * frames)) mix.resize(2 * frames);
  std::fill(mix.begin(), mix.begin() + 2 * frames, 0.0f);
  {
    std::lock_guard lock(impl.playing);
    impl.player->mix(mix.data(), frames);
  }
  // Stereo to the device's channels: mono takes both halves, more channels
  // get the pair on the front and silence on the rest.
  for (int i = 0; i < frames; ++i) {
    const float l = mix[2 * i], r = mix[2 * i + 1];
    for (int c = 0; c < channels; ++c) {
      const float v = channels == 1 ? 0.5f * (l + r) : c == 0 ? l : c == 1 ? r : 0.0f;
      const int at = i * channels + c;
      if (sampleBytes == 4) {
        reinterpret_cast<float*>(stream)[at] = v;
      } else {
        const float scaled = std::clamp(v * 32768.0f, -32768.0f, 32767.0f);
        reinterpret_cast<Sint16*>(stream)[at] = static_cast<Sint16>(scaled);
      }
    }
  }
}

Audio::Audio(bool withDevice) : impl_(std::make_unique<Impl>()) {
  impl_->wanted = withDevice;
#if defined(__GLIBC__)
  // Rendering the music takes buffers of tens of megabytes for a moment.
  // glibc raises its threshold for mapping a block of its own after the
  // first such block is freed, so later ones would stay in the heap once
  // freed and the game would keep their memory: the threshold stays put.
  if (withDevice) mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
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
  impl_->deviceChannels = std::max(1, channels);
  impl_->deviceFormat = format;
  impl_->device = true;
  Mix_AllocateChannels(kChannels);
  impl_->player = std::make_unique<synth::MusicPlayer>(rate);
  if (format == AUDIO_S16SYS || format == AUDIO_F32SYS) {
    impl_->mixBuffer.resize(16384);
    Mix_HookMusic(&Impl::feed, impl_.get());
    impl_->hooked = true;
  }
  for (synth::Sound s : kRenderOrder) {
    const int i = index(s);
    if (!synth::isMusic(s) || impl_->kept[i] || impl_->waiting[i]) impl_->queue(s);
  }
  if (!kRenderOnWorker) return;  // renderSlices() renders them
  // Rendering takes a while; no frame waits for it.
  Impl* impl = impl_.get();
  impl_->worker = std::thread([impl] {
    while (true) {
      std::unique_lock lock(impl->rendered);
      impl->wake.wait(lock, [impl] { return impl->cancel || !impl->jobs.empty(); });
      if (impl->cancel) return;
      synth::RenderJob job = std::move(impl->jobs.front());
      impl->jobs.pop_front();
      lock.unlock();
      while (!impl->cancel && job.step()) {
      }
      if (impl->cancel) return;
      impl->publish(job);
    }
  });
}

void Audio::keepMusic(std::span<const synth::Sound> pieces) {
  impl_->kept.fill(false);
  for (synth::Sound s : pieces) impl_->kept[index(s)] = true;
  if (!impl_->device) return;
  impl_->dropUnkept();
  for (synth::Sound s : pieces) impl_->queue(s);
}

bool Audio::rendered(synth::Sound sound) const {
  if (!impl_->device) return false;
  std::lock_guard lock(impl_->rendered);
  return impl_->taken[index(sound)] && (!synth::isMusic(sound) || impl_->player->loaded(sound));
}

void Audio::renderSlices(double milliseconds) {
  if (kRenderOnWorker || impl_->jobs.empty()) return;
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
  while (!impl_->jobs.empty() && Clock::now() < until) {
    synth::RenderJob& job = impl_->jobs.front();
    if (job.step()) continue;
    impl_->publish(job);
    impl_->jobs.pop_front();
  }
}

int Audio::soundsToRender() const {
  if (!impl_->device) return 0;
  std::lock_guard lock(impl_->rendered);
  int left = 0;
  for (int i = 0; i < synth::kSoundCount; ++i) {
    const bool wanted = !synth::isMusic(static_cast<synth::Sound>(i)) || impl_->kept[i];
    if ((wanted && !impl_->taken[i]) || impl_->queued[i]) ++left;
  }
  return left;
}

Audio::~Audio() {
  {
    std::lock_guard lock(impl_->rendered);
    impl_->cancel = true;
  }
  impl_->wake.notify_all();
  if (impl_->worker.joinable()) impl_->worker.join();
  if (!impl_->device) return;
  // Once the hook is gone the device no longer calls into us.
  if (impl_->hooked && Mix_GetMusicHookData() == impl_.get()) Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (Mix_Chunk* c : impl_->chunks)
    if (c) Mix_FreeChunk(c);
  impl_->mixer.reset();
}

bool Audio::audible() const {
  return impl_->device;
}

bool Audio::sounding() const {
  if (!impl_->device) return false;
  if (Mix_Playing(-1) > 0) return true;
  std::lock_guard lock(impl_->playing);
  return impl_->player->audible();
}

void Audio::update() {
  if (!impl_->device) return;
  impl_->dropUnkept();
  {
    std::lock_guard lock(impl_->rendered);
    for (int i = 0; i < synth::kSoundCount; ++i) {
      if (!impl_->ready[i] || impl_->taken[i]) continue;
      impl_->taken[i] = true;
      if (impl_->music[i]) {
        std::lock_guard play(impl_->playing);
        impl_->player->load(static_cast<synth::Sound>(i), std::move(impl_->music[i]));
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        continue;
      }
      auto& wav = impl_->wavs[i];
      SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
      impl_->chunks[i] = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // unplayable: stays silent
      wav.clear();
      wav.shrink_to_fit();
    }
  }
  std::lock_guard lock(impl_->playing);
  for (int i = 0; i < synth::kSoundCount; ++i) {
    const auto sound = static_cast<synth::Sound>(i);
    if (!impl_->waiting[i] || !impl_->player->loaded(sound)) continue;
    impl_->waiting[i] = false;
    impl_->player->start(sound, true);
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
  if (synth::isMusic(sound)) {
    // Music played is kept, wherever the screens said it would be heard.
    impl_->kept[i] = true;
    std::unique_lock lock(impl_->playing);
    if (impl_->player->loaded(sound)) {
      impl_->player->start(sound, looping);
    } else {
      impl_->waiting[i] = looping;  // starts once rendered; a one-shot of music is dropped
      lock.unlock();
      impl_->queue(sound);
    }
    return;
  }
  Mix_Chunk* chunk = impl_->chunks[i];
  if (!chunk) return;  // still rendering: this tap is silent
  const int ch = Mix_PlayChannel(-1, chunk, looping ? -1 : 0);
  if (ch >= 0 && paused_ && looping) Mix_Pause(ch);
}

namespace {

// Channels playing a looping effect (the clicks and the warning are short:
// once started they finish, whatever stops or pauses around them).
template <typename Act>
void forLoopingEffects(const std::array<Mix_Chunk*, synth::kSoundCount>& chunks,
                       const std::array<bool, synth::kSoundCount>& looping, Act act) {
  for (int ch = 0; ch < kChannels; ++ch) {
    if (!Mix_Playing(ch)) continue;
    for (int i = 0; i < synth::kSoundCount; ++i) {
      if (chunks[i] && Mix_GetChunk(ch) == chunks[i] && looping[i]) act(ch, i);
    }
  }
}

}  // namespace

void Audio::stop(synth::Sound sound) {
  const int i = index(sound);
  if (impl_->device) {
    if (synth::isMusic(sound)) {
      std::lock_guard lock(impl_->playing);
      impl_->player->stop(sound);
    } else if (impl_->chunks[i]) {
      for (int ch = 0; ch < kChannels; ++ch) {
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == impl_->chunks[i]) Mix_HaltChannel(ch);
      }
    }
  }
  impl_->looping[i] = false;
  impl_->waiting[i] = false;
}

void Audio::stopAll() {
  if (impl_->device) {
    {
      std::lock_guard lock(impl_->playing);
      impl_->player->stopAll();
    }
    forLoopingEffects(impl_->chunks, impl_->looping, [](int ch, int) { Mix_HaltChannel(ch); });
  }
  impl_->looping.fill(false);
  impl_->waiting.fill(false);
}

void Audio::pauseAll() {
  paused_ = true;
  if (!impl_->device) return;
  {
    std::lock_guard lock(impl_->playing);
    impl_->player->pause();
  }
  forLoopingEffects(impl_->chunks, impl_->looping, [](int ch, int) { Mix_Pause(ch); });
}

void Audio::resumeAll() {
  paused_ = false;
  if (!impl_->device) return;
  {
    std::lock_guard lock(impl_->playing);
    impl_->player->resume();
  }
  Mix_Resume(-1);
}

bool Audio::isPlaying(synth::Sound sound) const {
  const int i = index(sound);
  if (impl_->looping[i]) return true;
  if (!impl_->device) return false;
  if (synth::isMusic(sound)) {
    std::lock_guard lock(impl_->playing);
    return impl_->player->playing(sound);
  }
  if (!impl_->chunks[i]) return false;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == impl_->chunks[i]) return true;
  }
  return false;
}

}  // namespace tw
