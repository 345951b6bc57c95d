/*
 * Keeps both font files in memory and opens faces from them on demand. Each lookup stamps its
 * cache entry with the current frame. endFrame() closes entries left unstamped too long, so a
 * pointer from at() must not be kept across frames.
 */
#include "platform/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tw {
namespace {

std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

Fonts::Fonts(const std::string& largePath, const std::string& smallPath) {
  // The font library counts its users: each Fonts holds one.
  started_ = TTF_Init() == 0;
  data_[0] = readFile(largePath);
  data_[1] = readFile(smallPath);
}

Fonts::~Fonts() {
  // Faces must close before TTF_Quit and while data_ still exists.
  for (auto& [key, open] : open_)
    if (open.font) TTF_CloseFont(open.font);
  if (started_) TTF_Quit();
}

TTF_Font* Fonts::at(Font font, int pixelSize, int outlinePixels) {
  const int i = index(font);
  if (data_[i].empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 2000);
  outlinePixels = std::clamp(outlinePixels, 0, 200);
  auto key = std::make_tuple(i, pixelSize, outlinePixels);
  auto found = open_.find(key);
  if (found != open_.end()) {
    found->second.lastUsed = frame_;
    return found->second.font;
  }
  // The stream reads data_ in place; the 1 below frees the stream with the font, not these bytes.
  SDL_RWops* rw = SDL_RWFromConstMem(data_[i].data(), static_cast<int>(data_[i].size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (f && outlinePixels > 0) TTF_SetFontOutline(f, outlinePixels);
  // A failed open is stored as null too, so repeated lookups don't retry it.
  open_[key] = Open{f, frame_};
  return f;
}

void Fonts::endFrame() {
  constexpr long kKeepFrames = 600;  // sizes an animation passed through go after ten seconds
  // Sweeps every 60th frame: an entry last used at frame 60 survives 660 (exactly 600 old) and
  // goes at 720.
  if (++frame_ % 60 != 0) return;
  for (auto it = open_.begin(); it != open_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.font) TTF_CloseFont(it->second.font);
      it = open_.erase(it);
    } else {
      ++it;
    }
  }
}

bool Fonts::provides(Font font, char32_t ch) {
  TTF_Font* f = at(font, 24);
  return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(ch)) != 0;
}

}  // namespace tw
