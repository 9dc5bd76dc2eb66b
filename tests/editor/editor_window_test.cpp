// The editor's window on the fake window system: editing with the mouse, saving, the questions
// it asks, failed saves, and the test of a level in the game.
#include "editor/editor_window.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/bmp_encoder.h"
#include "editor/level_picture.h"
#include "level_art/level_painter.h"
#include "level_art/level_palettes.h"
#include "levels/grid_file.h"
#include "levels/grid_text.h"
#include "levels/level_discovery.h"
#include "tests/support/disk_failures.h"
#include "tests/support/fake_window_system.h"
#include "tests/support/temp_folder.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using levels::GridCell;
using levels::LevelGrid;
using plat::PointerAction;
using plat::PointerButton;

// The game's own levels, as shipped; the fixture copies arena and maze from here, and tests
// compare the copies with these originals to show that a save left a file untouched.
const fs::path DefaultLevels = fs::path(ASSETS_DIR) / "single";

// Reads the whole file in binary mode, so the bytes compare exactly with other files or with
// encoded pictures.
std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the file with the same reader and plainWalls step the game's level code offers, so a test
// checks what the game would load, not what the editor holds.
LevelGrid gameReads(const fs::path& path) {
  return levels::plainWalls(levels::readGridFile(path.string()));
}

// Builds the bytes a painted picture should have: the grid is painted with palette number
// `palette` from LevelPalettes, encoded as a 24-bit BMP pixel by pixel, and turned into a string
// to compare with contentOf; the box entry "2 slate and brick" matches index 1.
std::string paintedFile(const LevelGrid& grid, std::size_t palette) {
  const art::Image image = art::paintLevel(grid, art::LevelPalettes[palette].palette);
  const auto bytes = common::encodeBmp24(image.width, image.height, [&image](int x, int y) {
    const art::Rgb c = image.at(x, y);
    return common::BmpPixel{c.r, c.g, c.b};
  });
  return {bytes.begin(), bytes.end()};
}

// Each test starts on a fresh temporary game folder holding copies of the arena and maze pairs,
// and nothing else.
class EditorWindowTest : public testing::Test {
 protected:
  EditorWindowTest() {
    for (const char* level : {"arena", "maze"}) {
      for (const char* ext : {".bmp", ".txt"})
        fs::copy_file(DefaultLevels / (std::string(level) + ext),
                      fs::path(folder.path()) / (std::string(level) + ext));
    }
  }

  // The editor is built on first use, so a test can first set ownFolder, readOnly, writeCall or
  // the starter's failure, which the services and folders take in at construction. The question
  // callback records each question and returns the next scripted answer; the last service reports
  // every folder but readOnly as writable.
  EditorWindow& editor() {
    if (!editor_) {
      EditorServices services{platform.windows,
                              platform.loop,
                              platform.errors,
                              starter,
                              [this](const std::string& q, const std::vector<std::string>& a) {
                                questions.push_back(q);
                                if (answers.empty()) {
                                  ADD_FAILURE() << "unexpected question: " << q;
                                  // With no answer scripted, the test fails and the last answer
                                  // offered is taken, e.g. 2 of Save, Discard, Cancel.
                                  return a.size() - 1;
                                }
                                const std::size_t answer = answers.front();
                                answers.pop_front();
                                return answer;
                              },
                              writeCall,
                              [this](const std::string& f) { return f != readOnly; }};
      // The second folder is the player's own, an empty path unless the test set ownFolder.
      editor_ = std::make_unique<EditorWindow>(std::move(services), LevelFolder(folder.path()),
                                               LevelFolder(ownFolder));
      editor_->window().show();
    }
    return *editor_;
  }

  // The mouse on the arena: press at a cell's centre, drag over the others, release.
  void stroke(PointerButton button, const std::vector<GridCell>& cells) {
    // A cell is 23 pixels wide and high, so +11 is its centre: cell {5, 20} is pressed at (126,
    // 471).
    auto at = [&](PointerAction action, GridCell c) {
      editor().arenaView.userPointer({action, button, c.column * 23 + 11, c.row * 23 + 11});
    };
    // A one-cell stroke presses and releases at the same point, which is what click does.
    at(PointerAction::Press, cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i) at(PointerAction::Drag, cells[i]);
    at(PointerAction::Release, cells.back());
  }
  void click(GridCell cell) { stroke(PointerButton::Left, {cell}); }

