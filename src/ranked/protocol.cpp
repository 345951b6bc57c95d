/*
 * Translates between the ranked game's records and the JSON exchanged with the scores service, and
 * checks players' names. The writers build plain objects; the readers return nothing and fill
 * `error` at the first field that does not fit, so a caller never receives a half-read record.
 * stepFromJson reads back what the step writer produces, leaning on the set-up and plan readers,
 * which in turn lean on intField. Name checking decodes UTF-8 one character at a time and judges
 * each character by its code point.
 */
#include "ranked/protocol.h"

#include <locale.h>
#include <wctype.h>

#include <limits>

namespace tw::ranked {

const char* kindName(StepKind kind) {
  switch (kind) {
    case StepKind::setup:
      return "setup";
    case StepKind::workroom:
      return "workroom";
    case StepKind::week:
      return "week";
  }
  return "";
}

Json toJson(const SetupChoices& s) {
  return {{"party", s.party}, {"focus", s.focus}, {"manager", s.manager}};
}

Json toJson(const WeekPlan& plan) {
  // Starting from an array makes an empty plan "[]" rather than null, which planFromJson would
  // refuse.
  Json slots = Json::array();
  for (const PlanSlot& s : plan) slots.push_back({{"code", s.code}, {"target", s.target}});
  return {{"plan", slots}};
}

Json targetsJson(const std::vector<int>& targets) {
  return {{"targets", targets}};
}

Json toJson(const StepRecord& s) {
  Json j = {{"step", stepNumber(s.kind, s.week)},
            {"kind", kindName(s.kind)},
            {"week", s.week},
            {"draws", s.draws}};
  // The choices and the plan are merged in at the step's own level, not nested; stepFromJson hands
  // the same object to setupFromJson and planFromJson.
  if (s.kind == StepKind::setup) j.update(toJson(s.setup));
  if (s.kind == StepKind::week) j.update(toJson(s.plan));
  return j;
}

// `error` is written only on failure and keeps its old text on success, so callers test the
// returned value, not the message.
std::optional<int> intField(const Json& j, const char* name, std::string& error) {
  if (!j.is_object()) {
    error = "a JSON object is expected";
    return std::nullopt;
  }
  const auto it = j.find(name);
  // The test is on the JSON type, not the value: 3 passes, while 3.0 and "3" are refused.
  if (it == j.end() || !it->is_number_integer()) {
    error = std::string("\"") + name + "\" must be a whole number";
    return std::nullopt;
  }
  const auto value = it->get<long long>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    error = std::string("\"") + name + "\" is out of range";
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<SetupChoices> setupFromJson(const Json& j, std::string& error) {
  const auto party = intField(j, "party", error);
  if (!party) return std::nullopt;
  const auto focus = intField(j, "focus", error);
  if (!focus) return std::nullopt;
  const auto manager = intField(j, "manager", error);
  if (!manager) return std::nullopt;
  return SetupChoices{*party, *focus, *manager};
}

std::optional<WeekPlan> planFromJson(const Json& j, std::string& error) {
  if (!j.is_object() || !j.contains("plan") || !j["plan"].is_array()) {
    error = "\"plan\" must be a list of slots";
    return std::nullopt;
  }
  const Json& slots = j["plan"];
  // Checked before the loop, so an oversized list is turned down without reading its slots.
  if (slots.size() > kSlots) {
    error = "the plan has too many slots";
    return std::nullopt;
  }
  WeekPlan plan;
  for (const Json& slot : slots) {
    const auto code = intField(slot, "code", error);
    if (!code) return std::nullopt;
    const auto target = intField(slot, "target", error);
    if (!target) return std::nullopt;
    plan.push_back({*code, *target});
  }
  return plan;
}

std::optional<std::vector<int>> targetsFromJson(const Json& j, std::string& error) {
  if (!j.is_object() || !j.contains("targets") || !j["targets"].is_array() ||
      j["targets"].size() > kSlots) {
    error = "\"targets\" must be a list of whole numbers, one for each slot";
    return std::nullopt;
  }
  std::vector<int> targets;
  for (const Json& t : j["targets"]) {
    // Compared as long long before narrowing to int, so a huge number cannot wrap into the allowed
    // 0..kParties.
    if (!t.is_number_integer() || t.get<long long>() < 0 || t.get<long long>() > kParties) {
      error = "\"targets\" must be a list of whole numbers, one for each slot";
      return std::nullopt;
    }
    targets.push_back(t.get<int>());
  }
  return targets;
}

std::optional<StepRecord> stepFromJson(const Json& j, std::string& error) {
  if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string() || !j.contains("draws") ||
      !j["draws"].is_string()) {
    error = "a step needs \"kind\" and \"draws\"";
    return std::nullopt;
  }
  StepRecord s;
  const std::string kind = j["kind"].get<std::string>();
  // The week is required for each kind, the set-up included, though only the other two have its
  // range checked.
  const auto week = intField(j, "week", error);
  if (!week) return std::nullopt;
  s.week = *week;
  s.draws = j["draws"].get<std::string>();
  if (kind == "setup") {
    s.kind = StepKind::setup;
    const auto setup = setupFromJson(j, error);
    if (!setup) return std::nullopt;
    s.setup = *setup;
  } else if (kind == "workroom" || kind == "week") {
    s.kind = kind == "week" ? StepKind::week : StepKind::workroom;
    if (s.week < 1 || s.week > kWeeks) {
      error = "a step's week must be 1..10";
      return std::nullopt;
    }
    if (s.kind == StepKind::week) {
      const auto plan = planFromJson(j, error);
      if (!plan) return std::nullopt;
      s.plan = *plan;
    }
  } else {
    error = "unknown step kind";
    return std::nullopt;
  }
  return s;
}

namespace {

// Decodes one UTF-8 character at `i`; false when the bytes are not UTF-8.
bool nextCodePoint(const std::string& s, std::size_t& i, char32_t& out) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    cp = b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    return false;
  }
  for (int k = 1; k <= extra; ++k) {
    // The length test comes first, so a sequence cut off at the end of the name is refused without
    // reading past it. For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not UTF-8.
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // kLeast is indexed by the number of continuation bytes. C1 81 decodes to 0x41 with one such
  // byte, below 0x80, and is refused; otherwise "A" would have a second spelling.
  if (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
  // The index moves only on success, past the lead byte and its continuation bytes.
  i += extra + 1;
  out = cp;
  return true;
}

// A letter or a digit of any script, as Unicode classes them (not a space,
// a mark alone, a symbol, or an invisible character such as U+200B or U+FEFF).
bool isLetterOrDigit(char32_t cp) {
  // Setting bit 0x20 folds capitals onto small letters: "A" (0x41) becomes 0x61, while "@" and "["
  // land just outside a..z.
  if (cp < 0x80) return (cp >= '0' && cp <= '9') || ((cp | 0x20) >= 'a' && (cp | 0x20) <= 'z');
  // Created once, on the first character beyond ASCII, and kept for the life of the process; the
  // process's own locale is neither consulted nor changed.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  // Where the system lacks this locale, only ASCII letters and digits make a name legible.
  if (!unicode) return false;
  return iswalnum_l(static_cast<wint_t>(cp), unicode) != 0;
}

}  // namespace

std::string checkPlayerName(const std::string& name) {
  if (name.empty()) return "the name is empty";
  // A UTF-8 character takes at most four bytes, so this turns away no name within the character
  // limit, yet bounds the decoding below.
  if (name.size() > 4 * kMaxNameChars) return "the name is too long";
  std::size_t chars = 0;
  bool legible = false;
  for (std::size_t i = 0; i < name.size();) {
    char32_t cp = 0;
    if (!nextCodePoint(name, i, cp)) return "the name is not UTF-8 text";
    // C0 and C1 controls, DEL, and the line and paragraph separators.
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029)
      return "the name holds a control character";
    if (isLetterOrDigit(cp)) legible = true;
    ++chars;
  }
  // Counts code points, not bytes: a letter followed by a combining accent counts as two.
  if (chars > kMaxNameChars) return "the name is too long";
  if (!legible) return "the name holds no letter or digit";
  return {};
}

