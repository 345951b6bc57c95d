#pragma once
// The schema, one migration after another; a migration once shipped never
// changes: a change of schema is a new one at the end.
#include <array>

namespace tw::scores {

inline constexpr std::array<const char*, 1> kMigrations = {
    // 1: campaigns, their kept steps and the leaderboards.
    R"sql(
CREATE TABLE campaigns (
  id          text PRIMARY KEY,
  token_hash  text NOT NULL,
  secret      text NOT NULL,
  name        text NOT NULL,
  board       text NOT NULL,
  requests    bigint NOT NULL DEFAULT 0,
  finished    boolean NOT NULL DEFAULT false,
  created_at  timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE steps (
  campaign_id text NOT NULL REFERENCES campaigns (id) ON DELETE CASCADE,
  step        integer NOT NULL CHECK (step BETWEEN 0 AND 20),
  kind        text NOT NULL,
  week        integer NOT NULL,
  input       jsonb NOT NULL,
  draws       text NOT NULL,
  created_at  timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (campaign_id, step)
);
CREATE TABLE scores (
  campaign_id text PRIMARY KEY REFERENCES campaigns (id) ON DELETE CASCADE,
  board       text NOT NULL,
  name        text NOT NULL,
  score       bigint NOT NULL,
  achieved_at timestamptz NOT NULL DEFAULT clock_timestamp()
);
CREATE INDEX scores_by_rank ON scores (board, score DESC, achieved_at, campaign_id);
)sql",
};

}  // namespace tw::scores