  fs::path file(const std::string& name) const { return fs::path(folder.path()) / name; }

  testing_support::TempFolder folder;
  plat::FakePlatform platform;
  plat::RecordingStarter starter;
  // Taken from the front, one per question, in the order the editor asks.
  std::deque<std::size_t> answers;
  std::vector<std::string> questions;
  // Left as constructed unless a test gives one, such as a writer whose disk fills up.
  common::WriteCall writeCall;
  std::string ownFolder;  // the player's levels; none unless a test gives one
  std::string readOnly;   // a folder the editor may not write

 private:
  // Null until the first call of editor().
  std::unique_ptr<EditorWindow> editor_;
};

// A fresh editor has no name, an empty grid, and lists the folder's levels by their file names.
TEST_F(EditorWindowTest, StartsOnANewLevelAndListsTheFoldersLevels) {
  EXPECT_EQ(editor().levelName(), "");
  EXPECT_EQ(editor().grid(), LevelGrid{});
  EXPECT_FALSE(editor().modified());
  EXPECT_EQ(editor().levelBox.items, (std::vector<std::string>{"arena", "maze"}));
  EXPECT_TRUE(editor().picture().painted());
  EXPECT_FALSE(editor().paintBox.enabled);  // nothing of its own to keep
}

TEST_F(EditorWindowTest, TheMouseSetsWallsAndFloor) {
  // Typed in capitals, the name still opens arena, and the editor takes the file's spelling.
  editor().levelBox.userSetText("ARENA");
  editor().openButton.userClick();
  ASSERT_EQ(editor().levelName(), "arena");
  const LevelGrid opened = gameReads(file("arena.txt"));
  ASSERT_EQ(editor().grid(), opened);
  // These two cells fix which way the clicks below turn them.
  ASSERT_FALSE(opened.wall(1, 1));
  ASSERT_TRUE(opened.wall(2, 2));

  LevelGrid expected = opened;
  click({1, 1});  // floor: the left button makes it a wall
  expected.set({1, 1}, true);
  click({2, 2});  // a wall: the left button clears it
  expected.set({2, 2}, false);
  // Press on column 5, one drag to column 9: the cells between are set too, as the loop below
  // expects.
  stroke(PointerButton::Left, {{5, 20}, {9, 20}});  // a drag walls the row between
  for (int c = 5; c <= 9; ++c) expected.set({c, 20}, true);
  stroke(PointerButton::Right, {{3, 2}, {4, 2}});  // the right button always clears
  expected.set({3, 2}, false);
  expected.set({4, 2}, false);
  EXPECT_EQ(editor().grid(), expected);
  EXPECT_TRUE(editor().modified());
  EXPECT_EQ(editor().levelLabel.text, "arena (changed)");

  // The shown picture has the new wall hatched where the level's own picture has floor.
  const plat::Picture& shown = editor().arenaView.picture;
  // Pixel (29, 29) is 6 pixels into cell (1, 1) and differs from the level's picture; (28, 28), 5
  // pixels in, is the same, so the rest of the picture is the level's own.
  const plat::Picture own = plat::loadBmp(file("arena.bmp").string());
  EXPECT_NE(shown.at(1 * 23 + 6, 1 * 23 + 6), own.at(1 * 23 + 6, 1 * 23 + 6));
  EXPECT_EQ(shown.at(1 * 23 + 5, 1 * 23 + 5), own.at(1 * 23 + 5, 1 * 23 + 5));

  // Undo and redo, by button and by key, stroke by stroke.
  editor().undoButton.userClick();
  editor().undoButton.userClick();
  EXPECT_TRUE(editor().grid().wall(3, 2));
  EXPECT_FALSE(editor().grid().wall(7, 20));
  editor().form.focused = 0;  // the arena: the window system focuses it on a press
  // Y with this key state, sent to the focused arena and delivered by processMessages, redoes the
  // row stroke.
  platform.windows.script().keyEvent(0, {'Y', false, true, false});
  platform.loop.processMessages();
  EXPECT_TRUE(editor().grid().wall(7, 20));
  // One undone stroke is still left to redo.
  EXPECT_TRUE(editor().redoButton.enabled);
  platform.windows.script().keyEvent(0, {'Z', false, true, false});
  platform.loop.processMessages();
  EXPECT_FALSE(editor().grid().wall(7, 20));
}

