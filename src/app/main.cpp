// tenweeks: the game.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/bench.h"
#include "app/options.h"
#include "app/script.h"
#include "trace/campaign_trace.h"
#include "trace/input_file.h"

namespace {

// The first output that names the script's file ("--json", "--shots FILE"),
// or nothing.
std::string outputOverScript(const tw::AppOptions& o, const std::vector<tw::ScriptEvent>& events) {
  using tw::trace::sameFile;
  if (o.scriptPath.empty()) return {};
  if (sameFile(o.drawsFile, o.scriptPath)) return "--draws";
  if (sameFile(o.jsonFile, o.scriptPath)) return "--json";
  for (const tw::ScriptEvent& ev : events) {
    if (ev.kind != tw::ScriptEvent::Kind::Shot) continue;
    const std::string shot = (std::filesystem::path(o.shotsDir) / (ev.name + ".png")).string();
    if (sameFile(shot, o.scriptPath)) return "--shots " + shot;
  }
  return {};
}

}  // namespace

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
    std::string text, error;
    // A folder, a pipe or a device is no script, and none is that long.
    if (!trace::readInputFile(o.scriptPath, trace::kMaxScriptBytes, text, error)) {
      std::fprintf(stderr, "tenweeks: the script: %s\n", error.c_str());
      return 2;
    }
    script = parseScript(text);
    if (!script.ok()) {
      std::fprintf(stderr, "%s:%d: %s\n", o.scriptPath.c_str(), script.errorLine,
                   script.error.c_str());
      return 2;
    }
  }
  // An output over the script would empty it: refused before anything is
  // opened for writing.
  if (const std::string clash = outputOverScript(o, script.events); !clash.empty()) {
    std::fprintf(stderr, "tenweeks: %s names the script %s\n%s\n", clash.c_str(),
                 o.scriptPath.c_str(), usageLine());
    return 2;
  }
  // The record files are opened before the window, so a bad name costs no window.
  std::unique_ptr<trace::CampaignTrace> campaignTrace;
  if (trace::sameFile(o.drawsFile, o.jsonFile)) {
    std::fprintf(stderr, "tenweeks: --draws and --json name the same file %s\n%s\n",
                 o.drawsFile.c_str(), usageLine());
    return 2;
  }
  if (!o.drawsFile.empty() || !o.jsonFile.empty()) {
    std::string error;
    campaignTrace = trace::CampaignTrace::open(o.drawsFile, o.jsonFile, error);
    if (!campaignTrace) {
      std::fprintf(stderr, "tenweeks: %s\n", error.c_str());
      return 2;
    }
  }
  trace::CampaignTrace* record = campaignTrace.get();
  App app(o, std::move(campaignTrace));
  if (!app.ok()) {
    std::fprintf(stderr, "tenweeks: %s\n", app.error().c_str());
    return 1;
  }
  app.start();
  const int status = o.headless ? app.runScript(script.events, o.shotsDir, o.scriptPath)
                                : app.runInteractive(script.events, o.shotsDir, o.scriptPath);
  // A record that lost lines must not pass for a whole one.
  std::string error;
  if (record && !record->finish(error)) {
    std::fprintf(stderr, "tenweeks: %s\n", error.c_str());
    return status == 0 ? 1 : status;
  }
  return status;
}
