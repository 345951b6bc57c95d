/*
 * Turns a script's text into events in frame order, or into the line number and message of its
 * first malformed line. parseScript splits each line into words at white space, checks the frame
 * number, and lets the second word decide which arguments are accepted. A tap or a named key
 * becomes two events one frame apart, so the list is sorted before it is returned.
 */
#include "app/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "screens/game_context.h"
#include "storage/float_chars.h"

namespace tw {
namespace {

// A script's frames: some 190 days at 60 a second is more than any run
// plays, and a frame far beyond would have the runner step towards it for
// ever.
constexpr long kMaxScriptFrame = 1'000'000'000;

// The whole word must be the number: "12x" leaves a character over and "+5" is no number to
// from_chars, so both are refused. "-1" parses and then fails the range check with `out` already
// written, so use `out` only on true.
bool parseFrame(const std::string& s, long& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && out >= 0 && out <= kMaxScriptFrame;
}

// Infinities and NaN are refused even when they parse, so the coordinates of an event are finite.
bool parseNumber(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = readDouble(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"tab", Key::Tab},       {"shift-tab", Key::ShiftTab},
    {"enter", Key::Enter},   {"space", Key::Space},
    {"up", Key::Up},         {"down", Key::Down},
    {"left", Key::Left},     {"right", Key::Right},
    {"escape", Key::Escape}, {"f11", Key::F11}};

}  // namespace

// The match is exact, capitals included; without one `key` stays as it was.
bool keyNamed(std::string_view name, Key& key) {
  for (const auto& [each, k] : kKeyNames) {
    if (each == name) {
      key = k;
      return true;
    }
  }
  return false;
}

// With '/' refused and no leading '.', a name can be neither a path nor "..". The cast to unsigned
// char is needed because isalnum is undefined for negative char values.
bool isSafeShotName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
}

ParsedScript parseScript(std::string_view text) {
  ParsedScript result;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  // Drops the events of the lines before the error, so a failed parse hands back no half script.
  // `number` is the line being read, as each call comes from within the loop.
  auto fail = [&](std::string message) {
    result.errorLine = number;
    result.error = std::move(message);
    result.events.clear();
    return result;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // '#' counts only at the start of the first word: "5 end # done" is refused, since end takes
    // no more words.
    if (w.empty() || w[0][0] == '#') continue;
    ScriptEvent e;
    if (!parseFrame(w[0], e.frame))
      return fail("expected a frame number from 0 to 1000000000, got \"" + w[0] + "\"");
    if (w.size() < 2) return fail("missing event after the frame number");
    const std::string& kind = w[1];
    e.line = number;
    if (kind == "tap" || kind == "press" || kind == "release") {
      if (w.size() == 3 && w[2].size() > 1 && w[2][0] == '@') {
        e.byName = true;
        e.name = w[2].substr(1);
      } else if (w.size() != 4 || !parseNumber(w[2], e.at.x) || !parseNumber(w[3], e.at.y)) {
        return fail(kind + " takes two numbers, <x> <y>, or a control's @NAME");
      }
      e.kind = kind == "release" ? ScriptEvent::Kind::Release : ScriptEvent::Kind::Press;
      result.events.push_back(e);
      // "10 tap 3 4" gives a Press at frame 10 and a Release at frame 11, both with the same line
      // and point.
      if (kind == "tap") {
        e.kind = ScriptEvent::Kind::Release;
        e.tapRelease = true;
        ++e.frame;
        result.events.push_back(e);
      }
    } else if (kind == "expect") {
      if (w.size() == 4 && w[2] == "screen") {
        if (!isScreenName(w[3])) return fail("no screen is called \"" + w[3] + "\"");
        e.kind = ScriptEvent::Kind::ExpectScreen;
        e.name = w[3];
      } else if (w.size() == 4 && (w[2] == "visible" || w[2] == "hidden" || w[2] == "focused") &&
                 w[3].size() > 1 && w[3][0] == '@') {
        e.kind = w[2] == "visible"  ? ScriptEvent::Kind::ExpectVisible
                 : w[2] == "hidden" ? ScriptEvent::Kind::ExpectHidden
                                    : ScriptEvent::Kind::ExpectFocused;
        e.name = w[3].substr(1);
      } else {
        return fail(
            "expect takes \"screen NAME\", \"visible @NAME\", \"hidden @NAME\" or \"focused "
            "@NAME\"");
      }
      result.events.push_back(e);
    } else if (kind == "key") {
      if (w.size() == 3 && (w[2] == "back" || w[2] == "quit")) {
        e.kind = w[2] == "back" ? ScriptEvent::Kind::Back : ScriptEvent::Kind::Quit;
        result.events.push_back(e);
      } else if (w.size() == 3 && keyNamed(w[2], e.key)) {
        e.kind = ScriptEvent::Kind::KeyDown;
        result.events.push_back(e);
        e.kind = ScriptEvent::Kind::KeyUp;
        ++e.frame;
        result.events.push_back(e);
      } else {
        return fail(
            "the keys are back, quit, tab, shift-tab, enter, space, up, down, left, right, "
            "escape and f11");
      }
    } else if (kind == "wheel") {
      if (w.size() != 3 || (w[2] != "up" && w[2] != "down"))
        return fail("wheel takes \"up\" or \"down\"");
      e.kind = ScriptEvent::Kind::Wheel;
      e.pages = w[2] == "down" ? 1 : -1;
      result.events.push_back(e);
    } else if (kind == "shot") {
      if (w.size() != 3 || !isSafeShotName(w[2]))
        return fail("shot takes one name of letters, digits, '_', '-' and '.'");
      e.kind = ScriptEvent::Kind::Shot;
      e.name = w[2];
      result.events.push_back(e);
    } else if (kind == "describe") {
      if (w.size() != 3) return fail("describe takes one file name");
      e.kind = ScriptEvent::Kind::Describe;
      e.name = w[2];
      result.events.push_back(e);
    } else if (kind == "end") {
      if (w.size() != 2) return fail("end takes nothing more");
      e.kind = ScriptEvent::Kind::End;
      result.events.push_back(e);
    } else {
      return fail("unknown event \"" + kind + "\"");
    }
  }
  // Stable, so events of one frame play in the order they were added. "10 tap 3 4" followed by "10
  // shot a" adds frames 10, 11, 10 and sorts to press, shot, release. playScriptFrame takes events
  // only from the front of the list and would stick at one out of order.
  std::stable_sort(result.events.begin(), result.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return result;
}

}  // namespace tw
