/*
 * Ties two optional output files to the run of a campaign. open() creates the files and the JSON
 * writer, source() can put a recorder between the campaign and its generator, and the observer
 * callbacks write their JSON line before flushing both files. A null file pointer marks a record
 * that is not kept. finish() belongs before destruction, since the destructor closes the files
 * without reporting errors.
 */
#include "trace/campaign_trace.h"

#include <cerrno>
#include <cstring>

namespace tw::trace {

std::unique_ptr<CampaignTrace> CampaignTrace::open(const std::string& drawsPath,
                                                   const std::string& jsonPath,
                                                   std::string& error) {
  // make_unique cannot reach the private constructor. On an early return the destructor closes a
  // file that was already opened.
  std::unique_ptr<CampaignTrace> trace(new CampaignTrace);
  for (auto [path, file] : {std::pair{&drawsPath, &trace->draws_}, {&jsonPath, &trace->json_}}) {
    if (path->empty()) continue;
    *file = std::fopen(path->c_str(), "w");
    if (!*file) {
      error = "cannot open " + *path + " for writing";
      return nullptr;
    }
  }
  if (trace->json_) trace->report_ = std::make_unique<JsonReport>(trace->json_);
  trace->drawsPath_ = drawsPath;
  trace->jsonPath_ = jsonPath;
  return trace;
}

bool CampaignTrace::finish(std::string& error) {
  for (auto [file, path] : {std::pair{draws_, &drawsPath_}, {json_, &jsonPath_}}) {
    if (!file) continue;
    errno = 0;
    // ferror also catches a write that failed before this flush; errno was cleared, so no stale
    // reason is added then.
    if (std::fflush(file) == 0 && !std::ferror(file)) continue;
    const int why = errno;
    error = "cannot write " + *path + (why ? std::string(": ") + std::strerror(why) : "");
    return false;
  }
  return true;
}

CampaignTrace::~CampaignTrace() {
  if (draws_) std::fclose(draws_);
  if (json_) std::fclose(json_);
}

Random& CampaignTrace::source(Random& generator) {
  if (!draws_) return generator;
  // A second call destroys the previous recorder, so a reference returned earlier must no longer
  // be used.
  recorder_ = std::make_unique<RecordingRandom>(generator, draws_);
  return *recorder_;
}

void CampaignTrace::keepLedger(const CampaignLedger& ledger) {
  if (json_) report_ = std::make_unique<JsonReport>(json_, &ledger);
}

void CampaignTrace::flush() {
  if (draws_) std::fflush(draws_);
  if (json_) std::fflush(json_);
}

void CampaignTrace::afterSetUp(const Campaign& c) {
  if (report_) report_->afterSetUp(c);
  flush();
}

void CampaignTrace::afterWeek(const Campaign& c, int week) {
  if (report_) report_->afterWeek(c, week);
  flush();
}

void CampaignTrace::afterTally(const Campaign& c, int verdict) {
  if (report_) report_->afterTally(c, verdict);
  flush();
}

}  // namespace tw::trace
