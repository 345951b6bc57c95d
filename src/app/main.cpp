// tenweeks: the game.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/bench.h"
#include "app/options.h"
#include "app/script.h"

int main(int argc, char** argv) {
  using namespace tw;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedOptions parsed = parseOptions(args);
  if (parsed.help) {
    std::printf("%s\n", usageLine());
    return 0;
  }
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "tenweeks: %s\n%s\n", parsed.error.c_str(), usageLine());
    return 2;
  }
  const AppOptions& o = parsed.options;
  if (o.benchFrames) return runBenchFrames(o);

  ParsedScript script;
  if (o.headless) {
    std::ifstream in(o.scriptPath, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "tenweeks: cannot read the script %s\n", o.scriptPath.c_str());
      return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    script = parseScript(text.str());
    if (!script.ok()) {
      std::fprintf(stderr, "%s:%d: %s\n", o.scriptPath.c_str(), script.errorLine,
                   script.error.c_str());
      return 2;
    }
  }
  App app(o);
  if (!app.ok()) {
    std::fprintf(stderr, "tenweeks: %s\n", app.error().c_str());
    return 1;
  }
  app.start();
  return o.headless ? app.runScript(script.events, o.shotsDir, o.scriptPath) : app.runInteractive();
}
