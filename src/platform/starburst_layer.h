#pragma once
// A full-output background lit by a turning starburst, composed on the CPU
// for the software renderer. Blending the rays there costs about 6 ms a
// frame at 960 x 640; here a frame is one pass choosing, pixel by pixel,
// between the background and the background lit, plus one opaque copy.
// While only the turn changes, only the pixels the rays' edges swept over
// are composed again (a frame's turn of a slowly turning burst sweeps a
// few hundredths of the picture).
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace tw {

// The starburst in output pixels.
struct PixelStarburst {
  double cx = 0, cy = 0;                      // the centre
  double reach = 0;                           // the rays' length
  int rays = 16;                              // evenly spaced; each as wide as the gap after it
  double turn = 0;                            // radians, clockwise on screen
  double innerOpacity = 0, outerOpacity = 0;  // white light at the centre and at the reach
};

class StarburstLayer {
 public:
  explicit StarburstLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~StarburstLayer();
  StarburstLayer(const StarburstLayer&) = delete;
  StarburstLayer& operator=(const StarburstLayer&) = delete;

  // Covers the w x h output with the background `paintBase` draws, lit by
  // the burst. The background is read back once per `baseKey` (the last
  // few are kept: a screen may cycle its shade), the burst's shape once per
  // size. False when the renderer could not do it (nothing drawn).
  bool draw(int w, int h, std::uint64_t baseKey, const std::function<void()>& paintBase,
            const PixelStarburst& burst);
  // Whether draw() would first do its once-only work (a background to read
  // back, the burst's shape to work out), which a preparation does ahead.
  bool needsPreparing(int w, int h, std::uint64_t baseKey, const PixelStarburst& burst) const;
  // Reads a background back ahead of its first frame; its pixels or null.
  const std::vector<std::uint32_t>* prepare(int w, int h, std::uint64_t baseKey,
                                            const std::function<void()>& paintBase);

 private:
  bool readBase(const std::function<void()>& paintBase, std::vector<std::uint32_t>& into);
  void shape(const PixelStarburst& burst);
  // The lit pixels, by their phase for this many rays.
  void sortByPhase(int rays);
  void composeAll(const std::vector<std::uint32_t>& base, std::uint16_t turned, int rays);
  // Composes again the pixels whose phase lies in [from, to), turning around.
  void composePhases(const std::vector<std::uint32_t>& base, std::uint16_t from, std::uint16_t to,
                     bool lit);

  SDL_Renderer* renderer_;
  SDL_Texture* output_ = nullptr;
  int w_ = 0, h_ = 0;
  struct Base {
    std::uint64_t key = 0;
    std::vector<std::uint32_t> pixels;  // ARGB, opaque
    long lastUsed = 0;
  };
  static constexpr std::size_t kKeptBases = 5;  // the week opening's shades
  std::vector<Base> bases_;
  long drawn_ = 0;
  // Per pixel: the direction from the centre (a full turn is 65536) and the
  // light's strength there (0..256; 0 outside the reach).
  std::vector<std::uint16_t> angle_;
  std::vector<std::uint16_t> light_;
  double shapedCx_ = -1, shapedCy_ = -1, shapedReach_ = -1, shapedInner_ = -1, shapedOuter_ = -1;
  // The lit pixels' indices in order of phase (angle x rays, 16 bits) and
  // where each phase starts among them.
  std::vector<std::uint32_t> byPhase_;
  std::vector<std::uint32_t> phaseStart_;
  int sortedRays_ = 0;
  // The picture last composed: its background and the turn it shows.
  std::vector<std::uint32_t> composed_;
  bool composedValid_ = false;
  std::uint64_t composedKey_ = 0;
  int composedRays_ = 0;
  std::uint16_t composedTurn_ = 0;
};

}  // namespace tw
