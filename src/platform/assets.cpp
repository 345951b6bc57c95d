/*
 * Turns SVG files into textures at the pixel sizes asked for and caches both the text and the
 * results. texture() gets the text from source(), has rasterise() draw it, and tints the pixels if
 * needed before they become a texture. rasters_ is keyed by name, width, height, dimming and tint,
 * so a repeated request is a map lookup that stamps the entry with frame_. endFrame() advances
 * frame_ and frees entries left unused, so a returned texture belongs to the cache and should be
 * asked for again each frame.
 */
#include "platform/assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tw {
namespace {

constexpr long kKeepFrames = 300;  // a size unused for five seconds is freed

std::string baseName(std::string_view name) {
  std::string n(name);
  // "card" and "card.svg" become the same key, so they share one source and one set of rasters.
  if (n.size() > 4 && n.compare(n.size() - 4, 4, ".svg") == 0) n.resize(n.size() - 4);
  return n;
}

// The value of attribute `attr` in the <svg ...> element, or "".
std::string rootAttribute(std::string_view svg, std::string_view attr) {
  const auto start = svg.find("<svg");
  if (start == std::string_view::npos) return {};
  const auto end = svg.find('>', start);
  const std::string_view tag =
      svg.substr(start, end == std::string_view::npos ? svg.npos : end - start);
  std::size_t at = 0;
  while ((at = tag.find(attr, at)) != std::string_view::npos) {
    // The name must follow white space, or a search for "width" would stop at the end of
    // "stroke-width"; the "=" test below likewise rejects longer names that begin with it.
    const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                                      tag[at - 1] == '\t' || tag[at - 1] == '\r');
    std::size_t p = at + attr.size();
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (wordStart && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && tag[p] == ' ') ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        const char quote = tag[p];
        const auto close = tag.find(quote, p + 1);
        if (close != std::string_view::npos) return std::string(tag.substr(p + 1, close - p - 1));
      }
    }
    at += attr.size();
  }
  return {};
}

// Desaturates and dims an RGBA surface in place.
void makeInactive(SDL_Surface* s) {
  SDL_Surface* rgba = s;
  if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], rgba->format, &r, &g, &b, &a);
      const double grey = 0.299 * r + 0.587 * g + 0.114 * b;
      // Keeps a quarter of the colour, takes the rest from the grey, then darkens to 60%. Pure red
      // (255, 0, 0) has a grey of about 76 and becomes (72, 34, 34); alpha is left alone.
      auto dim = [&](Uint8 c) { return static_cast<Uint8>((0.25 * c + 0.75 * grey) * 0.6); };
      row[x] = SDL_MapRGBA(rgba->format, dim(r), dim(g), dim(b), a);
    }
  }
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
}

// Multiplies the colours of an ARGB8888 surface by a tint, as colour
// modulation would.
void tintPixels(SDL_Surface* s, Colour tint) {
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p = row[x];
      // White (255) leaves a channel unchanged and 0 blacks it out; between them the division
      // rounds down, so 200 under a tint of 128 gives 100.
      const Uint32 r = ((p >> 16) & 255) * tint.r / 255;
      const Uint32 g = ((p >> 8) & 255) * tint.g / 255;
      const Uint32 b = (p & 255) * tint.b / 255;
      row[x] = (p & 0xFF000000u) | r << 16 | g << 8 | b;
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

}  // namespace

Point svgDesignSize(std::string_view svg) {
  const std::string box = rootAttribute(svg, "viewBox");
  if (!box.empty()) {
    double x = 0, y = 0, w = 0, h = 0;
    // Numbers may be separated by spaces or commas.
    std::string cleaned = box;
    for (char& c : cleaned)
      if (c == ',') c = ' ';
    std::istringstream values(cleaned);
    if (values >> x >> y >> w >> h && w > 0 && h > 0) return {w, h};
  }
  // atof() stops at the unit, so "24px" gives 24, and an absent attribute gives 0, which the check
  // below rejects.
  const double w = std::atof(rootAttribute(svg, "width").c_str());
  const double h = std::atof(rootAttribute(svg, "height").c_str());
  if (w > 0 && h > 0) return {w, h};
  return {0, 0};
}

Assets::Assets(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), dir_(std::move(artDir)) {}

