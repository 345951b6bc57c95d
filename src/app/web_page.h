#pragma once
// The game in a browser page: the window's loop as the page's frame
// callback, the page's signals (hidden, closed) and what a test of the page
// may ask (the screen and where its controls are). The page around the
// canvas is web/index.html; the files and their lasting copy are
// web/storage.js.
namespace tw {

class App;

#ifdef __EMSCRIPTEN__
// Hands the window's loop to the browser, which calls it once a display
// frame; the sounds render in slices in what is left of the frame's time.
// Never returns.
[[noreturn]] void runInPage(App& app);
// The first frame is on the page: the loading bar goes and the moment is
// marked ("first-frame" in the page's performance timeline).
void pageShowsFirstFrame();
#endif

}  // namespace tw
