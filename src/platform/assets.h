#pragma once
// The game's pictures: SVG art rasterised at the pixel size it is drawn at,
// cached per size. A missing picture draws nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace tw {

class RasterWorker;

class Assets {
 public:
  // `artDir` holds the SVG files ("<name>.svg").
  Assets(SDL_Renderer* renderer, std::string artDir);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // The picture rasterised to fit w x h pixels (the aspect kept), or null
  // when it is missing. `inactive` gives the desaturated, dimmed look; a
  // tint other than white is multiplied into the colours. Rasterised here
  // and now unless prepared.
  SDL_Texture* texture(std::string_view name, int w, int h, bool inactive, Colour tint = kWhite);

  // Preparation, off the frame: asks for the picture at this size to be
  // rasterised by the worker; true when it is ready to draw (or missing,
  // which draws nothing) and nothing need wait for it.
  bool request(std::string_view name, int w, int h, bool inactive, Colour tint = kWhite);
  // Makes textures of what the worker has rasterised, for about
  // `milliseconds` (at least one); without a worker thread, rasterises
  // that long itself. True once nothing asked for is outstanding.
  bool finishPrepared(double milliseconds);
  // Waits for everything asked for and makes its textures.
  void finishAllPrepared();
  // Pictures asked for and not yet ready.
  int preparing() const { return static_cast<int>(waiting_.size()); }
  // Rasterisations done by texture() on the spot, since the start.
  long rasterisedOnTheSpot() const { return onTheSpot_; }
  // The picture's own size in design units (its viewBox); 0 x 0 when missing.
  Point designSize(std::string_view name);
  // Frees sizes not drawn for a while; called once per frame.
  void endFrame();
  const std::string& artDir() const { return dir_; }

 private:
  struct Source {
    bool loaded = false;
    bool missing = false;
    std::shared_ptr<const std::string> svg;
    Point size;
  };
  struct Raster {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;  // the plain pixels, kept while tinted copies are made
    long lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, int, bool, int>;
  Source& source(std::string_view name);
  static SDL_Surface* rasterise(const Source& s, int w, int h, bool inactive);
  SDL_Texture* makeTexture(SDL_Surface* surface);
  // Takes up what the worker has done.
  void takeDone();

  SDL_Renderer* renderer_;
  std::string dir_;
  std::unordered_map<std::string, Source> sources_;
  std::map<Key, Raster> rasters_;
  std::unique_ptr<RasterWorker> worker_;  // started by the first request
  std::map<std::uint64_t, Key> waiting_;  // asked of the worker, by order id
  std::uint64_t nextOrder_ = 1;
  long onTheSpot_ = 0;
  long frame_ = 0;
};

// The viewBox size of an SVG text ("0 0 w h"), else its width/height; 0 x 0
// when it has neither.
Point svgDesignSize(std::string_view svg);

}  // namespace tw
