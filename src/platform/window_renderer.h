#pragma once
// The renderer of the game's window.
struct SDL_Window;
struct SDL_Renderer;

namespace tw {

// Headless: the software renderer. Otherwise an accelerated renderer
// waiting for the display's refresh, or the software one when there is
// none. On X11 an OpenGL that draws on the CPU (Mesa's llvmpipe on a
// machine without a graphics driver, or on a virtual display) is passed
// over for the software renderer, which draws a frame for a fraction of its
// cost, unless the player asked for a renderer (SDL_RENDER_DRIVER). Null
// when no renderer works (SDL_GetError() says why).
SDL_Renderer* createWindowRenderer(SDL_Window* window, bool headless);

}  // namespace tw
