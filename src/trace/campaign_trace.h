#pragma once
// The record of the campaigns a run plays, in the simulator's formats: every
// draw of the campaign's random source as a line, and the campaign as JSON
// lines after the set-up, after each week and with the final count. Either
// file may be left out.
#include <cstdio>
#include <memory>
#include <string>

#include "sim/core/autoplay.h"
#include "trace/draw_log.h"
#include "trace/json_report.h"

namespace tw::trace {

class CampaignTrace final : public AutoplayObserver {
 public:
  // Opens the files for writing (an empty name: that record is not kept).
  // When one cannot be opened, returns nothing and sets `error` to a line
  // that names it.
  static std::unique_ptr<CampaignTrace> open(const std::string& drawsPath,
                                             const std::string& jsonPath, std::string& error);
  ~CampaignTrace() override;
  CampaignTrace(const CampaignTrace&) = delete;
  CampaignTrace& operator=(const CampaignTrace&) = delete;

  // The source the campaign is to draw from: `generator` itself, or each
  // of its draws written down. `generator` must outlive the trace.
  Random& source(Random& generator);
  // The JSON lines carry the causes of this ledger from now on; it must
  // outlive the trace.
  void keepLedger(const CampaignLedger& ledger);

  void afterSetUp(const Campaign& c) override;
  void afterWeek(const Campaign& c, int week) override;
  void afterTally(const Campaign& c, int verdict) override;

  // Flushes both files; false, with `error` naming the file, when anything
  // written to either was lost (a full disk).
  bool finish(std::string& error);

 private:
  CampaignTrace() = default;
  // A JSON line and the draws before it reach the disk together, so a game
  // that is killed leaves whole lines behind.
  void flush();

  std::FILE* draws_ = nullptr;
  std::FILE* json_ = nullptr;
  std::string drawsPath_, jsonPath_;
  std::unique_ptr<RecordingRandom> recorder_;
  std::unique_ptr<JsonReport> report_;
};

}  // namespace tw::trace
