#!/usr/bin/env bash
# Builds the game and walks every screen before the campaign headless,
# writing a shot of each into ./shots/ (PNG files to look at). Extra
# arguments go to the game, e.g. --size 1920x1080.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/shots
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j 4 --target tenweeks screens_ui_tests
rm -rf shots "$build/shots-data"
mkdir -p shots
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The committed walk: splash, title and its panels, game, party, focus and
# manager selection, the week opening, the workroom. It taps the controls by
# their script names and checks the screen at each step, so a walk that goes
# astray stops here with the line that failed.
# Each script starts as on a first start, in a storage folder of its own.
for script in tests/ui/scripts/*.txt; do
  "$build/tenweeks" --headless --script "$script" --shots shots \
    --data "$build/shots-data/$(basename "$script" .txt)" --seed 1 "$@"
done
# The states that need a saved campaign or scores first: the continue label
# in both languages, the week opening of a continued week, the data error
# message, the workroom in Indonesian with its panel and a warning, the
# leaderboard with scores, the report of week 10, voting and the count, the
# news paged back and the data overlay of week 3 in both languages, and the
# debrief after the count in both languages and for a continued campaign.
TENWEEKS_SHOTS_DIR="$(pwd)/shots" "$build/tests/ui/screens_ui_tests" \
  --gtest_filter='Walk.SavedCampaignScreens:Walk.WorkroomStates:Walk.LeaderboardWithScores:Walk.WeekReportVotingAndCount:ReportPanels.Shots*:Debrief.Shots:Debrief.ACampaignContinuedFromASaveSaysSoInOneLine' > /dev/null
echo "Shots written to $(pwd)/shots:"
ls shots
