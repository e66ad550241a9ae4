// The kit's buttons. Each is an object with a UIButton and one child, "Face": the image that sinks, catches the press
// and carries whatever is written or drawn on it. Layouts and pop-ins move the outer object, so the two never fight.
#pragma once

#include "scenes/kit/node.h"

namespace korva::kit {

// A button of any picture, or of none. A small one takes presses a little beyond its edges.
Node PictureButton(Node parent, std::string name, std::string_view picture, Vec2 size);

// A pill with a caption. Its hue says what it does: pink goes on the air or on to the day, green agrees or pays, blue
// is a lesser choice, red gives something up, grey is not ready, and yellow is kept for videos. With an icon, such as
// "ui/coin", the face has a child "Icon" to the caption's left.
Node Button(Node parent, std::string name, std::string_view hue, std::string_view caption, Vec2 size = {440, 140},
            std::string_view icon = {});

// The one look of whatever is paid for by watching a video.
Node VideoButton(Node parent, std::string name, std::string_view caption, Vec2 size);

// A round one with a white glyph: close, plus, minus, back, next, gear, check, send or eye.
Node RoundButton(Node parent, std::string name, std::string_view hue, std::string_view glyph);

// A square tile with an icon and a caption, as in Home's menu. The hues are green, orange, blue, yellow, purple, pink.
Node TileButton(Node parent, std::string name, std::string_view hue, std::string_view icon, std::string_view caption);

// The red dot that says there is something new, at the upper right corner. It starts inactive.
Node NoticeDot(Node parent);

}  // namespace korva::kit