std::optional<BoardView> boardFromJson(const Json& j, std::string& error) {
  const auto entries = [&](const char* key, std::vector<BoardEntry>& out) {
    // A missing list is fine and leaves `out` empty; only one that is present but malformed fails
    // the answer.
    if (!j.contains(key)) return true;
    if (!j[key].is_array()) return false;
    for (const Json& e : j[key]) {
      if (!e.is_object() || !e.contains("rank") || !e["rank"].is_number_integer() ||
          !e.contains("name") || !e["name"].is_string() || !e.contains("score") ||
          !e["score"].is_number_integer())
        return false;
      BoardEntry entry{e["rank"].get<long long>(), e["name"].get<std::string>(),
                       e["score"].get<long long>(),
                       e.contains("mine") && e["mine"].is_boolean() && e["mine"].get<bool>()};
      out.push_back(std::move(entry));
    }
    return true;
  };
  BoardView view;
  // The object test matters: an array holds no keys, so both lists would pass as missing and the
  // answer would read as an empty board.
  if (!j.is_object() || !entries("entries", view.top) || !entries("around", view.around)) {
    error = "the leaderboard's answer does not read";
    return std::nullopt;
  }
  // Rank and count are optional: when absent or not whole numbers, the view keeps its defaults and
  // the answer still reads.
  if (j.contains("rank") && j["rank"].is_number_integer()) view.rank = j["rank"].get<long long>();
  if (j.contains("count") && j["count"].is_number_integer())
    view.entries = j["count"].get<long long>();
  return view;
}

}  // namespace tw::ranked
