#pragma once
// Where the game keeps its files and finds its assets.
#include <string>

namespace tw {

// A folder's name ending in '/' (an empty name stays empty).
std::string withSlash(std::string s);

// The per-user storage area (SDL's preference path), created if needed;
// an empty or relative XDG_DATA_HOME counts as unset. Ends in '/'. Empty
// when there is none.
std::string defaultStorageDir();

// The assets folder (holding "art/"): the override if given, else
// <executable>/../share/tenweeks/, else the source tree's assets/.
std::string findAssetsDir(const std::string& override);

// The folder holding the two font files: <assets>/fonts, beside the game,
// or the installed share/tenweeks/fonts.
std::string findFontsDir(const std::string& assetsDir);

}  // namespace tw
