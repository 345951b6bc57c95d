#pragma once
// Rasterises SVG art into pixels off the frame: on a thread of its own where
// there are threads, else a slice at a time on the caller's thread. The
// pixels come back as ARGB8888 surfaces, with the inactive look or a tint
// already in them; making textures of them is left to the renderer's thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/geometry.h"

struct SDL_Surface;

namespace tw {

struct RasterOrder {
  std::uint64_t id = 0;                    // the caller's name for the picture at this size
  std::shared_ptr<const std::string> svg;  // shared: the worker may still read it
  int w = 0, h = 0;
  bool inactive = false;
  Colour tint = kWhite;
};

struct RasterDone {
  std::uint64_t id = 0;
  SDL_Surface* surface = nullptr;  // owned by the taker; null when the art would not load
};

// The pixels of one order, on whatever thread calls it.
SDL_Surface* rasteriseOrder(const RasterOrder& order);
// Multiplies the colours of an ARGB8888 surface by a tint, as colour
// modulation would.
void tintPixels(SDL_Surface* surface, Colour tint);

class RasterWorker {
 public:
  // `threaded` false: nothing runs until runFor() is called.
  explicit RasterWorker(bool threaded);
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  void submit(RasterOrder order);
  // What is done so far, in the order it was asked for.
  std::vector<RasterDone> takeDone();
  // Without a thread: works through the orders for about `milliseconds`
  // (at least one). With one: does nothing.
  void runFor(double milliseconds);
  // Blocks until every order submitted so far is done.
  void waitAll();
  // Orders submitted and not yet taken.
  int outstanding() const;

 private:
  void work();
  bool threaded_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<RasterOrder> orders_;
  std::vector<RasterDone> done_;
  int busy_ = 0;  // orders being rasterised now
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tw
