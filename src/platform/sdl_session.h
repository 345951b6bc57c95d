#pragma once
// SDL, its font library and the sound device belong to the process, not to
// one game: a test may keep two games alive at once. Each user holds a use;
// the first starts the library and the last one out shuts it down, so no
// game pulls the ground from under another.
#include <string>

namespace tw {

// SDL's video, events and timer.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  std::string error_;
};

// The mixer's sound device (44.1 kHz stereo asked for; Mix_QuerySpec says
// what was given).
class MixerSession {
 public:
  MixerSession();
  ~MixerSession();
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace tw
