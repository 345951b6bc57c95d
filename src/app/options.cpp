/*
 * Turns the command line into a ParsedOptions and holds the two texts that explain it.
 * parseOptions walks the arguments once, from left to right, and returns at the first one it can't
 * accept, with the reason in `error`. What it read before that point stays in `options`, and the
 * rest keeps its defaults. Rules that join two options are checked after the walk, so the options
 * may come in either order.
 */
#include "app/options.h"

#include <cstdint>
#include <string_view>

#include "cli/arguments.h"
#include "leaderboard/game_services.h"
#include "text/text_table.h"

namespace tw {
namespace {

// Splits at the first 'x', so "1024x768" gives w = 1024 and h = 768. A second 'x' stays in the
// height part and has to pass as a number there. Each side must lie in 16 to 16384. The width is
// read first, so `w` may already have changed when the height is refused; the caller must not use
// the size after false.
bool parseSize(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  // A view, so that cutting out the two halves copies nothing. With 'x' as the last character the
  // second half is empty, not out of range.
  const std::string_view text(s);
  return cli::readWhole(text.substr(0, x), 16, 16384, w) &&
         cli::readWhole(text.substr(x + 1), 16, 16384, h);
}

}  // namespace

// The inner brackets show which options belong together, but parseOptions enforces only that
// --headless comes with --script.
const char* usageLine() {
  return "usage: tenweeks [--data DIR] [--seed S] [--leaderboard ID] [--assets DIR] "
         "[--draws FILE] [--json FILE] [--scores URL [--name NAME]] [[--headless] --script FILE "
         "[--shots DIR] [--describe DIR] [--only-shot-frames]] [--size WxH] [--language "
         "id|en|pseudo] "
         "[--bench-frames]";
}

const char* helpText() {
  // A new option has to be added here, in usageLine(), in AppOptions and in the chain of
  // parseOptions; nothing ties the four together.
  return "  --data DIR        keep the settings, the saved campaign and the leaderboard in DIR\n"
         "  --seed S          seed of the campaign's random source (default: the clock)\n"
         "  --leaderboard ID  the leaderboard to submit to: 1 to 200 visible characters,\n"
         "                    no spaces (default tenweeks.final_tally)\n"
         "  --assets DIR      take the art from DIR\n"
         "  --draws FILE      write every draw of the campaign's random source, in order:\n"
         "                    'U a b value' or 'P n index', as tenweeks-sim --draws does\n"
         "  --json FILE       write the campaign as JSON lines, as tenweeks-sim --json does:\n"
         "                    the set-up, each week's resolution, the final count\n"
         "  --scores URL      offer ranked games against the scores service at URL\n"
         "                    (http://127.0.0.1:8470 from scripts/scores.sh)\n"
         "  --name NAME       the player's name on the leaderboard of every player\n"
         "                    (default: the user's login name)\n"
         "  --headless        play a script without showing a window (needs --script)\n"
         "  --script FILE     the script: one event a line (see the README); without\n"
         "                    --headless its events come in the window at their frames\n"
         "                    while the game plays on\n"
         "  --shots DIR       where the script's shots go (default: the current folder)\n"
         "  --describe DIR    write DIR/<name>.json beside each shot: what is on screen,\n"
         "                    its controls and texts with their boxes, sizes and colours\n"
         "  --only-shot-frames  headless, draw only the frames of shots and descriptions\n"
         "                    (what the script does is the same; long runs go faster)\n"
         "  --size WxH        the window's size in pixels (default 960x640)\n"
         "  --language L      start in Indonesian (id) or English (en), kept as the title's\n"
         "                    language control keeps it; or show every text in the\n"
         "                    pseudo-language (pseudo): the English 40% longer and\n"
         "                    accented, to find texts that would not fit\n"
         "  --bench-frames    print the CPU time of each screen's first frame and of its\n"
         "                    other frames; status 1 when one takes 8 ms or more\n"
         "\n"
         "A file named by --draws or --json that cannot be opened, or both naming one\n"
         "file, stops the game with status 2 before its window opens; one that cannot\n"
         "be written in full (a full disk) gives status 1 at the end. A script must be\n"
         "a regular file of at most 64 MiB; anything else stops with status 2.\n";
}

// Callers must look at `error` and `help` before using `options`, because an early return leaves
// the later arguments unread.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  AppOptions& o = r.options;
  // The reader is given `r.error` to put its own messages in, so the branches below just return
  // when a value can't be read. In AppOptions an empty string stands for an option that was not
  // given.
  cli::ArgumentReader line(args, r.error, cli::EmptyValue::refused);
  while (line.more()) {
    const std::string& a = line.option();
    // Holds a value that is translated before it is stored, as for --size and --language.
    std::string v;
    if (a == "--data") {
      if (!line.value(o.dataDir)) return r;
    } else if (a == "--seed") {
      // Read into a plain integer first, so that `o.seed` stays empty unless the option was given:
      // 0 is a seed like another and differs from no seed.
      std::uint64_t seed = 0;
      if (!line.whole<std::uint64_t>(0, UINT64_MAX, seed, "--seed needs a whole number")) return r;
      o.seed = seed;
    } else if (a == "--leaderboard") {
      if (!line.value(o.leaderboardId)) return r;
      if (!isValidLeaderboardId(o.leaderboardId)) {
        r.error = "--leaderboard needs an identifier of 1 to 200 visible characters, no spaces";
        return r;
      }
    } else if (a == "--assets") {
      if (!line.value(o.assetsDir)) return r;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script") {
      if (!line.value(o.scriptPath)) return r;
    } else if (a == "--shots") {
      if (!line.value(o.shotsDir)) return r;
    } else if (a == "--only-shot-frames") {
      o.onlyShotFrames = true;
    } else if (a == "--describe") {
      if (!line.value(o.describeDir)) return r;
    } else if (a == "--size") {
      if (!line.value(v)) return r;
      if (!parseSize(v, o.width, o.height)) {
        r.error = "--size needs WxH, for example 1024x768";
        return r;
      }
    } else if (a == "--draws") {
      if (!line.value(o.drawsFile)) return r;
    } else if (a == "--json") {
      if (!line.value(o.jsonFile)) return r;
    } else if (a == "--scores") {
      if (!line.value(o.scoresUrl)) return r;
      if (o.scoresUrl.rfind("http://", 0) != 0 && o.scoresUrl.rfind("https://", 0) != 0) {
        r.error = "--scores needs the service's address, for example http://127.0.0.1:8470";
        return r;
      }
    } else if (a == "--name") {
      if (!line.value(o.playerName)) return r;
    } else if (a == "--language") {
      if (!line.value(v)) return r;
      if (v == "id") {
        o.language = kIndonesian;
      } else if (v == "en") {
        o.language = kEnglish;
      } else if (v == "pseudo") {
        // A flag of its own: `o.language` keeps whatever it held, so the start language stays
        // unset unless another --language gave it.
        o.pseudoLanguage = true;
      } else {
        r.error = "--language needs id, en or pseudo";
        return r;
      }
    } else if (a == "--bench-frames") {
      o.benchFrames = true;
    } else if (a == "--help" || a == "-h") {
      // Returns at once, so the check below the loop is skipped and "--headless --help" shows the
      // help. An unknown option standing before --help is still reported as an error.
      r.help = true;
      return r;
    } else {
      r.error = "unknown option " + a;
      return r;
    }
  }
  // Checked only here because --script may come after --headless.
  if (o.headless && o.scriptPath.empty()) r.error = "--headless needs --script FILE";
  return r;
}

}  // namespace tw
