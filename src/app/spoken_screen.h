#pragma once
// What a screen reader is told of the game, whose canvas says nothing to
// one: the words of the control the keyboard's ring moves to, and each new
// paragraph of the advisor (a tutorial page, a hint, the count's words),
// whole as it begins. The browser build puts each line into its page's
// ARIA live region.
#include <string>

namespace tw {

class Screen;

class SpokenScreen {
 public:
  // What has come to say since the last call (the focused control's words,
  // then a new advisor paragraph, on lines of their own); empty: nothing new.
  std::string follow(const Screen* screen);

 private:
  const void* focused_ = nullptr;
  std::string focusWords_, advisorWords_;
};

// The words said for an object: its own, or its script name in words.
std::string wordsFor(const class Object& object);

}  // namespace tw
