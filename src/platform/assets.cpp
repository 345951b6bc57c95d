/*
 * Reads each SVG once, rasterises it at the pixel sizes asked for and caches the textures by name,
 * size, look and tint. A picture is made either at once in texture(), or through request(), whose
 * order a worker carries out and finishPrepared() or finishAllPrepared() collects. Both ways fill
 * the same cache, so texture() finds what was prepared. endFrame() advances the frame count that
 * ages the cache and frees old textures, so callers fetch a texture again for each frame instead
 * of keeping the pointer.
 */
#include "platform/assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/raster_worker.h"

namespace tw {
namespace {

constexpr long kKeepFrames = 300;  // a size unused for five seconds is freed

// Drops a trailing ".svg", so "flag" and "flag.svg" share one source and one cache key.
std::string baseName(std::string_view name) {
  std::string n(name);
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
    // The name must follow white space, or "width" would also match inside "stroke-width".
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

}  // namespace

// Only the width and height of the viewBox count; its origin is read and dropped. A viewBox that
// is malformed or has no positive size falls through to the width and height attributes, where
// atof takes the leading number ("120px" gives 120) and gives 0 for an absent one.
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
  const double w = std::atof(rootAttribute(svg, "width").c_str());
  const double h = std::atof(rootAttribute(svg, "height").c_str());
  if (w > 0 && h > 0) return {w, h};
  return {0, 0};
}

Assets::Assets(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), dir_(std::move(artDir)) {}

Assets::~Assets() {
  worker_.reset();  // before the pictures it may still be reading
  for (auto& [key, raster] : rasters_) {
    if (raster.texture) SDL_DestroyTexture(raster.texture);
    if (raster.surface) SDL_FreeSurface(raster.surface);
  }
}

Assets::Source& Assets::source(std::string_view name) {
  const std::string n = baseName(name);
  Source& s = sources_[n];
  if (!s.loaded) {
    // Set before the read, so a file that fails to open is not tried again on every draw.
    s.loaded = true;
    std::ifstream in(dir_ + "/" + n + ".svg", std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    s.svg = std::make_shared<const std::string>(text.str());
    s.size = svgDesignSize(*s.svg);
    s.missing = s.svg->empty() || s.size.x <= 0;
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
  // Id 0 belongs to no waiting order, as nextOrder_ starts at 1. The order is white because
  // texture() tints a copy afterwards.
  return rasteriseOrder({0, s.svg, w, h, inactive, kWhite});
}

// The surface stays the caller's to free; a null one gives a null texture.
SDL_Texture* Assets::makeTexture(SDL_Surface* surface) {
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

SDL_Texture* Assets::texture(std::string_view name, int w, int h, bool inactive, Colour tint) {
  if (w <= 0 || h <= 0) return nullptr;
  Source& s = source(name);
  if (s.missing) return nullptr;
  // Packs the tint into one number for the key: (255, 128, 0) becomes 0xFF8000, and white
  // 0xFFFFFF.
  const int tintKey = tint.r << 16 | tint.g << 8 | tint.b;
  auto key = std::make_tuple(baseName(name), w, h, inactive, tintKey);
  auto found = rasters_.find(key);
  if (found != rasters_.end()) {
    Raster& r = found->second;
    r.lastUsed = frame_;
    // Plain pixels kept for tinting, not yet shown plainly.
    if (!r.texture && r.surface) r.texture = makeTexture(r.surface);
    return r.texture;
  }
  ++onTheSpot_;
  SDL_Surface* surface = nullptr;
  if (tintKey == 0xFFFFFF) {
    surface = rasterise(s, w, h, inactive);
  } else {
    // A tint is baked into its own copy: a picture drawn with colour
    // modulation costs the software renderer half as much again. The plain
    // raster is kept, so another tint does not rasterise the art again.
    auto plainKey = std::make_tuple(baseName(name), w, h, inactive, 0xFFFFFF);
    Raster& plain = rasters_[plainKey];
    // The plain entry may exist with a texture alone, since its pixels are kept only once a tint
    // needs them; then they are rasterised here.
    if (!plain.surface) plain.surface = rasterise(s, w, h, inactive);
    plain.lastUsed = frame_;
    if (plain.surface) surface = SDL_DuplicateSurface(plain.surface);
    if (surface) tintPixels(surface, tint);
  }
  SDL_Texture* texture = makeTexture(surface);
  if (surface) SDL_FreeSurface(surface);
  // A null texture is stored too, so a picture that failed is not rasterised again each frame.
  // Inserting into a std::map leaves the other entries where they are.
  Raster& r = rasters_[key];
  r.texture = texture;
  r.lastUsed = frame_;
  return texture;
}

bool Assets::request(std::string_view name, int w, int h, bool inactive, Colour tint) {
  if (w <= 0 || h <= 0) return true;
  Source& s = source(name);
  if (s.missing) return true;
  const int tintKey = tint.r << 16 | tint.g << 8 | tint.b;
  Key key = std::make_tuple(baseName(name), w, h, inactive, tintKey);
  // Made already (a picture that would not load included: it draws nothing).
  auto found = rasters_.find(key);
  if (found != rasters_.end()) {
    found->second.lastUsed = frame_;
    return true;
  }
  // waiting_ is keyed by order id, so a repeated request is found by comparing keys; without this,
  // asking each frame would queue the same work again.
  for (const auto& [id, asked] : waiting_)
    if (asked == key) return false;
  if (!worker_) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    worker_ = std::make_unique<RasterWorker>(false);  // a page's one thread, in slices
#else
    worker_ = std::make_unique<RasterWorker>(true);
#endif
  }
  const std::uint64_t id = nextOrder_++;
  worker_->submit({id, s.svg, w, h, inactive, tint});
  waiting_.emplace(id, std::move(key));
  return false;
}

void Assets::takeDone() {
  for (RasterDone& done : worker_->takeDone()) {
    auto asked = waiting_.find(done.id);
    // A result whose id is no longer waiting has no cache entry to fill, so its pixels are freed
    // here.
    if (asked == waiting_.end()) {
      SDL_FreeSurface(done.surface);
      continue;
    }
    Raster& r = rasters_[asked->second];
    // Drawn on the spot meanwhile: the one already made stays.
    if (!r.texture) r.texture = makeTexture(done.surface);
    // Age counts from now, so a picture prepared ahead is not dropped before its first draw.
    r.lastUsed = frame_;
    if (done.surface) SDL_FreeSurface(done.surface);
    waiting_.erase(asked);
  }
}

bool Assets::finishPrepared(double milliseconds) {
  if (!worker_) return true;
  worker_->runFor(milliseconds);
  takeDone();
  return waiting_.empty();
}

void Assets::finishAllPrepared() {
  if (!worker_) return;
  worker_->waitAll();
  takeDone();
}

void Assets::endFrame() {
  ++frame_;
  // The sweep runs every 60th frame, so a raster goes 301 to 360 frames after its last use: one
  // last used at frame 10 survives the sweep at 300 (290 frames) and goes at 360 (350).
  if (frame_ % 60 != 0) return;
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      if (it->second.surface) SDL_FreeSurface(it->second.surface);
      it = rasters_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tw
