#pragma once
// The scripts of headless runs: one event per line, "<frame> <event> ...".
//   <frame> tap <x> <y>      press at that frame, release on the next (design units)
//   <frame> press <x> <y>
//   <frame> release <x> <y>
//   <frame> tap @NAME        the same at the centre of the touch area of the
//   <frame> press @NAME      visible control of that script name (a tap's
//   <frame> release @NAME    release comes at the point of its press)
//   <frame> key back         the device's back key
//   <frame> key quit         the window is closed (as its close button does)
//   <frame> key NAME         a key pressed at that frame and let go on the next:
//                            tab, shift-tab, enter, space, up, down, left,
//                            right, escape, f11
//   <frame> wheel up|down    the mouse wheel turned one notch (down pages on)
//   <frame> expect screen NAME      the screen shown (home, selectgame, ..., count)
//   <frame> expect visible @NAME    the control is shown, its touch area whole
//                                   inside the window of the design on display
//                                   (or covering it: a layer over everything)
//   <frame> expect hidden @NAME     no control of that name is shown
//   <frame> expect focused @NAME    the keyboard's focus is on that control
//   <frame> shot <name>      writes <name>.png of the whole window
//   <frame> describe FILE    writes the JSON of what is on screen (see
//                            app/screen_description.h); FILE is absolute or
//                            relative to the shots folder
//   <frame> end
// Blank lines and lines starting with '#' are ignored. Frames count from the
// start of the run (the first screen's first frame is 0); without an "end"
// the run stops after the frame of the last event.
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace tw {

// The keys of keyboard play.
enum class Key { Tab, ShiftTab, Enter, Space, Up, Down, Left, Right, Escape, F11 };
// The key a script calls `name` ("tab", "shift-tab", ...); false for none.
bool keyNamed(std::string_view name, Key& key);

struct ScriptEvent {
  enum class Kind {
    Press,
    Release,
    Back,
    Quit,
    KeyDown,
    KeyUp,
    Wheel,
    Shot,
    Describe,
    End,
    ExpectScreen,
    ExpectVisible,
    ExpectHidden,
    ExpectFocused
  };
  long frame = 0;
  Kind kind = Kind::End;
  Point at;
  std::string name;         // of a shot, of a description's file, of the expected screen,
                            // or of the control (target)
  bool byName = false;      // press/release at the control called `name`
  bool tapRelease = false;  // the release of a tap: at the point of its press
  Key key = Key::Tab;       // of a key event
  int pages = 0;            // of a wheel event: +1 down, -1 up
  int line = 0;             // 1-based line of the script
};

struct ParsedScript {
  std::vector<ScriptEvent> events;  // in frame order; a tap is a press and a release
  int errorLine = 0;                // 1-based line of the first malformed line; 0 = none
  std::string error;
  bool ok() const { return errorLine == 0; }
};

ParsedScript parseScript(std::string_view text);

// A shot name that stays inside the shots folder: letters, digits, '_', '-'
// and '.', not starting with '.'.
bool isSafeShotName(std::string_view name);

}  // namespace tw
