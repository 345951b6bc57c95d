/*
 * Turns orders for SVG pictures into ARGB surfaces, on a thread of its own or, when not threaded,
 * inside the caller's runFor. Orders are taken up in the order submitted, and their results wait
 * in done_ until takeDone hands them over. One mutex guards both queues, and it is let go while a
 * picture is rasterised, so submit and takeDone do not wait for that. An order that fails still
 * yields a result, with a null surface.
 */
#include "platform/raster_worker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <utility>

namespace tw {
namespace {

// Desaturates and dims an ARGB surface in place.
void makeInactive(SDL_Surface* s) {
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      const double grey = 0.299 * r + 0.587 * g + 0.114 * b;
      // Pure red has a grey of about 76 and becomes 72, 34, 34.
      auto dim = [&](Uint8 c) { return static_cast<Uint8>((0.25 * c + 0.75 * grey) * 0.6); };
      row[x] = SDL_MapRGBA(s->format, dim(r), dim(g), dim(b), a);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

}  // namespace

// Reads the channels by fixed shifts, so the surface must be ARGB8888; alpha is kept. A channel of
// 200 under a tint of 128 becomes 100.
void tintPixels(SDL_Surface* s, Colour tint) {
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 r = ((p >> 16) & 255) * tint.r / 255;
      const Uint32 g = ((p >> 8) & 255) * tint.g / 255;
      const Uint32 b = (p & 255) * tint.b / 255;
      row[x] = (p & 0xFF000000u) | r << 16 | g << 8 | b;
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

SDL_Surface* rasteriseOrder(const RasterOrder& order) {
  if (!order.svg || order.w <= 0 || order.h <= 0) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(order.svg->data(), static_cast<int>(order.svg->size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, order.w, order.h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) return nullptr;
  // ARGB8888 is what the software renderer blends fastest (its own layout);
  // the loader gives RGBA.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return nullptr;
  // Greying comes before the tint, so the tint's own colour is not washed out.
  if (order.inactive) makeInactive(argb);
  const Colour t = order.tint;
  if (t.r != 255 || t.g != 255 || t.b != 255) tintPixels(argb, t);
  return argb;
}

RasterWorker::RasterWorker(bool threaded) : threaded_(threaded) {
  if (threaded_) thread_ = std::thread([this] { work(); });
}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    orders_.clear();
  }
  wake_.notify_all();
  // A picture in hand is finished first and lands in done_, so the surfaces can be freed only
  // after the join.
  if (thread_.joinable()) thread_.join();
  for (RasterDone& d : done_) SDL_FreeSurface(d.surface);
}

void RasterWorker::submit(RasterOrder order) {
  {
    std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
  }
  wake_.notify_one();
}

std::vector<RasterDone> RasterWorker::takeDone() {
  std::lock_guard lock(mutex_);
  // The surfaces now belong to the caller; the destructor frees only those never taken.
  return std::exchange(done_, {});
}

void RasterWorker::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !orders_.empty(); });
    if (stopping_) return;
    RasterOrder order = std::move(orders_.front());
    orders_.pop_front();
    // Counted under the same lock as the pop, or waitAll could see an empty queue while a picture
    // is still being made.
    ++busy_;
    lock.unlock();
    SDL_Surface* s = rasteriseOrder(order);
    lock.lock();
    --busy_;
    done_.push_back({order.id, s});
    finished_.notify_all();
  }
}

void RasterWorker::runFor(double milliseconds) {
  if (threaded_) return;
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
  // The time is checked only after a picture, so even a budget of 0 completes one order, and a
  // slow one can overrun.
  do {
    RasterOrder order;
    {
      std::lock_guard lock(mutex_);
      if (orders_.empty()) return;
      order = std::move(orders_.front());
      orders_.pop_front();
    }
    SDL_Surface* s = rasteriseOrder(order);
    std::lock_guard lock(mutex_);
    done_.push_back({order.id, s});
  } while (Clock::now() < until);
}

void RasterWorker::waitAll() {
  if (!threaded_) {
    while (true) {
      {
        std::lock_guard lock(mutex_);
        if (orders_.empty()) return;
      }
      runFor(1000);
    }
  }
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return orders_.empty() && busy_ == 0; });
}

// Results not yet taken count too: two queued, one in hand and three done make 6.
int RasterWorker::outstanding() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(orders_.size() + done_.size()) + busy_;
}

}  // namespace tw
