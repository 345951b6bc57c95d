/*
 * Turns the simulator's command line into an Options value and holds the usage and help texts. The
 * parser starts from the defaults in Options and walks the arguments once from left to right, so
 * an option given twice keeps its last value. Switches set a flag, while the other options take a
 * value that is checked before the loop moves on. The first bad argument ends the parse with an
 * empty result and a message in the caller's string. Each option is judged on its own here, with
 * no comparison between options.
 */
#include "options.h"

#include <algorithm>
#include <vector>

#include "cli/arguments.h"

namespace tw::simtool {

// The ranges shown here are typed by hand and repeat the bounds passed to readWhole in
// parseOptions, so a changed limit has to be changed in both places, and in kHelp as well.
const char* const kUsage =
    "usage: tenweeks-sim [--campaigns N] [--seed S] [--party 1-3] [--focus 1-20] "
    "[--manager 1-16] [--player manager|random|lookahead] [--plans K] [--forks R] [--jobs N] "
    "[--trace] [--explain] [--draws FILE] [--replay FILE] [--json FILE] [--help]";

// One string built from adjacent literals, so each line needs its own \n. The defaults quoted in
// it (1 campaign, seed 1, 48 plans, 16 forks, 1 job) are copies of the initial values in Options
// and do not follow them. The 50 presses are also plain text, whereas Summary::print takes its
// figure from kMaxManagerPresses.
const char* const kHelp =
    "Plays whole campaigns without a screen and prints how they ended.\n"
    "\n"
    "  --campaigns N   campaigns to play (default 1)\n"
    "  --seed S        seed of the random source (default 1)\n"
    "  --party P       the player's party 1..3 (default: drawn per campaign)\n"
    "  --focus F       the player's policy focus 1..20 (default: drawn)\n"
    "  --manager M     the player's campaign manager 1..16 (default: drawn)\n"
    "  --player NAME   how the player's party plans each week: 'manager' presses the\n"
    "                  manager's-choice button (the default); 'random' takes a uniform\n"
    "                  legal code per slot, drawn again on a repeated code; 'lookahead'\n"
    "                  tries K candidate plans (manager's-choice presses, random legal\n"
    "                  plans, changes to the best so far), plays each out to the election\n"
    "                  in R futures with manager's choice for the later weeks, and keeps\n"
    "                  the best mean final share; its candidates and futures draw from a\n"
    "                  source of its own, seeded from the campaign's seed\n"
    "  --plans K       the look ahead's candidate plans a week (default 48)\n"
    "  --forks R       the futures each candidate is played out in (default 16)\n"
    "  --jobs N        play the campaigns on N threads (default 1); the results are the\n"
    "                  same for any N. Runs with --trace, --explain, --draws, --replay or\n"
    "                  --json play in order on one thread\n"
    "  --trace         print every week: slots, funds, reputation, qualities, voters\n"
    "  --explain       tell the first campaign's story: each week's five biggest moves of\n"
    "                  voters with their causes, before the summary\n"
    "  --draws FILE    write every random draw, in order: 'U a b value' or 'P n index'\n"
    "  --replay FILE   take the draws from such a file instead of the generator\n"
    "  --json FILE     write the campaign as JSON lines, each followed by its causes\n"
    "                  (\"ledger\" lines: what every slot, the drift and the focus moves changed)\n"
    "\n"
    "Set-up of a campaign: initVar, newgame, agendaVar, cw := 1, the party,\n"
    "managerVar and focusVar, the focus, scAddfocus, the player's manager committed.\n"
    "\n"
    "Each week, on entering the workroom: scSurvey, scStats, scNourut, addAgenda,\n"
    "resetAgenda; then the player presses the manager's-choice button (scAI for\n"
    "each slot in ascending order, a 99 replaced at once by scManagerChoice), and\n"
    "presses it again while the workroom's next control would refuse the plan (two\n"
    "slots with the same code), up to 50 presses, after which the week runs as\n"
    "planned and the summary counts it; then runAgenda. After week 10 the final\n"
    "tally and the verdict.\n"
    "\n"
    "Campaign i of a run (from 0) plays from its own seed, derived from --seed and i;\n"
    "the first keeps --seed itself, so '--campaigns 1 --seed S' is the first campaign\n"
    "of every run of seed S. --draws writes the campaigns' draws one after another,\n"
    "and --replay takes them the same way.\n"
    "\n"
    "The summary goes to standard output; the timing line goes last, to standard\n"
    "error, so the same seed gives the same standard output byte for byte.\n"
    "A replay that does not match the file stops with status 3; a bad argument\n"
    "exits with status 2, and so do a --replay that is not a regular file (or\n"
    "is larger than 1 GiB) and two of --draws, --replay and --json naming the\n"
    "same file. An output that cannot be written in full (a full disk) stops\n"
    "the run with a message and status 1.\n";

// A caller has to test the result before using it, because options read before the bad argument
// are dropped with the local copy.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
  Options o;
  // Skips the program name. The min keeps the range valid when argc is 0: it then runs from argv
  // to argv and is empty, instead of starting past its end.
  cli::ArgumentReader line(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), error);
  // Stores the message and yields nullopt, which converts to the empty optional, so a failing
  // branch can report and leave in one return statement.
  auto bad = [&](const std::string& why) {
    error = why;
    return std::nullopt;
  };
  while (line.more()) {
    const std::string& arg = line.option();
    if (arg == "--trace") {
      o.trace = true;
    } else if (arg == "--explain") {
      o.explain = true;
    } else if (arg == "--help" || arg == "-h") {
      // Help is a flag like the others and does not end the loop, so a bad argument after --help
      // still makes the whole parse fail.
      o.help = true;
    } else if (arg == "--campaigns" || arg == "--seed" || arg == "--party" || arg == "--focus" ||
               arg == "--manager" || arg == "--draws" || arg == "--replay" || arg == "--json" ||
               arg == "--player" || arg == "--plans" || arg == "--forks" || arg == "--jobs") {
      std::string v;
      // The message is not set here: the reader was given the same error string when it was built.
      if (!line.value(v)) return std::nullopt;
      // Stays true for the file options, which have no check in the chain below; their empty names
      // are caught after it.
      bool ok = true;
      // The lower bounds for party, focus and manager are 1, which keeps a typed 0 apart from the
      // 0 in Options that means the value was not given.
      if (arg == "--campaigns")
        ok = cli::readWhole<long>(v, 1, 100000000, o.campaigns);
      else if (arg == "--seed")
        ok = cli::readWhole<std::uint64_t>(v, 0, UINT64_MAX, o.seed);
      else if (arg == "--party")
        ok = cli::readWhole(v, 1, 3, o.party);
      else if (arg == "--focus")
        ok = cli::readWhole(v, 1, 20, o.focus);
      else if (arg == "--manager")
        ok = cli::readWhole(v, 1, 16, o.manager);
      else if (arg == "--plans")
        ok = cli::readWhole(v, 1, 100000, o.plans);
      else if (arg == "--forks")
        ok = cli::readWhole(v, 1, 100000, o.forks);
      else if (arg == "--jobs")
        ok = cli::readWhole(v, 1, 4096, o.jobs);
      else if (arg == "--player") {
        // The name must match exactly. With "Random", ok becomes false and the choice below falls
        // through to manager, but the function returns before that value can reach the caller.
        ok = v == "manager" || v == "random" || v == "lookahead";
        o.player = v == "random"      ? Player::random
                   : v == "lookahead" ? Player::lookahead
                                      : Player::manager;
      } else if (arg == "--draws")
        o.drawsFile = v;
      else if (arg == "--replay")
        o.replayFile = v;
      else
        o.jsonFile = v;
      // Quotes both the option and the text, for example "bad value for --party: 4".
      if (!ok) return bad("bad value for " + arg + ": " + v);
      // An empty name has to be refused, since an empty string in Options is also what an option
      // that was never given leaves behind.
      if ((arg == "--draws" || arg == "--replay" || arg == "--json") && v.empty())
        return bad(arg + " needs a file name");
    } else {
      // Stray words without dashes end up here too, as no positional arguments are taken.
      return bad("unknown argument: " + arg);
    }
  }
  return o;
}

}  // namespace tw::simtool
