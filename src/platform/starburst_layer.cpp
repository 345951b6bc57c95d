/*
 * Draws a ring of turning light rays over a painted background, working the pixels out in memory
 * and copying them to a streaming texture. A draw first fetches the background's pixels, kept
 * under the caller's key, then works out each pixel's direction and light if the shape changed,
 * and sorts the lit pixels by phase if the number of rays did. After that a small turn rewrites
 * just the pixels the ray edges passed over, while other changes compose the whole picture again.
 * The composed picture persists between draws, so whatever alters the light, size or background
 * has to force a full compose.
 */
#include "platform/starburst_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace tw {

// The texture belongs to the renderer, so the layer has to go before the renderer does.
StarburstLayer::~StarburstLayer() {
  if (output_) SDL_DestroyTexture(output_);
}

// Paints the background into a temporary target and reads it back as tightly packed rows. The new
// target is not cleared, so paintBase must cover all of it. The previous target is put back on
// failure too.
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
      // atan2 gives -0.5 to 0.5 turns; adding one keeps the value positive and the mask drops the
      // whole turn. Straight up the screen is -0.25, stored as 49152.
      angle_[i] = static_cast<std::uint16_t>(std::lround((turns + 1) * 65536) & 0xffff);
      const double opacity =
          along >= 1 ? 0 : b.innerOpacity + (b.outerOpacity - b.innerOpacity) * along;
      // Light runs to 256, not 255, so that the shift by 8 in lit() reaches full white. At 128 a
      // channel of 100 becomes 100 + (155 * 128 >> 8) = 177.
      light_[i] = static_cast<std::uint16_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 256));
    }
  }
  shapedCx_ = b.cx;
  shapedCy_ = b.cy;
  shapedReach_ = b.reach;
  shapedInner_ = b.innerOpacity;
  shapedOuter_ = b.outerOpacity;
}

// Tells whether the next draw faces one-off work: a new texture, background, shape or sort. A
// switch between kept backgrounds does not count, though draw() then composes every pixel.
bool StarburstLayer::needsPreparing(int w, int h, std::uint64_t baseKey,
                                    const PixelStarburst& b) const {
  if (w != w_ || h != h_ || !output_) return true;
  if (std::none_of(bases_.begin(), bases_.end(),
                   [baseKey](const Base& base) { return base.key == baseKey; }))
    return true;
  return b.cx != shapedCx_ || b.cy != shapedCy_ || b.reach != shapedReach_ ||
         b.innerOpacity != shapedInner_ || b.outerOpacity != shapedOuter_ ||
         b.rays != sortedRays_ || !composedValid_;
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
    // No accepted reach is negative, so the next draw must shape again and resize the per-pixel
    // arrays.
    shapedReach_ = -1;
  }
  ++drawn_;
  auto found = std::find_if(bases_.begin(), bases_.end(),
                            [baseKey](const Base& b) { return b.key == baseKey; });
  if (found == bases_.end()) {
    if (bases_.size() >= kKeptBases) {
      // At the limit, the background drawn longest ago makes room.
      bases_.erase(std::min_element(bases_.begin(), bases_.end(),
                                    [](auto& a, auto& b) { return a.lastUsed < b.lastUsed; }));
    }
    Base fresh{baseKey, {}, 0};
    if (!readBase(paintBase, fresh.pixels)) return nullptr;
    bases_.push_back(std::move(fresh));
    found = bases_.end() - 1;
  }
  found->lastUsed = drawn_;
  // Points into bases_, so it holds only until a later call adds or drops a background.
  return &found->pixels;
}

namespace {

// White light over a background pixel: c + (255 - c) * light.
std::uint32_t lit(std::uint32_t p, std::uint32_t light) {
  const std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
  return 0xff000000u | ((r + (((255 - r) * light) >> 8)) << 16) |
         ((g + (((255 - g) * light) >> 8)) << 8) | (b + (((255 - b) * light) >> 8));
}

// A pixel is lit when its phase (its direction times the number of rays,
// measured from the turned first ray) lies within a quarter turn of a
// ray's middle: phase - turned in [-16384, 16384).
constexpr std::uint16_t kQuarter = 16384;

std::uint16_t phaseOf(std::uint16_t angle, int rays) {
  return static_cast<std::uint16_t>(angle * rays);
}

}  // namespace