// While the name box has focus, Z belongs to the text and the grid keeps its wall; once the arena
// has focus, Z undoes the click.
TEST_F(EditorWindowTest, KeysUndoTheGridOnlyWhileNoTextIsBeingTyped) {
  click({10, 10});
  ASSERT_TRUE(editor().grid().wall(10, 10));
  editor().form.focused = 6;  // the name box
  ASSERT_EQ(std::get<plat::Edit*>(editor().form.controls[6]), &editor().nameBox);
  platform.windows.script().keyEvent(0, {'Z', false, true, false});
  platform.loop.processMessages();
  EXPECT_TRUE(editor().grid().wall(10, 10));
  editor().form.focused = 0;  // the arena, as a press on it makes it
  platform.windows.script().keyEvent(0, {'Z', false, true, false});
  platform.loop.processMessages();
  EXPECT_FALSE(editor().grid().wall(10, 10));
}

// Save As writes the new pair under the typed name; the picture is copied byte for byte from
// arena.bmp, arena.txt stays as shipped, and the editor moves to the new name.
TEST_F(EditorWindowTest, SaveAsWritesAPairTheGameReadsWithTheLevelsOwnPicture) {
  editor().openLevel("arena");
  click({1, 1});
  stroke(PointerButton::Left, {{12, 3}, {14, 3}});
  editor().nameBox.userSetText("my-arena");
  editor().saveAsButton.userClick();
  // The streamed message is only built when the check fails, that is when the list is not empty,
  // so front() has an element.
  EXPECT_TRUE(platform.errors.shown.empty()) << platform.errors.shown.front();
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(gameReads(file("my-arena.txt")), editor().grid());
  EXPECT_EQ(contentOf(file("my-arena.bmp")), contentOf(file("arena.bmp")));
  EXPECT_EQ(contentOf(file("arena.txt")), contentOf(DefaultLevels / "arena.txt"));
  EXPECT_EQ(editor().levelName(), "my-arena");
  EXPECT_FALSE(editor().modified());
  EXPECT_EQ(editor().levelBox.items, (std::vector<std::string>{"arena", "maze", "my-arena"}));
  // The file holds exactly the text gridText makes from the grid.
  EXPECT_EQ(levels::gridText(editor().grid()), contentOf(file("my-arena.txt")));
}

// Where the game's folder cannot be written (an installed game), a level is saved in the
// player's own folder, made for it, and the window says where. A name the game's levels have
// is refused there; the player's levels are listed after the game's.
TEST_F(EditorWindowTest, WhereTheGamesFolderCannotBeWrittenLevelsGoToThePlayersOwn) {
  // The player's folder is a path that does not exist yet inside a temporary folder; the save has
  // to make it.
  testing_support::TempFolder data;
  ownFolder = data / "skarna/levels";
  // The game folder is the one the writable service refuses.
  readOnly = folder.path();
  editor().openLevel("arena");
  click({1, 1});
  // Saving arena into an unwritable game folder is refused with one error, and the changes stay.
  editor().saveButton.userClick();
  ASSERT_EQ(platform.errors.shown.size(), 1u);
  EXPECT_EQ(platform.errors.shown[0],
            "arena is one of the game's levels, in " + folder.path() +
                ", which cannot be written: give your level a name of its own.");
  EXPECT_TRUE(editor().modified());
  // MAZE matches the game's maze however it is spelled, so it is refused too.
  editor().nameBox.userSetText("MAZE");
  editor().saveAsButton.userClick();
  EXPECT_EQ(platform.errors.shown.size(), 2u) << "maze is the game's too, in another spelling";
  editor().nameBox.userSetText("mine");
  editor().saveAsButton.userClick();
  EXPECT_EQ(platform.errors.shown.size(), 2u);
  // The status line names the folder the level went to.
  EXPECT_EQ(editor().statusLabel.text, "Saved mine in " + ownFolder + ".");
  EXPECT_EQ(gameReads(fs::path(ownFolder) / "mine.txt"), editor().grid());
  EXPECT_FALSE(fs::exists(file("mine.txt")));
  EXPECT_EQ(contentOf(file("arena.txt")), contentOf(DefaultLevels / "arena.txt"));
  EXPECT_EQ(editor().levelBox.items, (std::vector<std::string>{"arena", "maze", "mine"}));
  // Level discovery gives the name in capitals, as it does for the game's own list.
  EXPECT_EQ(levels::findLevels({folder.path(), ownFolder}).own, std::vector<std::string>{"MINE"})
      << "the game lists it too";

  // Saved again where it lives; opened again from there.
  click({2, 1});
  // save() returns true once written; the level now lives in the player's folder and is saved
  // there again.
  ASSERT_TRUE(editor().save());
  EXPECT_EQ(gameReads(fs::path(ownFolder) / "mine.txt"), editor().grid());
  const LevelGrid saved = editor().grid();
  editor().openLevel("arena");
  // Opened by another spelling, the level keeps its file's spelling.
  editor().openLevel("MINE");
  EXPECT_EQ(editor().levelName(), "mine");
  EXPECT_EQ(editor().grid(), saved);
}

