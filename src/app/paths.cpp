/*
 * Works out the folders the game reads from and writes to, from SDL's idea of where the program
 * and the user's data are. The folder names it hands out end in '/', so callers can append a file
 * name directly; only the storage folder can come back empty. The last fallback of each search is
 * returned without checking that it exists.
 */
#include "app/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/fonts.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

std::string basePath() {
  // SDL allocates this string and the caller must release it with SDL_free, so it is copied first.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string b = base;
  SDL_free(base);
  return b;
}

bool isDir(const fs::path& p) {
  // The error_code overload doesn't throw: a path that is missing or can't be examined counts as
  // no folder.
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool isFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

std::string withSlash(std::string s) {
  if (!s.empty() && s.back() != '/') s += '/';
  return s;
}

std::string defaultStorageDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Must come before SDL_GetPrefPath, which reads this variable. It changes the environment of the
  // whole process.
  if (xdg && (xdg[0] == '\0' || xdg[0] != '/')) unsetenv("XDG_DATA_HOME");
  char* pref = SDL_GetPrefPath("tenweeks", "tenweeks");
  if (!pref) return {};
  std::string dir = pref;
  SDL_free(pref);
  return withSlash(dir);
}

std::string findAssetsDir(const std::string& override) {
  if (!override.empty()) return withSlash(override);
  const std::string base = basePath();
  if (!base.empty()) {
    // With the program in /usr/bin/ this gives /usr/share/tenweeks, once the ".." is folded away.
    const fs::path installed = fs::path(base) / ".." / "share" / "tenweeks";
    if (isDir(installed / "art")) return withSlash(installed.lexically_normal().string());
  }
#ifdef TENWEEKS_SOURCE_ASSETS
  return withSlash(TENWEEKS_SOURCE_ASSETS);
#else
  return "assets/";
#endif
}

std::string findFontsDir(const std::string& assetsDir) {
  const std::string base = basePath();
  const fs::path candidates[] = {fs::path(assetsDir) / "fonts", fs::path(base) / "fonts",
                                 fs::path(base) / ".." / "share" / "tenweeks" / "fonts"};
  for (const fs::path& c : candidates) {
    // Both fonts must lie in the same folder; one that holds a single font is passed over for the
    // next candidate.
    if (isFile(c / kLargeFontFile) && isFile(c / kSmallFontFile))
      return withSlash(c.lexically_normal().string());
  }
#ifdef TENWEEKS_BUILD_FONTS
  return withSlash(TENWEEKS_BUILD_FONTS);
#else
  return withSlash((fs::path(base) / "fonts").string());
#endif
}

}  // namespace tw
