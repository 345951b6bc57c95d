// tenweeks: the game.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/bench.h"
#include "app/options.h"
#include "app/script.h"
#include "trace/campaign_trace.h"

int main(int argc, char** argv) {
  using namespace tw;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedOptions parsed = parseOptions(args);
  if (parsed.help) {
    std::printf("%s\n\n%s", usageLine(), helpText());
    return 0;
  }
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "tenweeks: %s\n%s\n", parsed.error.c_str(), usageLine());
    return 2;
  }
  const AppOptions& o = parsed.options;
  if (o.benchFrames) return runBenchFrames(o);

  ParsedScript script;
  if (!o.scriptPath.empty()) {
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
  // The record files are opened before the window, so a bad name costs no window.
  std::unique_ptr<trace::CampaignTrace> campaignTrace;
  if (!o.drawsFile.empty() || !o.jsonFile.empty()) {
    std::string error;
    campaignTrace = trace::CampaignTrace::open(o.drawsFile, o.jsonFile, error);
    if (!campaignTrace) {
      std::fprintf(stderr, "tenweeks: %s\n", error.c_str());
      return 2;
    }
  }
  App app(o, std::move(campaignTrace));
  if (!app.ok()) {
    std::fprintf(stderr, "tenweeks: %s\n", app.error().c_str());
    return 1;
  }
  app.start();
  return o.headless ? app.runScript(script.events, o.shotsDir, o.scriptPath)
                    : app.runInteractive(script.events, o.shotsDir, o.scriptPath);
}
