#pragma once
// The game's pictures: SVG art rasterised at the pixel size it is drawn at,
// cached per size. A missing picture draws nothing.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace tw {

class Assets {
 public:
  // `artDir` holds the SVG files ("<name>.svg").
  Assets(SDL_Renderer* renderer, std::string artDir);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // The picture rasterised to fit w x h pixels (the aspect kept), or null
  // when it is missing. `inactive` gives the desaturated, dimmed look; a
  // tint other than white is multiplied into the colours.
  SDL_Texture* texture(std::string_view name, int w, int h, bool inactive, Colour tint = kWhite);
  // The picture's own size in design units (its viewBox); 0 x 0 when missing.
  Point designSize(std::string_view name);
  // Frees sizes not drawn for a while; called once per frame.
  void endFrame();
  const std::string& artDir() const { return dir_; }

 private:
  struct Source {
    bool loaded = false;
    bool missing = false;
    std::string svg;
    Point size;
  };
  struct Raster {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;  // the plain pixels, kept while tinted copies are made
    long lastUsed = 0;
  };
  Source& source(std::string_view name);
  static SDL_Surface* rasterise(const Source& s, int w, int h, bool inactive);

  SDL_Renderer* renderer_;
  std::string dir_;
  std::unordered_map<std::string, Source> sources_;
  std::map<std::tuple<std::string, int, int, bool, int>, Raster> rasters_;
  long frame_ = 0;
};

// The viewBox size of an SVG text ("0 0 w h"), else its width/height; 0 x 0
// when it has neither.
Point svgDesignSize(std::string_view svg);

}  // namespace tw
