/*
 * Finds what is new to say by comparing the focused control and the object named "advisor" with
 * what the last call of follow saw.
 */
#include "app/spoken_screen.h"

#include <algorithm>

#include "platform/screen.h"

namespace tw {

std::string wordsFor(const Object& object) {
  std::string words = object.spokenText();
  if (words.empty()) {
    words = object.name;
    std::replace(words.begin(), words.end(), '-', ' ');
  }
  // follow puts a newline between its two parts, so none may remain within the control's words.
  std::replace(words.begin(), words.end(), '\n', ' ');
  return words;
}

std::string SpokenScreen::follow(const Screen* screen) {
  std::string said;
  const Object* focused = screen && screen->focusShown() ? screen->focused() : nullptr;
  const std::string focusWords = focused ? wordsFor(*focused) : std::string();
  if (focused && (focused != focused_ || focusWords != focusWords_)) said = focusWords;
  focused_ = focused;
  focusWords_ = focusWords;
  const Object* advisor = screen ? screen->findVisible("advisor") : nullptr;
  const std::string advisorWords = advisor ? advisor->spokenText() : std::string();
  if (!advisorWords.empty() && advisorWords != advisorWords_)
    said += (said.empty() ? "" : "\n") + advisorWords;
  // Kept even when empty, so a paragraph that went away is said again when it returns.
  advisorWords_ = advisorWords;
  return said;
}

}  // namespace tw
