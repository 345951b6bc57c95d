#include "platform/sdl_session.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <mutex>

namespace tw {

// Frames of sound the device asks for at a time. A page's audio runs
// through a script callback, each call a cost to the page: larger buffers
// there (93 ms, enough for a turn-based game's clicks). A page's audio
// takes floats: mixed in floats, no buffer is converted on its way.
#ifdef __EMSCRIPTEN__
constexpr int kMixerFrames = 4096;
constexpr Uint16 kMixerFormat = AUDIO_F32SYS;
#else
constexpr int kMixerFrames = 1024;
constexpr Uint16 kMixerFormat = AUDIO_S16SYS;
#endif
namespace {

std::mutex gMutex;
int gSdlUsers = 0;
int gMixerUsers = 0;

constexpr Uint32 kSdlSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

}  // namespace

SdlSession::SdlSession() {
  std::lock_guard lock(gMutex);
  if (gSdlUsers == 0 && SDL_Init(kSdlSystems) != 0) {
    error_ = std::string("cannot start SDL: ") + SDL_GetError();
    return;
  }
  // The software renderer shows its frames through the window's surface.
  // On X11 SDL would otherwise put an OpenGL texture behind that surface,
  // and where OpenGL itself draws on the CPU (no graphics driver, a
  // virtual display) showing a frame then costs several times drawing it;
  // X11's own shared-memory images are cheap everywhere.
  const char* video = SDL_GetCurrentVideoDriver();
  if (video && std::strcmp(video, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  ++gSdlUsers;
  ok_ = true;
}

SdlSession::~SdlSession() {
  if (!ok_) return;
  std::lock_guard lock(gMutex);
  if (--gSdlUsers == 0) SDL_Quit();
}

MixerSession::MixerSession() {
  std::lock_guard lock(gMutex);
  if (gMixerUsers == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, kMixerFormat, 2, kMixerFrames) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
  }
  ++gMixerUsers;
  ok_ = true;
}

MixerSession::~MixerSession() {
  if (!ok_) return;
  std::lock_guard lock(gMutex);
  if (--gMixerUsers == 0) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

}  // namespace tw
