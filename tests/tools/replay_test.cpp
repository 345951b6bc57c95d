/*
 * Records campaigns draw by draw, replays them and expects the same JSON report. record plays a
 * seeded campaign through RecordingRandom and keeps two texts, the draws and the report;
 * replayJson feeds the draws to ReplayRandom and returns the report of that second campaign. Both
 * sides must be given the same choices, so that the replay asks for the same draws in the same
 * order. The damage cases edit a recording before the replay, and replayError turns the
 * ReplayMismatch it stops with into text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "sim/core/autoplay.h"
#include "trace/draw_log.h"
#include "trace/json_report.h"

namespace tw::trace {
namespace {

// unique_ptr calls its deleter only for a pointer that is not null, so fclose is not reached with
// a null one from here.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The rewind does two jobs: it flushes what was written and goes back to the start. C requires
// such a repositioning between writing to a stream and reading from it.
std::string contents(std::FILE* f) {
  std::rewind(f);
  std::string out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  return out;
}

File fileWith(const std::string& text) {
  File f(std::tmpfile());
  std::fputs(text.c_str(), f.get());
  // Without this the reader would start at the end of the text and find no draws.
  std::rewind(f.get());
  return f;
}

// Text after the last newline is dropped: "a\nb" gives only "a". For text that ends in a newline,
// joined() restores it exactly.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(text.substr(start, end - start));
  return out;
}

std::string joined(const std::vector<std::string>& ls) {
  std::string out;
  for (const auto& l : ls) out += l + "\n";
  return out;
}

struct Recorded {
  std::string draws;
  std::string json;
};

Recorded record(std::uint64_t seed, const AutoplayChoices& choices) {
  GameRandom generator(seed);
  File drawFile(std::tmpfile()), jsonFile(std::tmpfile());
  RecordingRandom recorder(generator, drawFile.get());
  JsonReport report(jsonFile.get());
  auto c = std::make_unique<Campaign>();
  autoplayCampaign(*c, recorder, choices, &report);
  return {contents(drawFile.get()), contents(jsonFile.get())};
}

std::string replayJson(const std::string& draws, const AutoplayChoices& choices) {
  File in = fileWith(draws);
  // The name is used for messages only, since the temporary file has none; the damage test looks
  // for it. The file must outlive the replay that reads it.
  ReplayRandom replay(in.get(), "draws.txt");
  File jsonFile(std::tmpfile());
  JsonReport report(jsonFile.get());
  auto c = std::make_unique<Campaign>();
  autoplayCampaign(*c, replay, choices, &report);
  return contents(jsonFile.get());
}

// The message of the mismatch a replay of `draws` stops with ("" if none).
std::string replayError(const std::string& draws, const AutoplayChoices& choices) {
  try {
    replayJson(draws, choices);
  } catch (const ReplayMismatch& e) {
    return e.what();
  }
  return "";
}

// Party, focus and manager, in that order. The damage test records and replays with entry 1.
const AutoplayChoices kChoices[] = {{1, 20, 16}, {2, 5, 1}, {3, 13, 9}, {0, 0, 0}};

TEST(Replay, ReproducesTheCampaignExactly) {
  for (std::uint64_t seed : {1u, 11u, 92u, 4040u}) {
    for (const AutoplayChoices& choices : kChoices) {
      const Recorded rec = record(seed, choices);
      ASSERT_FALSE(rec.draws.empty());
      EXPECT_EQ(lines(rec.json).size(), 12u);  // set-up, ten weeks, final count
      EXPECT_EQ(replayJson(rec.draws, choices), rec.json) << "seed " << seed;
    }
  }
}

TEST(Replay, DrawLinesHaveTheirForm) {
  const Recorded rec = record(3, kChoices[0]);
  const auto ls = lines(rec.draws);
  // The first world modifiers of week 1: disaster, media trend, monitor, commission.
  ASSERT_GE(ls.size(), 4u);
  // The space at the end belongs to the check: without it "P 60" would pass for "P 6".
  EXPECT_EQ(ls[0].substr(0, 4), "P 6 ");
  EXPECT_EQ(ls[1].substr(0, 5), "P 10 ");
  EXPECT_EQ(ls[2].substr(0, 4), "P 9 ");
  EXPECT_EQ(ls[3].substr(0, 4), "P 9 ");
  for (const auto& l : ls) ASSERT_TRUE(l[0] == 'U' || l[0] == 'P') << l;
}

// Where a damaged draw file must stop: each case damages line `line` (1-based).
struct Damage {
  const char* what;
  // Edits the lines in place, sets `line` to the place where the replay must stop, and returns the
  // whole damaged text. The lambdas capture nothing, so they convert to this plain function
  // pointer.
  std::string (*apply)(std::vector<std::string>& ls, std::size_t& line);
  const char* expected;  // part of the message
};

// Counts from 1 as the messages do; 0 means there is no such line. The callers index ls[line - 1],
// so they need a recording with at least one U line.
std::size_t firstUniformLine(const std::vector<std::string>& ls) {
  for (std::size_t i = 0; i < ls.size(); ++i)
    if (ls[i][0] == 'U') return i + 1;
  return 0;
}

const Damage kDamages[] = {
    {"a range changed",
     [](std::vector<std::string>& ls, std::size_t& line) {
       line = firstUniformLine(ls);
       // The value 1.5 lies inside the new range 0 to 2, so the range alone is at fault.
       ls[line - 1] = "U 0 2 1.5";
       return joined(ls);
     },
     "another range"},
    {"a line missing",
     [](std::vector<std::string>& ls, std::size_t& line) {
       // A line whose successor asks for something else, so the gap shows at once.
       for (line = 40; line < ls.size() && ls[line - 1].substr(0, 4) == ls[line].substr(0, 4);)
         ++line;
       ls.erase(ls.begin() + static_cast<std::ptrdiff_t>(line - 1));
       return joined(ls);
     },
     "asked for"},
    {"a bad number",
     [](std::vector<std::string>& ls, std::size_t& line) {
       line = firstUniformLine(ls);
       // Replaces what follows the last space: "U 0 2 1.5" would become "U 0 2 12x". The number
       // starts well, so only a reader that checks the whole field notices.
       ls[line - 1] = ls[line - 1].substr(0, ls[line - 1].rfind(' ')) + " 12x";
       return joined(ls);
     },
     "malformed line"},
    {"a value outside its range",
     [](std::vector<std::string>& ls, std::size_t& line) {
       line = 2;
       // The second draw is from a list of 10, as the form test shows, so the count still agrees.
       // Valid indexes run from 0 to 9, and 10 is the first outside.
       ls[1] = "P 10 10";
       return joined(ls);
     },
     "index outside the list"},
    {"a line that never ends",
     [](std::vector<std::string>& ls, std::size_t& line) {
       line = 3;
       ls[2] = std::string(1 << 20, '0');
       return joined(ls);
     },
     "a line longer than 200 characters"},
    {"the file ending early",
     [](std::vector<std::string>& ls, std::size_t& line) {
       line = 101;
       ls.resize(100);
       return joined(ls);
     },
     "the file ends"},
};

TEST(Replay, StopsAtTheLineThatDoesNotMatch) {
  const Recorded rec = record(11, kChoices[1]);
  for (const Damage& damage : kDamages) {
    auto ls = lines(rec.draws);
    std::size_t line = 0;
    const std::string damaged = damage.apply(ls, line);
    const std::string message = replayError(damaged, kChoices[1]);
    EXPECT_NE(message.find("draws.txt:" + std::to_string(line) + ":"), std::string::npos)
        << damage.what << ": " << message;
    EXPECT_NE(message.find(damage.expected), std::string::npos) << damage.what << ": " << message;
  }
}

TEST(ExactNumber, ReadsBackToTheSameDouble) {
  // 1.0 / 3 has no finite decimal form, so enough digits must be written to get the same double
  // back. Because -0.0 == 0.0, the comparison does not check the sign of zero.
  for (double v : {0.0, -0.0, 0.1, 1.0 / 3, 1e-300, 30000000001.0, -170.0, 0.93, 123456.789e10})
    EXPECT_EQ(std::strtod(exactNumber(v).c_str(), nullptr), v) << exactNumber(v);
  // Reading back alone would also accept a long row of digits; this asks for the short form.
  EXPECT_EQ(exactNumber(0.5), "0.5");
}

}  // namespace
}  // namespace tw::trace