// The player's level of a name the game's levels have is hidden by the game's, here as in the
// game's chooser; a writable game folder takes new levels as ever.
TEST_F(EditorWindowTest, TheGamesLevelsHideThePlayersOfTheirNames) {
  testing_support::TempFolder data;
  ownFolder = data.path();
  // The player's folder holds copies of arena under "Arena" and "zoo"; "Arena" is hidden by the
  // game's arena though its spelling differs, so only zoo is added to the list.
  for (const char* name : {"Arena", "zoo"}) {
    fs::copy_file(DefaultLevels / "arena.bmp", fs::path(ownFolder) / (std::string(name) + ".bmp"));
    fs::copy_file(DefaultLevels / "arena.txt", fs::path(ownFolder) / (std::string(name) + ".txt"));
  }
  EXPECT_EQ(editor().levelBox.items, (std::vector<std::string>{"arena", "maze", "zoo"}));
  // readOnly is empty here, so the game folder is writable and the new level goes there, not to
  // the player's folder.
  editor().nameBox.userSetText("new");
  editor().saveAsButton.userClick();
  EXPECT_TRUE(fs::exists(file("new.txt")));
  EXPECT_FALSE(fs::exists(fs::path(ownFolder) / "new.txt"));
}

TEST_F(EditorWindowTest, APaintedPictureIsSavedInTheChosenPalette) {
  editor().openLevel("maze");
  // Turning painting on and choosing a palette are changes of their own, before any cell is
  // touched.
  editor().paintBox.userSetChecked(true);
  editor().paletteBox.userSetText("2 slate and brick");
  EXPECT_TRUE(editor().modified());
  click({15, 12});
  ASSERT_TRUE(editor().save());
  // The saved picture is the grid painted in palette index 1, the second entry.
  EXPECT_EQ(contentOf(file("maze.bmp")), paintedFile(editor().grid(), 1));
  EXPECT_EQ(gameReads(file("maze.txt")), editor().grid());
}

TEST_F(EditorWindowTest, AFailedSaveSaysWhyAndKeepsTheWork) {
  // Writes fail with a full disk after 700 bytes.
  writeCall = testing_support::diskFullAfter(700);
  editor().openLevel("arena");
  click({1, 1});
  const LevelGrid edited = editor().grid();
  editor().saveButton.userClick();
  ASSERT_EQ(platform.errors.shown.size(), 1u);
  // The error starts with a fixed sentence and adds the cause on a new line.
  EXPECT_EQ(platform.errors.shown[0],
            "The level is not saved; your changes are still here.\nCannot write arena.txt: No "
            "space left on device.");
  EXPECT_EQ(editor().grid(), edited);
  EXPECT_TRUE(editor().modified());
  // Both files still hold the shipped bytes, and the grid and its changed state stay in the
  // editor.
  EXPECT_EQ(contentOf(file("arena.txt")), contentOf(DefaultLevels / "arena.txt"));
  EXPECT_EQ(contentOf(file("arena.bmp")), contentOf(DefaultLevels / "arena.bmp"));
}