void StarburstLayer::sortByPhase(int rays) {
  // A counting sort over the 65536 phases.
  phaseStart_.assign(65537, 0);
  const std::size_t n = angle_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Counting one place up makes the running sum give starts: phases 0, 0 and 2 give 0, 2, 2, 3.
    // Unlit pixels are left out.
    if (light_[i] != 0) ++phaseStart_[phaseOf(angle_[i], rays) + 1];
  }
  for (std::size_t q = 1; q < phaseStart_.size(); ++q) phaseStart_[q] += phaseStart_[q - 1];
  byPhase_.resize(phaseStart_.back());
  std::vector<std::uint32_t> next(phaseStart_.begin(), phaseStart_.end() - 1);
  for (std::size_t i = 0; i < n; ++i) {
    if (light_[i] != 0) byPhase_[next[phaseOf(angle_[i], rays)]++] = static_cast<std::uint32_t>(i);
  }
  sortedRays_ = rays;
}

void StarburstLayer::composeAll(const std::vector<std::uint32_t>& base, std::uint16_t turned,
                                int rays) {
  const std::size_t n = base.size();
  composed_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding a quarter turns the two-sided test into one unsigned comparison, across the wrap too:
    // phase 60000 with turned 1000 gives 9848, which is lit.
    const auto phase = static_cast<std::uint16_t>(phaseOf(angle_[i], rays) - turned + kQuarter);
    composed_[i] = phase >= 2 * kQuarter || light_[i] == 0 ? base[i] : lit(base[i], light_[i]);
  }
}

// Rewrites the pixels with phases in [from, to), wrapping past 65535 when from is larger. Light is
// laid on the base, never on the composed pixel, so it cannot build up.
void StarburstLayer::composePhases(const std::vector<std::uint32_t>& base, std::uint16_t from,
                                   std::uint16_t to, bool lighted) {
  auto run = [&](std::uint32_t first, std::uint32_t last) {
    for (std::uint32_t k = first; k < last; ++k) {
      const std::uint32_t i = byPhase_[k];
      composed_[i] = lighted ? lit(base[i], light_[i]) : base[i];
    }
  };
  if (from <= to) {
    run(phaseStart_[from], phaseStart_[to]);
  } else {
    run(phaseStart_[from], phaseStart_[65536]);
    run(0, phaseStart_[to]);
  }
}

bool StarburstLayer::draw(int w, int h, std::uint64_t baseKey,
                          const std::function<void()>& paintBase, const PixelStarburst& b) {
  if (b.reach <= 0 || b.rays <= 0) return false;
  const std::vector<std::uint32_t>* prepared = prepare(w, h, baseKey, paintBase);
  if (!prepared) return false;
  const std::vector<std::uint32_t>& base = *prepared;
  if (b.cx != shapedCx_ || b.cy != shapedCy_ || b.reach != shapedReach_ ||
      b.innerOpacity != shapedInner_ || b.outerOpacity != shapedOuter_) {
    shape(b);
    sortedRays_ = 0;
    composedValid_ = false;
  }
  if (b.rays != sortedRays_) sortByPhase(b.rays);

  const double turns = b.turn / (2 * std::numbers::pi);
  const auto turnedAngle =
      static_cast<std::uint16_t>(static_cast<long long>(std::floor(turns * 65536)) & 0xffff);
  const std::uint16_t turned = phaseOf(turnedAngle, b.rays);
  // The signed 16-bit difference takes the short way round: from 65000 to 200 is a step of 736.
  const auto step = static_cast<std::int16_t>(turned - composedTurn_);
  if (!composedValid_ || composedKey_ != baseKey || composedRays_ != b.rays ||
      composed_.size() != base.size() || std::abs(step) > kQuarter / 2) {
    composeAll(base, turned, b.rays);
  } else if (step > 0) {
    // Turning on: the leading edges light what they reach, the trailing
    // edges leave what they pass.
    composePhases(base, composedTurn_ + kQuarter, turned + kQuarter, true);
    // From 1000 to 1500, phases 17384 to 17883 light up and 50152 to 50651 go dark.
    composePhases(base, composedTurn_ - kQuarter, turned - kQuarter, false);
  } else if (step < 0) {
    composePhases(base, turned - kQuarter, composedTurn_ - kQuarter, true);
    composePhases(base, turned + kQuarter, composedTurn_ + kQuarter, false);
  }
  composedValid_ = true;
  composedKey_ = baseKey;
  composedRays_ = b.rays;
  composedTurn_ = turned;

  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(output_, nullptr, &pixels, &pitch) != 0) return false;
  for (int y = 0; y < h_; ++y) {
    // Rows are copied singly because the texture's pitch may be wider than the picture.
    std::memcpy(static_cast<std::uint8_t*>(pixels) + y * pitch,
                composed_.data() + static_cast<std::size_t>(y) * w_, w_ * sizeof(std::uint32_t));
  }
  SDL_UnlockTexture(output_);
  SDL_RenderCopy(renderer_, output_, nullptr, nullptr);
  return true;
}

}  // namespace tw
