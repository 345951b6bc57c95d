#include "sound/note_mix.h"

#include <algorithm>

#include "sound/dsp.h"

namespace tw::synth {
namespace {

// A slice of one note's rendering: well under a millisecond on a phone.
constexpr int kNoteSlice = 1 << 12;

}  // namespace

NoteMix::NoteMix(std::span<const PlacedNote> notes, std::span<const std::uint32_t> byStart,
                 std::size_t from, int sampleRate)
    : notes_(notes), byStart_(byStart), sampleRate_(sampleRate), at_(from) {
  // Notes struck before `from` and still sounding join at once; they are
  // rendered from their start when first mixed.
  for (; nextStart_ < byStart_.size() && notes_[byStart_[nextStart_]].start < from; ++nextStart_) {
    const std::uint32_t i = byStart_[nextStart_];
    if (notes_[i].start + static_cast<std::size_t>(notes_[i].frames) > from)
      sounding_.push_back({i, NoteRender(notes_[i].note, sampleRate_, notes_[i].frames), {}});
  }
  std::sort(sounding_.begin(), sounding_.end(),
            [](const Sounding& a, const Sounding& b) { return a.index < b.index; });
}

void NoteMix::open(std::size_t frames) {
  for (; nextStart_ < byStart_.size() && notes_[byStart_[nextStart_]].start < at_ + frames;
       ++nextStart_) {
    const std::uint32_t i = byStart_[nextStart_];
    auto at =
        std::lower_bound(sounding_.begin(), sounding_.end(), i,
                         [](const Sounding& s, std::uint32_t index) { return s.index < index; });
    sounding_.insert(at, {i, NoteRender(notes_[i].note, sampleRate_, notes_[i].frames), {}});
  }
  open_ = true;
  mixing_ = 0;
}

bool NoteMix::mix(std::size_t frames, Bus& dry, Bus& send, bool withDry) {
  if (!open_) open(frames);
  while (mixing_ < sounding_.size()) {
    Sounding& s = sounding_[mixing_];
    const PlacedNote& p = notes_[s.index];
    const std::size_t length = static_cast<std::size_t>(p.frames);
    const std::size_t from = at_ > p.start ? at_ - p.start : 0;
    const std::size_t to = std::min(length, at_ + frames - p.start);
    const bool heard = withDry || p.sendGain != 0.0f;
    if (heard) {
      // Only what the window needs is kept: frames before it are let go.
      const auto dropPast = [&] {
        const std::size_t pendingFrom = s.rendered - s.pending.size();
        if (pendingFrom < from) {
          const std::size_t drop = std::min(s.pending.size(), from - pendingFrom);
          s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(drop));
        }
      };
      if (s.rendered < to) {
        // Whole blocks, as the note renders them, up to one slice.
        const std::size_t wanted = (to - s.rendered + kBlock - 1) / kBlock * kBlock;
        const int ask = static_cast<int>(std::min<std::size_t>(wanted, kNoteSlice));
        const std::size_t had = s.pending.size();
        s.pending.resize(had + static_cast<std::size_t>(ask));
        const int got = s.render.next(s.pending.data() + had, ask);
        s.pending.resize(had + static_cast<std::size_t>(got));
        s.rendered += static_cast<std::size_t>(got);
        dropPast();
        return false;
      }
      dropPast();
      const float* mono = s.pending.data();
      const int n = static_cast<int>(to - from);
      const std::size_t into = p.start + from - at_;
      if (withDry) {
        dry.addWithSend(mono, n, into, p.gain, p.pan, send, p.sendGain, p.sendLeft);
      } else {
        float* e = (p.sendLeft ? send.left : send.right).data() + into;
        for (int i = 0; i < n; ++i) e[i] += p.sendGain * mono[i];
      }
    }
    if (p.start + length <= at_ + frames) {
      sounding_.erase(sounding_.begin() + static_cast<std::ptrdiff_t>(mixing_));
    } else {
      ++mixing_;
    }
  }
  at_ += frames;
  open_ = false;
  return true;
}

}  // namespace tw::synth
