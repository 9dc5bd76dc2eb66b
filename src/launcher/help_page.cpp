#include "launcher/help_page.h"

#include <string>

#include "platform/canvas.h"

namespace launcher {

void drawHelpText(plat::Canvas& canvas) {
  canvas.font().size = HelpFontSize;
  canvas.setBrushStyle(plat::BrushStyle::Clear);
  for (const HelpLine& line : HelpLines) {
    canvas.font().color = line.color;
    canvas.textOut(line.x, line.y, std::string(line.text));
  }
}

}  // namespace launcher
