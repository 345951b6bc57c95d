#pragma once
// A timer that counts frames. It is stepped by its owner's step(), so a
// hidden object's timers stand still and scripted runs replay exactly.
namespace tw {

// The game's frame rate; "one second" of a timer is this many frames.
inline constexpr int kFrameRate = 60;

class FrameTimer {
 public:
  // Starts counting down `frames` frames.
  void start(int frames) { left_ = frames > 0 ? frames : 0; }
  void stop() { left_ = 0; }
  // One frame passes. Returns true on the frame the timer runs out.
  bool step() {
    if (left_ <= 0) return false;
    return --left_ == 0;
  }
  bool running() const { return left_ > 0; }
  int left() const { return left_; }

 private:
  int left_ = 0;
};

}  // namespace tw
