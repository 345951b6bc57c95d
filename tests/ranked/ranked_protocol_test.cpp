// The ranked steps' JSON: what reads, what is refused, and player names.
#include <gtest/gtest.h>

#include "ranked/protocol.h"

namespace tw::ranked {
namespace {

TEST(RankedProtocol, StepsReadBackAsTheyWereWritten) {
  // The fields are kind, week, set-up choices, plan and draws. Each kind fills different ones, and
  // the week step has an empty draw text, which must come back empty too.
  const StepRecord steps[] = {
      {StepKind::setup, 0, {2, 4, 12}, {}, "P 6 1\n"},
      {StepKind::workroom, 3, {}, {}, "U 0 1 0.25\n"},
      {StepKind::week, 10, {}, {{0, 0}, {65, 3}}, ""},
  };
  for (const StepRecord& s : steps) {
    std::string error;
    // Goes through text and back, so a value that holds only inside the Json object would be
    // caught.
    const auto back = stepFromJson(Json::parse(toJson(s).dump()), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->kind, s.kind);
    EXPECT_EQ(back->week, s.week);
    EXPECT_EQ(back->draws, s.draws);
    EXPECT_EQ(back->setup.manager, s.setup.manager);
    // Has to stop the test on a difference: the loop below indexes back->plan by the length of
    // s.plan and would read past the end of a shorter one.
    ASSERT_EQ(back->plan.size(), s.plan.size());
    for (std::size_t i = 0; i < s.plan.size(); ++i) {
      EXPECT_EQ(back->plan[i].code, s.plan[i].code);
      EXPECT_EQ(back->plan[i].target, s.plan[i].target);
    }
  }
}

// Every body here is valid JSON, so a refusal comes from the reader's own checks of shape, type
// and range and not from the parser.
TEST(RankedProtocol, MalformedBodiesAreRefusedWithAReason) {
  struct Case {
    const char* what;
    const char* body;
  };
  // 4294967299 is 2^32 + 3. Cut down to 32 bits it would become 3, a code that is accepted, so the
  // range has to be checked before the number is narrowed.
  const Case plans[] = {
      {"no plan", R"({})"},
      {"a plan that is no list", R"({"plan": 3})"},
      {"a slot without a target", R"({"plan": [{"code": 3}]})"},
      {"a code as text", R"({"plan": [{"code": "3", "target": 0}]})"},
      {"a fractional code", R"({"plan": [{"code": 3.5, "target": 0}]})"},
      {"a code past int", R"({"plan": [{"code": 4294967299, "target": 0}]})"},
      {"a slot that is no object", R"({"plan": [3]})"},
  };
  for (const Case& c : plans) {
    std::string error;
    EXPECT_FALSE(planFromJson(Json::parse(c.body), error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  const Case setups[] = {
      {"no manager", R"({"party": 1, "focus": 2})"},
      {"a party as text", R"({"party": "1", "focus": 2, "manager": 3})"},
      {"no object", R"([1, 2, 3])"},
  };
  for (const Case& c : setups) {
    std::string error;
    EXPECT_FALSE(setupFromJson(Json::parse(c.body), error)) << c.what;
  }
  // In [0, 4] the first target is good and the second is not: one bad entry refuses the whole
  // list.
  const Case targets[] = {
      {"a target past the parties", R"({"targets": [0, 4]})"},
      {"a negative target", R"({"targets": [-1]})"},
      {"targets as text", R"({"targets": "0,1"})"},
  };
  for (const Case& c : targets) {
    std::string error;
    EXPECT_FALSE(targetsFromJson(Json::parse(c.body), error)) << c.what;
  }
}

TEST(RankedProtocol, PlayerNamesAreShortPrintableHoldALetterOrDigitAndAreKeptAsGiven) {
  struct Case {
    std::string name;
    bool kept;
  };
  // Length is tried on both sides of the limit, 24 and 25. Invisible characters do not make a name
  // by themselves but may stand beside letters, as around "Ayu". The name with a zero byte is
  // built with its length, 8, because a plain literal would end at that byte and be tested as
  // "nul".
  const Case cases[] = {
      {"Sari", true},
      {"  Budi  ", true},  // kept as given, spaces and all
      {"Dewi Lestari-Putri 2", true},
      {"Ñoño çà", true},  // two-byte UTF-8
      {"候选人", true},   // three-byte UTF-8
      {std::string(24, 'x'), true},
      {std::string(25, 'x'), false},
      {"", false},
      {"   ", false},
      {"\u200b\u200b", false},  // zero-width spaces alone
      {"\ufeff", false},        // a byte-order mark alone
      {"\u200bAyu\ufeff", true},
      {"...!?", false},  // punctuation alone
      {"\u0663", true},  // an Arabic-Indic digit
      {"tab\there", false},
      {"line\nbreak", false},
      {std::string("nul\0byte", 8), false},
      {"del\x7f", false},
      {"\xc2\x85next-line", false},  // C1 control
      {"\xc3", false},               // cut short
      {"\xc0\xaf", false},           // overlong
      {"\xed\xa0\x80", false},       // a surrogate
      {"\xff", false},
  };
  // checkPlayerName answers with the reason for a refusal, so an empty answer means the name is
  // kept.
  for (const Case& c : cases)
    EXPECT_EQ(checkPlayerName(c.name).empty(), c.kept) << '"' << c.name << '"';
}

TEST(RankedProtocol, BoardAnswersRead) {
  std::string error;
  const auto view = boardFromJson(Json::parse(R"({"entries": [{"rank": 1, "name": "A", "score": 9},
      {"rank": 1, "name": "B", "score": 9}], "around": [{"rank": 1, "name": "B", "score": 9,
      "mine": true}], "rank": 1, "count": 2})"),
                                  error);
  ASSERT_TRUE(view) << error;
  // The names cross over here: the JSON's "entries" are read into `top`, while its "count" fills
  // `entries`.
  EXPECT_EQ(view->top.size(), 2u);
  EXPECT_TRUE(view->around[0].mine);
  EXPECT_EQ(view->rank, 1);
  EXPECT_EQ(view->entries, 2);
  // One entry with its rank as text, and without name or score, refuses the whole answer.
  EXPECT_FALSE(boardFromJson(Json::parse(R"({"entries": [{"rank": "1"}]})"), error));
}

}  // namespace
}  // namespace tw::ranked