TEST_F(EditorWindowTest, NamesThatCannotNameALevelAreRefused) {
  click({3, 3});
  // Refused: an empty name, one with a path in it, one with a space, and 41 letters; each one must
  // give exactly one error.
  for (const std::string& name : {std::string(""), std::string("../single"),
                                  std::string("two words"), std::string(41, 'a')}) {
    // Cleared each round, so the count is per name.
    platform.errors.shown.clear();
    editor().nameBox.userSetText(name);
    editor().saveButton.userClick();
    EXPECT_EQ(platform.errors.shown.size(), 1u) << name;
  }
  // Still just the four shipped files: no refused name wrote anything.
  EXPECT_EQ(levels::listFolder(folder.path()).size(), 4u);
  EXPECT_TRUE(editor().modified());
}

TEST_F(EditorWindowTest, ALevelThatFailsACheckIsSavedOnlyAfterAWarning) {
  // Walls at (1, 0), (1, 1) and (0, 1) shut the start cell (0, 0) in, so the check finds one
  // cut-off floor cell, reported counted from one as row 1, column 1.
  stroke(PointerButton::Left, {{1, 0}, {1, 1}, {0, 1}});  // player 1 walled in
  editor().nameBox.userSetText("closed");
  answers = {1};  // Cancel
  EXPECT_FALSE(editor().save());
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            "The level fails a check:\n- the start cells are not joined by floor; 1 floor cell is "
            "cut off (the first at row 1, column 1)\nSave it all the same?");
  EXPECT_FALSE(fs::exists(file("closed.txt")));
  // Answered with Save anyway, the same save writes the level the game can read.
  answers = {0};  // Save anyway
  EXPECT_TRUE(editor().save());
  EXPECT_EQ(gameReads(file("closed.txt")), editor().grid());
}

// MAZE names the existing maze, so the save asks first; Cancel leaves maze.txt as shipped, and
// Replace writes over it under its own spelling, with no MAZE.txt, and the editor takes the name
// maze.
TEST_F(EditorWindowTest, SavingOverAnotherLevelAsksFirst) {
  click({3, 3});
  editor().nameBox.userSetText("MAZE");
  answers = {1};  // Cancel
  EXPECT_FALSE(editor().save());
  EXPECT_EQ(questions.back(), "There is a level maze already. Replace it with this one?");
  EXPECT_EQ(contentOf(file("maze.txt")), contentOf(DefaultLevels / "maze.txt"));
  answers = {0};  // Replace
  EXPECT_TRUE(editor().save());
  EXPECT_EQ(gameReads(file("maze.txt")), editor().grid());
  EXPECT_FALSE(fs::exists(file("MAZE.txt")));
  EXPECT_EQ(editor().levelName(), "maze");
}

TEST_F(EditorWindowTest, UnsavedChangesAreAskedAboutBeforeTheyAreLost) {
  struct Case {
    const char* what;
    std::size_t answer;  // Save, Discard, Cancel
    bool closed;
    bool saved;
  };
  // Each answer runs on its own fake platform: Save and Discard close the window, only Save
  // writes, Cancel keeps it open.
  for (const Case& c : {Case{"save", 0, true, true}, Case{"discard", 1, true, false},
                        Case{"cancel", 2, false, false}}) {
    SCOPED_TRACE(c.what);
    plat::FakePlatform p;
    EditorServices services{p.windows, p.loop, p.errors, starter,
                            [&](const std::string&, const std::vector<std::string>& a) {
                              EXPECT_EQ(a, (std::vector<std::string>{"Save", "Discard", "Cancel"}));
                              return c.answer;
                            }};
    EditorWindow w(std::move(services), LevelFolder(folder.path()));
    w.window().show();
    w.openLevel("maze");
    // A right-button click at (40, 40) clears cell (1, 1) of maze, which the assert shows is a
    // change.
    w.arenaView.userPointer({PointerAction::Press, PointerButton::Right, 40, 40});
    w.arenaView.userPointer({PointerAction::Release, PointerButton::Right, 40, 40});
    ASSERT_TRUE(w.modified());
    // A close request at time 0, then the loop stops at time 10; the question comes in between.
    p.events.closeRequest(0, w.window());
    p.events.quitAt(10);
    p.loop.run();
    EXPECT_EQ(w.window().visible(), !c.closed);
    EXPECT_EQ(gameReads(file("maze.txt")) == w.grid(), c.saved);
    // maze.txt is put back so the next case starts from the shipped level.
    fs::copy_file(DefaultLevels / "maze.txt", file("maze.txt"),
                  fs::copy_options::overwrite_existing);
  }
}

