#pragma once
// The controls of a dialog window as plain data, in tab order. The window system draws them
// and feeds user input into them (typing, picking, clicking, scrolling), calling the handlers
// as the user changes them; tests change them through the same functions.
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace plat {

struct Rect {
  int x, y, w, h;
};

struct Label {
  Rect rect;
  std::string text;
  bool bold = false;
  int pixelHeight = 13;
};

// A sorted drop-down list whose text can also be typed.
struct ComboBox {
  Rect rect;
  std::string text;
  std::vector<std::string> items;  // kept sorted by addItem
  std::function<void()> onChange;
  void addItem(const std::string& item);
  // The user typed or picked: the text changes and onChange runs.
  void userSetText(const std::string& newText);
};

struct Edit {
  Rect rect;
  std::string text;
  void userSetText(const std::string& newText) { text = newText; }
};

struct ScrollBar {
  Rect rect;
  int min = 0, max = 100, position = 0;
  bool vertical = true;
  std::function<void()> onChange;
  void userSetPosition(int p);  // clamped to min..max; onChange when it moved
};

struct Button {
  Rect rect;
  std::string caption;
  bool enabled = true;
  std::function<void()> onClick;
  void userClick() {
    if (enabled && onClick) onClick();
  }
};

using Control = std::variant<Label*, ComboBox*, Edit*, ScrollBar*, Button*>;

struct Form {
  std::vector<Control> controls;  // tab order (labels are skipped by Tab)
  int focused = 0;                // index into controls
};

}  // namespace plat
