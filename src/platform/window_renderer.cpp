#include "platform/window_renderer.h"

#include <SDL.h>

#include <cstring>
#include <initializer_list>

namespace tw {
namespace {

// Whether the renderer is OpenGL drawn by a rasteriser on the CPU.
bool rasterisesOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;  // opengl, opengles2
  if (!SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  // Looked up at run time through SDL, so no OpenGL header or library is needed here.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const char* gl = reinterpret_cast<const char*>(name);
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (std::strstr(gl, cpu)) return true;
  }
  return false;
}

}  // namespace

SDL_Renderer* createWindowRenderer(SDL_Window* window, bool headless) {
  if (headless) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
#ifdef __EMSCRIPTEN__
  // Drawing in two dimensions needs no depth buffer: the page's WebGL
  // canvas is made without one (one buffer less at the canvas's size).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  const char* video = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosenByPlayer = asked && *asked;
  if (renderer && !chosenByPlayer && video && std::strcmp(video, "x11") == 0 &&
      rasterisesOnTheCpu(renderer)) {
    SDL_DestroyRenderer(renderer);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // Should the software renderer not work on this window, OpenGL it is.
    if (!renderer)
      renderer =
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

}  // namespace tw