TEST_F(EditorWindowTest, OpeningAnotherLevelAsksAboutChangesAndCancelKeepsThem) {
  click({4, 4});
  // Cancel keeps the new level with its wall; Discard then opens arena without a further question.
  answers = {2};  // Cancel
  editor().openLevel("arena");
  EXPECT_EQ(editor().levelName(), "");
  EXPECT_TRUE(editor().grid().wall(4, 4));
  answers = {1};  // Discard
  editor().openLevel("arena");
  EXPECT_EQ(editor().levelName(), "arena");
  // A name with no files gives one error and leaves arena open.
  editor().openLevel("nowhere");
  ASSERT_EQ(platform.errors.shown.size(), 1u);
  EXPECT_EQ(platform.errors.shown[0], "There is no level nowhere in " + folder.path() + ".");
  EXPECT_EQ(editor().levelName(), "arena");
}

TEST_F(EditorWindowTest, TestStartsTheGameOnTheSavedLevel) {
  struct Case {
    const char* what;
    bool open, edit;
    std::deque<std::size_t> answers;
    std::size_t starts;
    bool savedFirst;
  };
  // Each case: whether arena is opened, whether a cell is changed, the answers to the question,
  // how many starts are recorded, and whether the file ends up holding the edited grid.
  const Case cases[] = {
      {"a saved level starts at once", true, false, {}, 1, false},
      {"changes saved first", true, true, {0}, 1, true},
      {"or tested as saved", true, true, {1}, 1, false},
      {"or not tested", true, true, {2}, 0, false},
      {"a new level must be saved", false, true, {1}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder scratch;
    for (const char* ext : {".bmp", ".txt"})
      fs::copy_file(DefaultLevels / (std::string("arena") + ext),
                    fs::path(scratch.path()) / (std::string("arena") + ext));
    plat::FakePlatform p;
    plat::RecordingStarter recorded;
    std::deque<std::size_t> left = c.answers;
    EditorServices services{p.windows, p.loop, p.errors, recorded,
                            [&](const std::string&, const std::vector<std::string>& a) {
                              // With no answer left, the last one offered is taken.
                              if (left.empty()) return a.size() - 1;
                              const std::size_t answer = left.front();
                              left.pop_front();
                              return answer;
                            }};
    EditorWindow w(std::move(services), LevelFolder(scratch.path()));
    if (c.open) w.openLevel("arena");
    if (c.edit) {
      // Pixel 120 lies in cell 5 (120 / 23), so this click changes cell (5, 5).
      w.arenaView.userPointer({PointerAction::Press, PointerButton::Left, 120, 120});
      w.arenaView.userPointer({PointerAction::Release, PointerButton::Left, 120, 120});
    }
    w.testButton.userClick();
    ASSERT_EQ(recorded.started.size(), c.starts);
    if (c.starts) {
      EXPECT_EQ(recorded.started[0].file, "skarna");
      // The game is started with the level's name, in the folder the level is in.
      EXPECT_EQ(recorded.started[0].arguments, (std::vector<std::string>{"--level", "arena"}));
      EXPECT_EQ(recorded.started[0].directory, scratch.path());
    }
    // The file matches the grid only if the changes were saved first or there were none.
    EXPECT_EQ(gameReads(fs::path(scratch.path()) / "arena.txt") == w.grid(),
              c.savedFirst || !c.edit);
  }
}

TEST_F(EditorWindowTest, AGameThatCannotStartIsReported) {
  // The starter fails with this text, which the error shows under its own first line.
  starter.failWith = "/opt/skarna/single/skarna is missing.";
  editor().openLevel("arena");
  editor().testButton.userClick();
  EXPECT_EQ(
      platform.errors.shown,
      std::vector<std::string>{"Cannot start the game.\n/opt/skarna/single/skarna is missing."});
}

TEST_F(EditorWindowTest, NewLevelStartsEmptyAndPainted) {
  editor().openLevel("arena");
  // New drops the opened level: empty grid, no name, an empty name box, a painted picture, nothing
  // changed.
  editor().newButton.userClick();
  EXPECT_EQ(editor().grid(), LevelGrid{});
  EXPECT_EQ(editor().levelName(), "");
  EXPECT_EQ(editor().nameBox.text, "");
  EXPECT_TRUE(editor().picture().painted());
  EXPECT_FALSE(editor().modified());
}

}  // namespace
}  // namespace editor
