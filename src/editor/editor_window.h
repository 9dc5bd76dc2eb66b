#pragma once
// The editor's window: the arena at the game's scale on the left, where the mouse sets walls and
// floor, and a panel on the right to open, start, name, save and test a level, undo and redo,
// mirror, choose the picture, and read the level's checks.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "editor/grid_editor.h"
#include "editor/level_folder.h"
#include "editor/level_picture.h"
#include "levels/level_checks.h"
#include "platform/error_box.h"
#include "platform/event_loop.h"
#include "platform/form.h"
#include "platform/program_start.h"
#include "platform/window.h"

namespace editor {

// Asks the user and waits for the answer: the index of the answer chosen; the last answer
// (which cancels) when the question is closed unanswered.
using Ask = std::function<std::size_t(const std::string& question,
                                      const std::vector<std::string>& answers)>;

// The game, started from the level folder to test a level.
constexpr const char* GameProgram = "skarna";

struct EditorServices {
  plat::WindowSystem& windows;
  plat::EventLoop& loop;
  plat::ErrorBox& errors;
  plat::ProgramStarter& starter;
  Ask ask;
  common::WriteCall writeCall = {};  // how saved bytes reach the disk (tests make it fail)
  // Whether a folder may be written; by default what the system says (a test stands in for an
  // install that its user cannot write).
  std::function<bool(const std::string& folder)> writable = {};
};

class EditorWindow {
 public:
  static constexpr int Width = 960;
  static constexpr int Height = 600;

  // Creates the window hidden, on a new level. `folder` holds the game's levels; where it cannot
  // be written, levels are saved in `own`, the player's folder, under names no level of `folder`
  // has.
  EditorWindow(EditorServices services, LevelFolder folder, LevelFolder own = LevelFolder(""));

  plat::Window& window() { return *window_; }
  const levels::LevelGrid& grid() const { return editor_.grid(); }
  const levels::LevelReport& report() const { return report_; }
  const LevelPicture& picture() const { return picture_; }
  // The name the level was opened or last saved under; empty for a new level never saved.
  const std::string& levelName() const { return levelName_; }
  // Changed since it was opened, started or saved.
  bool modified() const;

  // The user's commands, as the panel's buttons and the keys give them.
  void newLevel();
  void openLevel(const std::string& name);
  // Saves under the level's name, or under the name box's for a new level; true when saved.
  bool save();
  bool saveAs(const std::string& name);
  void undo();
  void redo();
  void test();
  // Asks about unsaved changes, then closes the window.
  void closeRequested();

  // The controls, in tab order; the window system and the tests change them as a user would.
  plat::PictureView arenaView{{8, 8, 713, 552}, {}, 0, {}};
  plat::Label levelLabel{{732, 8, 220, 16}, "", true, 13, false};
  plat::ComboBox levelBox{{732, 28, 150, 21}, "", {}, {}};
  plat::Button openButton{{886, 27, 66, 23}, "Open", true, {}};
  plat::Button newButton{{732, 56, 220, 23}, "New level", true, {}};
  plat::Label nameLabel{{732, 92, 220, 16}, "Name", false, 13, false};
  plat::Edit nameBox{{732, 110, 220, 21}, ""};
  plat::Button saveButton{{732, 138, 107, 23}, "Save", true, {}};
  plat::Button saveAsButton{{845, 138, 107, 23}, "Save As", true, {}};
  plat::Button undoButton{{732, 174, 107, 23}, "Undo", false, {}};
  plat::Button redoButton{{845, 174, 107, 23}, "Redo", false, {}};
  plat::CheckBox mirrorBox{{732, 206, 220, 21}, "Mirror half a turn", false, true, {}};
  plat::Label pictureLabel{{732, 240, 220, 16}, "Picture", true, 13, false};
  plat::CheckBox paintBox{{732, 260, 220, 21}, "Paint it from the grid", true, true, {}};
  plat::ComboBox paletteBox{{732, 288, 220, 21}, "", {}, {}};
  plat::Button testButton{{732, 324, 220, 23}, "Test in the game", true, {}};
  plat::Label checksLabel{{732, 362, 220, 16}, "Checks", true, 13, false};
  plat::Label checksText{{732, 382, 220, 180}, "", false, 13, true};  // a line per check
  plat::Label statusLabel{{8, 570, 944, 16}, "", false, 13, false};
  plat::Form form;

 private:
  void pointer(const plat::PointerEvent& event);
  void keyDown(const plat::KeyEvent& key);
  void gridChanged(const levels::LevelGrid& before);
  void paintChanged();
  void paletteChanged();
  // Everything the window shows of the level: picture, checks, names, buttons.
  void showLevel();
  void listLevels();
  // The folder that holds the level of this name, the game's first; null when none does.
  const LevelFolder* holderOf(const std::string& name) const;
  // Where the next level is saved: the game's folder, or the player's when that cannot be
  // written.
  const LevelFolder& saveFolder() const;
  // Unsaved changes: saved or dropped as the user says; false when the user cancels.
  bool settleChanges(const std::string& before);
  // Writes the level under `name` (a valid name); false when the user cancelled or it failed.
  bool writeLevel(const std::string& name, bool replacing, const LevelFolder& into);
  void markSaved();
  bool typingText() const;
  std::size_t ask(const std::string& question, const std::vector<std::string>& answers);

  EditorServices services_;
  LevelFolder folder_;
  LevelFolder own_;
  const LevelFolder* levelFolder_ = nullptr;  // where the level opened or saved lives
  std::unique_ptr<plat::Window> window_;
  GridEditor editor_;
  LevelPicture picture_;
  levels::LevelReport report_;
  std::string levelName_;
  // What was last opened or saved, to tell whether anything changed since.
  levels::LevelGrid savedGrid_;
  bool savedPainted_ = true;
  std::size_t savedPalette_ = 0;
  bool asking_ = false;
};

}  // namespace editor
