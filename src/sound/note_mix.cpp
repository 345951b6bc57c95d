#include "sound/note_mix.h"

#include <algorithm>
#include <numeric>

#include "sound/dsp.h"

namespace tw::synth {
namespace {

// A slice of one note's rendering: well under a millisecond on a phone.
constexpr std::size_t kNoteSlice = std::size_t{1} << 12;

// Renders the next stretch of a note towards frame `to` (whole blocks, at
// most a slice) onto the end of `samples`; returns the frames rendered.
std::size_t renderTowards(NoteRender& render, std::vector<float>& samples, std::size_t rendered,
                          std::size_t to) {
  const std::size_t wanted = (to - rendered + kBlock - 1) / kBlock * kBlock;
  const int ask = static_cast<int>(std::min(wanted, kNoteSlice));
  const std::size_t had = samples.size();
  samples.resize(had + static_cast<std::size_t>(ask));
  const int got = render.next(samples.data() + had, ask);
  samples.resize(had + static_cast<std::size_t>(got));
  return static_cast<std::size_t>(got);
}

}  // namespace

NoteCache::NoteCache(std::span<const PlacedNote> notes, std::size_t bytes, int sampleRate)
    : sampleRate_(sampleRate), slot_(notes.size(), -1) {
  std::vector<int> uses(notes.size(), 0);
  for (const PlacedNote& n : notes) ++uses[n.sound];
  // The bells' frequency modulation makes a frame of them several times the
  // work of another voice's.
  const auto work = [&](std::uint32_t s) {
    const Voice v = notes[s].note.voice;
    const bool bell = v == Voice::Saron || v == Voice::Peking || v == Voice::Gender;
    return uses[s] * (bell ? 6 : 1);
  };
  std::vector<std::uint32_t> sounds(notes.size());
  std::iota(sounds.begin(), sounds.end(), 0u);
  // The most used first: each kept frame then saves the most rendering.
  std::stable_sort(sounds.begin(), sounds.end(), [&](std::uint32_t a, std::uint32_t b) {
    return work(a) != work(b) ? work(a) > work(b) : notes[a].frames < notes[b].frames;
  });
  std::size_t left = bytes / sizeof(float);
  for (std::uint32_t s : sounds) {
    const auto frames = static_cast<std::size_t>(notes[s].frames);
    if (uses[s] == 0 || frames > left) continue;
    left -= frames;
    slot_[s] = static_cast<int>(kept_.size());
    kept_.push_back({notes[s].note, notes[s].frames, std::nullopt, {}});
  }
}

const float* NoteCache::upTo(std::uint32_t sound, std::size_t to) {
  Kept& k = kept_[static_cast<std::size_t>(slot_[sound])];
  if (k.samples.size() >= to) return k.samples.data();
  if (!k.render) {
    k.render.emplace(k.note, sampleRate_, k.frames);
    k.samples.reserve(static_cast<std::size_t>(k.frames));
  }
  renderTowards(*k.render, k.samples, k.samples.size(), to);
  if (k.render->done()) k.render.reset();
  return nullptr;
}

NoteMix::NoteMix(std::span<const PlacedNote> notes, std::span<const std::uint32_t> byStart,
                 std::size_t from, int sampleRate, NoteCache* cache)
    : notes_(notes), byStart_(byStart), sampleRate_(sampleRate), cache_(cache), at_(from) {
  // Notes struck before `from` and still sounding join at once; they are
  // rendered from their start when first mixed.
  for (; nextStart_ < byStart_.size() && notes_[byStart_[nextStart_]].start < from; ++nextStart_) {
    const std::uint32_t i = byStart_[nextStart_];
    if (notes_[i].start + static_cast<std::size_t>(notes_[i].frames) > from)
      sounding_.push_back({i, std::nullopt, {}});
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
    sounding_.insert(at, {i, std::nullopt, {}});
  }
  open_ = true;
  mixing_ = 0;
}

const float* NoteMix::framesOf(Sounding& s, std::size_t from, std::size_t to) {
  const PlacedNote& p = notes_[s.index];
  if (cache_ && cache_->keeps(p.sound)) {
    const float* kept = cache_->upTo(p.sound, to);
    return kept ? kept + from : nullptr;
  }
  // Only what the window needs is kept: frames before it are let go.
  const auto dropPast = [&] {
    const std::size_t pendingFrom = s.rendered - s.pending.size();
    if (pendingFrom < from) {
      const std::size_t drop = std::min(s.pending.size(), from - pendingFrom);
      s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(drop));
    }
  };
  if (s.rendered < to) {
    if (!s.render) s.render.emplace(p.note, sampleRate_, p.frames);
    s.rendered += renderTowards(*s.render, s.pending, s.rendered, to);
    dropPast();
    return nullptr;
  }
  dropPast();
  return s.pending.data();
}

bool NoteMix::mix(std::size_t frames, Bus& dry, Bus& send, bool withDry) {
  if (!open_) open(frames);
  while (mixing_ < sounding_.size()) {
    Sounding& s = sounding_[mixing_];
    const PlacedNote& p = notes_[s.index];
    const std::size_t length = static_cast<std::size_t>(p.frames);
    const std::size_t from = at_ > p.start ? at_ - p.start : 0;
    const std::size_t to = std::min(length, at_ + frames - p.start);
    // With the dry bus left alone, a note that sends nothing adds nothing.
    if (withDry || p.sendGain != 0.0f) {
      const float* mono = framesOf(s, from, to);
      if (!mono) return false;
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
