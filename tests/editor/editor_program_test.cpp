// The editor as a program: its questions come in a window of their own that waits for the
// answer while the loop runs on, and closing with unsaved changes goes through them.
#include "editor/editor_program.h"

#include <gtest/gtest.h>

#include "tests/support/fake_window_system.h"
#include "tests/support/temp_folder.h"

namespace editor {
namespace {

using plat::PointerAction;
using plat::PointerButton;

TEST(EditorProgram, ClosingWithChangesAsksFirstAndCancelKeepsTheEditorOpen) {
  testing_support::TempFolder folder;
  plat::FakePlatform p;
  plat::RecordingStarter starter;
  EditorProgram program(p.windows, p.clock, p.errors, starter, folder.path());
  EditorWindow& editor = program.editor();
  plat::Window& question = program.questions().window();
  p.events.at(10, [&] {
    editor.arenaView.userPointer({PointerAction::Press, PointerButton::Left, 50, 50});
    editor.arenaView.userPointer({PointerAction::Release, PointerButton::Left, 50, 50});
  });
  p.events.closeRequest(20, editor.window());
  p.events.at(30, [&] {
    EXPECT_TRUE(question.visible());
    EXPECT_EQ(program.questions().text.text,
              "The new level has changes that are not saved. Save them before closing the "
              "editor?");
    // The editor takes no commands while the question waits.
    editor.newButton.userClick();
    EXPECT_TRUE(editor.modified());
  });
  p.events.keyEvent(40, {plat::KeyCode::Escape}, &question);  // Escape cancels
  p.events.at(50, [&] {
    EXPECT_FALSE(question.visible());
    EXPECT_TRUE(editor.window().visible());
    EXPECT_TRUE(editor.modified());
  });
  p.events.closeRequest(60, editor.window());
  p.events.at(70, [&] { program.questions().buttons[1].userClick(); });  // Discard
  program.run();  // ends when the editor's window closes
  EXPECT_FALSE(editor.window().visible());
  EXPECT_EQ(p.clock.now(), 70);
  EXPECT_TRUE(p.errors.shown.empty());
}

}  // namespace
}  // namespace editor
