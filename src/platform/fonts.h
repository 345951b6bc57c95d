#pragma once
// The two faces, opened per pixel size from one copy of each file.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace tw {

class Fonts {
 public:
  // Reads the two font files; a face that cannot be read draws no text.
  Fonts(const std::string& largePath, const std::string& smallPath);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool loaded(Font font) const { return !data_[index(font)].empty(); }
  // The face at a pixel size (at least 1), or null when it is not loaded;
  // with an outline, the face that renders each letter's rim that many
  // pixels wide.
  TTF_Font* at(Font font, int pixelSize, int outlinePixels = 0);
  // Whether the face has a glyph for the character.
  bool provides(Font font, char32_t ch);
  // Closes sizes not used for a while; called once per frame.
  void endFrame();

 private:
  static int index(Font font) { return font == Font::Large ? 0 : 1; }
  std::vector<unsigned char> data_[2];
  struct Open {
    TTF_Font* font = nullptr;
    long lastUsed = 0;
  };
  std::map<std::tuple<int, int, int>, Open> open_;
  bool started_ = false;  // this object holds a use of the font library
  long frame_ = 0;
};

// The font files beside the game: "<dir>/LeagueSpartan-Bold.otf" and
// "<dir>/Lato-Regular.ttf".
inline constexpr const char* kLargeFontFile = "LeagueSpartan-Bold.otf";
inline constexpr const char* kSmallFontFile = "Lato-Regular.ttf";

}  // namespace tw
