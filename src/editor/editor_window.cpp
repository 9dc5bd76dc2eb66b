#include "editor/editor_window.h"

#include <unistd.h>

#include <string>

#include "common/error.h"
#include "editor/arena_view.h"
#include "editor/level_name.h"
#include "level_art/level_palettes.h"

namespace editor {
namespace {

using levels::GridCell;

constexpr const char* Hint =
    "Left button: wall (floor on a wall); right button: floor. Ctrl+Z undo, Ctrl+Y redo, "
    "Ctrl+S save.";

plat::WindowSpec editorSpec() {
  plat::WindowSpec spec;
  spec.kind = plat::WindowKind::Dialog;
  spec.caption = "Skarna level editor";
  spec.width = EditorWindow::Width;
  spec.height = EditorWindow::Height;
  spec.centred = true;
  spec.main = true;
  return spec;
}

// Whole cells, also left of and above the arena.
int cellOf(int pixel) {
  return pixel < 0 ? -1 - (-1 - pixel) / levels::CellSize : pixel / levels::CellSize;
}

std::string paletteItem(std::size_t index) {
  return std::to_string(index + 1) + " " + std::string(art::LevelPalettes[index].name);
}

std::string lowerCased(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return text;
}

std::string checkText(const levels::CheckLine& line) {
  std::string text = line.passed ? "ok: " : "FAIL: ";
  text += line.text;
  return text;
}

}  // namespace

EditorWindow::EditorWindow(EditorServices services, LevelFolder folder, LevelFolder own)
    : services_(std::move(services)),
      folder_(std::move(folder)),
      own_(std::move(own)),
      window_(services_.windows.createWindow(editorSpec())) {
  form.controls = {&arenaView,  &levelLabel,  &levelBox,     &openButton,   &newButton,
                   &nameLabel,  &nameBox,     &saveButton,   &saveAsButton, &undoButton,
                   &redoButton, &mirrorBox,   &pictureLabel, &paintBox,     &paletteBox,
                   &testButton, &checksLabel, &checksText,   &statusLabel};
  form.focused = 2;
  window_->form = &form;
  // While a question waits for its answer the window takes no commands of its own.
  auto guarded = [this](std::function<void()> fn) {
    return [this, fn = std::move(fn)] {
      if (!asking_) services_.loop.guarded(fn);
    };
  };
  arenaView.onPointer = [this](const plat::PointerEvent& e) {
    if (!asking_) services_.loop.guarded([this, e] { pointer(e); });
  };
  openButton.onClick = guarded([this] { openLevel(levelBox.text); });
  newButton.onClick = guarded([this] { newLevel(); });
  saveButton.onClick = guarded([this] { save(); });
  saveAsButton.onClick = guarded([this] { saveAs(nameBox.text); });
  undoButton.onClick = guarded([this] { undo(); });
  redoButton.onClick = guarded([this] { redo(); });
  mirrorBox.onChange = guarded([this] { editor_.mirror = mirrorBox.checked; });
  paintBox.onChange = guarded([this] { paintChanged(); });
  paletteBox.onChange = guarded([this] { paletteChanged(); });
  testButton.onClick = guarded([this] { test(); });
  window_->onKeyDown = [this](const plat::KeyEvent& key) { keyDown(key); };
  window_->onCloseRequest = guarded([this] { closeRequested(); });
  for (std::size_t i = 0; i < art::LevelPalettes.size(); ++i) paletteBox.addItem(paletteItem(i));
  statusLabel.text = Hint;
  listLevels();
  picture_.startPainted(editor_.grid());
  markSaved();
  showLevel();
}

bool EditorWindow::modified() const {
  return editor_.grid() != savedGrid_ || picture_.painted() != savedPainted_ ||
         (picture_.painted() && picture_.palette() != savedPalette_);
}

void EditorWindow::markSaved() {
  savedGrid_ = editor_.grid();
  savedPainted_ = picture_.painted();
  savedPalette_ = picture_.palette();
}

// The game's levels, then the player's that none of them hides.
void EditorWindow::listLevels() {
  levelBox.items.clear();
  for (const std::string& name : folder_.levelNames()) levelBox.addItem(name);
  if (own_.path().empty()) return;
  plat::ComboBox own;
  for (const std::string& name : own_.levelNames())
    if (!folder_.existing(name)) own.addItem(name);
  levelBox.items.insert(levelBox.items.end(), own.items.begin(), own.items.end());
}

const LevelFolder* EditorWindow::holderOf(const std::string& name) const {
  if (folder_.existing(name)) return &folder_;
  if (!own_.path().empty() && own_.existing(name)) return &own_;
  return nullptr;
}

const LevelFolder& EditorWindow::saveFolder() const {
  const bool writable = services_.writable ? services_.writable(folder_.path())
                                           : ::access(folder_.path().c_str(), W_OK) == 0;
  return writable || own_.path().empty() ? folder_ : own_;
}

void EditorWindow::showLevel() {
  report_ = levels::checkLevel(editor_.grid());
  arenaView.picture = composeArenaView(picture_.background(), editor_.grid(), report_);
  ++arenaView.revision;
  checksText.text.clear();
  for (const levels::CheckLine& line : levels::describeChecks(report_)) {
    if (!checksText.text.empty()) checksText.text += '\n';
    checksText.text += checkText(line);
  }
  levelLabel.text = (levelName_.empty() ? std::string("New level") : levelName_) +
                    (modified() ? " (changed)" : "");
  undoButton.enabled = editor_.canUndo();
  redoButton.enabled = editor_.canRedo();
  paintBox.checked = picture_.painted();
  paintBox.enabled = picture_.hasOwn();
  paletteBox.text = paletteItem(picture_.palette());
}

void EditorWindow::pointer(const plat::PointerEvent& event) {
  const GridCell cell{cellOf(event.x), cellOf(event.y)};
  const levels::LevelGrid before = editor_.grid();
  editor_.mirror = mirrorBox.checked;  // also when it was ticked while a question waited
  switch (event.action) {
    case plat::PointerAction::Press: {
      const bool onWall = levels::insideArena(cell) && editor_.grid().wall(cell);
      const bool left = event.button == plat::PointerButton::Left;
      editor_.press(cell, left && !onWall ? Brush::Wall : Brush::Floor);
      break;
    }
    case plat::PointerAction::Drag:
      editor_.drag(cell);
      break;
    case plat::PointerAction::Release:
      editor_.release();
      break;
  }
  gridChanged(before);
}

void EditorWindow::gridChanged(const levels::LevelGrid& before) {
  picture_.gridChanged(before, editor_.grid());
  // A drag within one cell changes nothing: the picture stays as it is.
  if (before != editor_.grid() || undoButton.enabled != editor_.canUndo()) showLevel();
}

bool EditorWindow::typingText() const {
  if (form.focused < 0 || std::size_t(form.focused) >= form.controls.size()) return false;
  const plat::Control& c = form.controls[std::size_t(form.focused)];
  return std::holds_alternative<plat::Edit*>(c) || std::holds_alternative<plat::ComboBox*>(c);
}

void EditorWindow::keyDown(const plat::KeyEvent& key) {
  if (!key.ctrl || asking_) return;
  services_.loop.guarded([this, key] {
    // In a text box the keys undo and redo the typing instead.
    if (key.key == 'S') save();
    if (typingText()) return;
    if (key.key == 'Z' && !key.shift) undo();
    if (key.key == 'Y' || (key.key == 'Z' && key.shift)) redo();
  });
}

void EditorWindow::undo() {
  const levels::LevelGrid before = editor_.grid();
  editor_.undo();
  gridChanged(before);
}

void EditorWindow::redo() {
  const levels::LevelGrid before = editor_.grid();
  editor_.redo();
  gridChanged(before);
}

void EditorWindow::paintChanged() {
  picture_.setPainted(paintBox.checked, editor_.grid());
  showLevel();
}

void EditorWindow::paletteChanged() {
  for (std::size_t i = 0; i < art::LevelPalettes.size(); ++i) {
    if (paletteBox.text != paletteItem(i)) continue;
    picture_.setPalette(i, editor_.grid());
    showLevel();
  }
}

std::size_t EditorWindow::ask(const std::string& question,
                              const std::vector<std::string>& answers) {
  asking_ = true;
  std::size_t answer = answers.size() - 1;
  try {
    answer = services_.ask(question, answers);
  } catch (...) {
    asking_ = false;
    throw;
  }
  asking_ = false;
  return answer;
}

bool EditorWindow::settleChanges(const std::string& before) {
  if (!modified()) return true;
  const std::string level = levelName_.empty() ? "The new level" : "The level " + levelName_;
  switch (ask(level + " has changes that are not saved. Save them before " + before + "?",
              {"Save", "Discard", "Cancel"})) {
    case 0:
      return save();
    case 1:
      return true;
    default:
      return false;
  }
}

void EditorWindow::newLevel() {
  if (!settleChanges("starting a new level")) return;
  editor_.reset({});
  picture_.startPainted(editor_.grid());
  levelName_.clear();
  levelFolder_ = nullptr;
  nameBox.text.clear();
  statusLabel.text = Hint;
  markSaved();
  showLevel();
}

void EditorWindow::openLevel(const std::string& name) {
  const LevelFolder* holder = holderOf(name);
  const std::optional<std::string> level = holder ? holder->existing(name) : std::nullopt;
  if (!level) {
    services_.errors.show(name.empty()
                              ? "Choose a level to open."
                              : "There is no level " + name + " in " + folder_.path() + ".");
    return;
  }
  if (!settleChanges("opening " + *level)) return;
  LevelFiles files;
  try {
    files = holder->read(*level);
  } catch (const common::Error& e) {
    services_.errors.show("Cannot open the level " + *level + ".\n" + e.what());
    return;
  }
  editor_.reset(files.grid);
  if (files.pictureBytes.empty()) {
    picture_.startPainted(editor_.grid());
    statusLabel.text = *level + ".bmp cannot be used (" + files.pictureProblem +
                       "): the picture is painted from the grid.";
  } else {
    const std::size_t palette = picture_.palette();
    picture_.startOwn(std::move(files.pictureBytes), std::move(files.picture));
    picture_.setPalette(palette, editor_.grid());
    statusLabel.text = "Opened " + *level + ". " + Hint;
  }
  levelName_ = *level;
  levelFolder_ = holder;
  nameBox.text = *level;
  levelBox.text = *level;
  markSaved();
  showLevel();
}

bool EditorWindow::save() {
  if (levelName_.empty()) return saveAs(nameBox.text);
  // A level is saved where it lives, unless that is the game's folder and it cannot be written.
  if (levelFolder_ == &own_ || &saveFolder() == &folder_)
    return writeLevel(levelName_, true, levelFolder_ ? *levelFolder_ : folder_);
  return saveAs(levelName_);
}

bool EditorWindow::saveAs(const std::string& typed) {
  const std::string problem = levelNameProblem(typed);
  if (!problem.empty()) {
    services_.errors.show(problem);
    return false;
  }
  const LevelFolder& into = saveFolder();
  if (&into == &own_) {
    if (const std::optional<std::string> builtIn = folder_.existing(typed)) {
      services_.errors.show(*builtIn + " is one of the game's levels, in " + folder_.path() +
                            ", which cannot be written: give your level a name of its own.");
      return false;
    }
  }
  const std::optional<std::string> existing = into.existing(typed);
  const bool itself =
      existing && levelFolder_ == &into && lowerCased(*existing) == lowerCased(levelName_);
  if (existing && !itself &&
      ask("There is a level " + *existing + " already. Replace it with this one?",
          {"Replace", "Cancel"}) != 0)
    return false;
  return writeLevel(existing.value_or(typed), itself, into);
}

bool EditorWindow::writeLevel(const std::string& name, bool itself, const LevelFolder& into) {
  if (!report_.passed()) {
    std::string failed;
    for (const levels::CheckLine& line : levels::describeChecks(report_)) {
      if (!line.passed) failed += "\n- " + line.text;
    }
    if (ask("The level fails a check:" + failed + "\nSave it all the same?",
            {"Save anyway", "Cancel"}) != 0)
      return false;
  }
  // A level's own picture saved under its own name is already there, as it is.
  std::vector<std::uint8_t> pictureBytes;
  if (picture_.painted() || !itself) pictureBytes = picture_.fileBytes();
  try {
    into.write(name, editor_.grid(), pictureBytes, services_.writeCall);
  } catch (const common::Error& e) {
    services_.errors.show("The level is not saved; your changes are still here.\n" +
                          std::string(e.what()));
    return false;
  }
  levelName_ = name;
  levelFolder_ = &into;
  nameBox.text = name;
  levelBox.text = name;
  statusLabel.text = "Saved " + name + " in " + into.path() + ".";
  markSaved();
  listLevels();
  showLevel();
  return true;
}

void EditorWindow::test() {
  if (levelName_.empty() || modified()) {
    const bool neverSaved = levelName_.empty();
    const std::size_t answer =
        neverSaved
            ? ask("The game plays saved levels only. Save this one first?", {"Save", "Cancel"})
            : ask("Save the changes first? Else the game plays the level as it "
                  "was last saved.",
                  {"Save", "Test as saved", "Cancel"});
    if (answer == 0 && !save()) return;
    if (answer != 0 && (neverSaved || answer != 1)) return;
  }
  const plat::StartResult result =
      services_.starter.start(GameProgram, {"--level", levelName_}, folder_.path());
  if (!result.started) {
    services_.errors.show("Cannot start the game.\n" + result.problem);
    return;
  }
  statusLabel.text = "Started the game on " + levelName_ + ".";
}

void EditorWindow::closeRequested() {
  if (settleChanges("closing the editor")) window_->close();
}

}  // namespace editor
