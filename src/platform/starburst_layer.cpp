#include "platform/starburst_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

StarburstLayer::~StarburstLayer() {
  if (output_) SDL_DestroyTexture(output_);
}

bool StarburstLayer::readBase(const std::function<void()>& paintBase,
                              std::vector<std::uint32_t>& into) {
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
  if (!target) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
  if (ok) {
    paintBase();
    into.assign(static_cast<std::size_t>(w_) * h_, 0);
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, into.data(), w_ * 4) ==
         0;
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_DestroyTexture(target);
  return ok;
}

void StarburstLayer::shape(const PixelStarburst& b) {
  const std::size_t n = static_cast<std::size_t>(w_) * h_;
  angle_.resize(n);
  light_.resize(n);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const double dx = x + 0.5 - b.cx, dy = y + 0.5 - b.cy;
      const double along = std::hypot(dx, dy) / b.reach;
      const double turns = std::atan2(dy, dx) / (2 * std::numbers::pi);
      const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
      angle_[i] = static_cast<std::uint16_t>(std::lround((turns + 1) * 65536) & 0xffff);
      const double opacity =
          along >= 1 ? 0 : b.innerOpacity + (b.outerOpacity - b.innerOpacity) * along;
      light_[i] = static_cast<std::uint16_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 256));
    }
  }
  shapedCx_ = b.cx;
  shapedCy_ = b.cy;
  shapedReach_ = b.reach;
  shapedInner_ = b.innerOpacity;
  shapedOuter_ = b.outerOpacity;
}

const std::vector<std::uint32_t>* StarburstLayer::prepare(int w, int h, std::uint64_t baseKey,
                                                          const std::function<void()>& paintBase) {
  if (w <= 0 || h <= 0) return nullptr;
  if (w != w_ || h != h_ || !output_) {
    if (output_) SDL_DestroyTexture(output_);
    output_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!output_) return nullptr;
    SDL_SetTextureBlendMode(output_, SDL_BLENDMODE_NONE);
    w_ = w;
    h_ = h;
    bases_.clear();
    shapedReach_ = -1;
  }
  ++drawn_;
  auto found = std::find_if(bases_.begin(), bases_.end(),
                            [baseKey](const Base& b) { return b.key == baseKey; });
  if (found == bases_.end()) {
    if (bases_.size() >= kKeptBases) {
      bases_.erase(std::min_element(bases_.begin(), bases_.end(),
                                    [](auto& a, auto& b) { return a.lastUsed < b.lastUsed; }));
    }
    Base fresh{baseKey, {}, 0};
    if (!readBase(paintBase, fresh.pixels)) return nullptr;
    bases_.push_back(std::move(fresh));
    found = bases_.end() - 1;
  }
  found->lastUsed = drawn_;
  return &found->pixels;
}

bool StarburstLayer::draw(int w, int h, std::uint64_t baseKey,
                          const std::function<void()>& paintBase, const PixelStarburst& b) {
  if (b.reach <= 0 || b.rays <= 0) return false;
  const std::vector<std::uint32_t>* prepared = prepare(w, h, baseKey, paintBase);
  if (!prepared) return false;
  const std::vector<std::uint32_t>& basePixels = *prepared;
  if (b.cx != shapedCx_ || b.cy != shapedCy_ || b.reach != shapedReach_ ||
      b.innerOpacity != shapedInner_ || b.outerOpacity != shapedOuter_)
    shape(b);

  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(output_, nullptr, &pixels, &pitch) != 0) return false;
  // A pixel is lit when its direction, measured from the turned first ray
  // and multiplied by the number of rays, lies within a quarter turn of a
  // ray's middle.
  const double turns = b.turn / (2 * std::numbers::pi);
  const auto turned =
      static_cast<std::uint16_t>(static_cast<long long>(std::floor(turns * 65536)) & 0xffff);
  const auto rays = static_cast<std::uint16_t>(b.rays);
  for (int y = 0; y < h_; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    const std::size_t row = static_cast<std::size_t>(y) * w_;
    const std::uint32_t* base = basePixels.data() + row;
    const std::uint16_t* angle = angle_.data() + row;
    const std::uint16_t* light = light_.data() + row;
    for (int x = 0; x < w_; ++x) {
      const auto phase =
          static_cast<std::uint16_t>(static_cast<std::uint16_t>(angle[x] - turned) * rays + 16384);
      const std::uint32_t p = base[x];
      if (phase >= 32768 || light[x] == 0) {
        out[x] = p;
        continue;
      }
      // White light over the background: c + (255 - c) * light.
      const std::uint32_t a = light[x];
      const std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, bl = p & 0xff;
      out[x] = 0xff000000u | ((r + (((255 - r) * a) >> 8)) << 16) |
               ((g + (((255 - g) * a) >> 8)) << 8) | (bl + (((255 - bl) * a) >> 8));
    }
  }
  SDL_UnlockTexture(output_);
  SDL_RenderCopy(renderer_, output_, nullptr, nullptr);
  return true;
}

}  // namespace tw