// The renderer must still exist here, since destroying an SDL renderer also destroys its textures.
Assets::~Assets() {
  for (auto& [key, raster] : rasters_) {
    if (raster.texture) SDL_DestroyTexture(raster.texture);
    if (raster.surface) SDL_FreeSurface(raster.surface);
  }
}

Assets::Source& Assets::source(std::string_view name) {
  const std::string n = baseName(name);
  Source& s = sources_[n];
  if (!s.loaded) {
    // Set before the read, so a file that cannot be opened is remembered as missing instead of
    // being tried again at every draw.
    s.loaded = true;
    std::ifstream in(dir_ + "/" + n + ".svg", std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    s.svg = text.str();
    s.size = svgDesignSize(s.svg);
    s.missing = s.svg.empty() || s.size.x <= 0;
#ifndef NDEBUG
    if (s.missing) std::fprintf(stderr, "tenweeks: missing picture %s\n", n.c_str());
#endif
  }
  return s;
}

Point Assets::designSize(std::string_view name) {
  const Source& s = source(name);
  return s.missing ? Point{0, 0} : s.size;
}

SDL_Surface* Assets::rasterise(const Source& s, int w, int h, bool inactive) {
  SDL_RWops* rw = SDL_RWFromConstMem(s.svg.data(), static_cast<int>(s.svg.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  // The loader leaves the stream open, so it is closed here whether or not the drawing succeeded.
  if (rw) SDL_RWclose(rw);
  if (!surface) return nullptr;
  // ARGB8888 is what the software renderer blends fastest (its own layout);
  // the loader gives RGBA.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (argb && inactive) makeInactive(argb);
  return argb;
}

SDL_Texture* Assets::texture(std::string_view name, int w, int h, bool inactive, Colour tint) {
  if (w <= 0 || h <= 0) return nullptr;
  Source& s = source(name);
  if (s.missing) return nullptr;
  // Packs the tint as 0xRRGGBB: (255, 128, 0) becomes 0xFF8000, and white, 0xFFFFFF, marks the
  // plain picture.
  const int tintKey = tint.r << 16 | tint.g << 8 | tint.b;
  auto key = std::make_tuple(baseName(name), w, h, inactive, tintKey);
  auto found = rasters_.find(key);
  if (found != rasters_.end()) {
    Raster& r = found->second;
    r.lastUsed = frame_;
    // Plain pixels kept for tinting, not yet shown plainly.
    if (!r.texture && r.surface) {
      r.texture = SDL_CreateTextureFromSurface(renderer_, r.surface);
      if (r.texture) {
        SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
      }
    }
    return r.texture;
  }
  SDL_Surface* surface = nullptr;
  if (tintKey == 0xFFFFFF) {
    surface = rasterise(s, w, h, inactive);
  } else {
    // A tint is baked into its own copy: a picture drawn with colour
    // modulation costs the software renderer half as much again. The plain
    // raster is kept, so another tint does not rasterise the art again.
    auto plainKey = std::make_tuple(baseName(name), w, h, inactive, 0xFFFFFF);
    Raster& plain = rasters_[plainKey];
    // An untinted draw leaves an entry with a texture but no surface, so the first tint after it
    // rasterises once more; later tints copy the kept pixels.
    if (!plain.surface) plain.surface = rasterise(s, w, h, inactive);
    // Only a plain draw or a new tint renews this stamp. The plain pixels may thus be freed while
    // tinted textures live on, which is harmless to them as each has its own copy.
    plain.lastUsed = frame_;
    if (plain.surface) surface = SDL_DuplicateSurface(plain.surface);
    if (surface) tintPixels(surface, tint);
  }
  SDL_Texture* texture = nullptr;
  if (surface) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  // A null texture is stored too, so a picture that failed to rasterise is not attempted again
  // under this key while it keeps being requested.
  Raster& r = rasters_[key];
  r.texture = texture;
  r.lastUsed = frame_;
  return texture;
}

void Assets::endFrame() {
  ++frame_;
  // The sweep runs every 60th frame, so an entry goes 301 to 360 frames after its last use: one
  // stamped 59 is freed at frame 360, as is one stamped 0.
  if (frame_ % 60 != 0) return;
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      if (it->second.surface) SDL_FreeSurface(it->second.surface);
      // erase() returns the next entry, so the iterator is advanced only in the other branch.
      it = rasters_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tw
