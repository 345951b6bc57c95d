// White text reads on every shade it is drawn on: where a shade is too light
// for it, its letters take an ink rim. Names fit the boxes they stand in.
#include <gtest/gtest.h>

#include "screens/layout/select_focus_layout.h"
#include "screens/layout/select_manager_layout.h"
#include "screens/select_manager_screen.h"
#include "screens/select_party_screen.h"
#include "screens/widgets.h"
#include "screens_support.h"
#include "text/text_keys.h"

namespace tw {
namespace {

TEST(ReadableText, WhiteReadsAtLeastFourAndAHalfToOneOnEveryShade) {
  Campaign c;
  initVar(c);
  std::vector<Rgb> shades;
  for (int i = 0; i < 15; ++i) shades.push_back(paletteColour(c, i));
  shades.push_back({0xD6, 0xD6, 0xDC});  // the continue control's disabled look
  shades.push_back({0xF5, 0x00, 0x1D});  // the new-game control
  const TextStyle white = centredText(Font::Large, 24, kWhite);
  for (const Rgb& shade : shades) {
    SCOPED_TRACE(testing::Message()
                 << int(shade.r) << ", " << int(shade.g) << ", " << int(shade.b));
    const TextStyle shown = readableOn(white, colour(shade));
    const Colour touching = shown.outline > 0 ? shown.outlineColour : colour(shade);
    EXPECT_GE(contrastRatio({255, 255, 255}, {touching.r, touching.g, touching.b}),
              kReadableContrast);
    // Only the light shades take the rim: white stands on the dark ones as it is.
    EXPECT_EQ(shown.outline > 0, contrastRatio({255, 255, 255}, shade) < kReadableContrast);
  }
}

TEST(NamesFitTheirBoxes, InBothLanguages) {
  HeadlessGame game;
  Canvas& canvas = game.app().canvas();
  TextTable& text = game.context().text;
  for (const int language : {kIndonesian, kEnglish}) {
    SCOPED_TRACE(language == kIndonesian ? "Indonesian" : "English");
    scText(text, language);
    // Every manager's name on the info panel's band.
    for (int m = 1; m <= kManagers; ++m) {
      const std::string& name = text.at(key::managerName(m));
      const TextStyle style = managerNameStyle(canvas, name);
      EXPECT_LE(canvas.textWidth(name, style.font, style.size), layout::kManagerNameWidth) << name;
    }
    // Every focus area's name inside its cell, clear of the rounded corners.
    for (int f = 1; f <= kFocuses; ++f) {
      const std::string& name = text.at(key::focusName(f));
      TextStyle style = centredText(Font::Small, 14);
      style.wrapWidth = layout::kFocusNameWrap;
      style.linePitch = 18;
      const Point size = canvas.textSize(name, style);
      EXPECT_LE(size.x, layout::kFocusGrid.cell.x - 12) << name;
      EXPECT_LE(size.y, layout::kFocusGrid.cell.y) << name;
    }
    // The three party names take one layout: as many lines each, one ribbon
    // that holds them all.
    const PartyNameLayout names = partyNameLayout(canvas, text);
    const double first = canvas.textSize(text.at(key::partyName(1)), names.style).y;
    for (int p = 1; p <= kParties; ++p) {
      const Point size = canvas.textSize(text.at(key::partyName(p)), names.style);
      EXPECT_EQ(size.y, first) << text.at(key::partyName(p));
      EXPECT_LE(size.x + 24, names.ribbon.x) << text.at(key::partyName(p));
      EXPECT_LE(size.y + 16, names.ribbon.y) << text.at(key::partyName(p));
    }
  }
}

}  // namespace
}  // namespace tw
