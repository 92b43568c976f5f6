#pragma once
// What the window's stored layout says of one control. Places and sizes are in twips
// from the top left corner of the client area; 15 twips make one pixel.

#include "picture_id.h"

#include <optional>
#include <string_view>

namespace window {

inline constexpr int kTwipsPerPixel = 15;

struct TwipPoint {
    int x;
    int y;
};

struct TwipRect {
    int left;
    int top;
    int width;
    int height;

    // Left and top edges inside, right and bottom edges outside.
    constexpr bool contains(TwipPoint p) const
    {
        return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }
};

enum class Kind { Label, Picture, Button };
enum class Alignment { Left, Centre };
enum class BackStyle { Transparent, Opaque };
enum class Colour { Default, White, Grey };
enum class Font { Default, AmountDue };

struct ControlSpec {
    int place;
    std::string_view name;
    int index = -1;  // only for the members of a control array
    Kind kind;
    TwipRect rect;
    std::string_view caption = {};
    Alignment alignment = Alignment::Left;
    BackStyle backStyle = BackStyle::Opaque;
    Colour foreColour = Colour::Default;
    Colour backColour = Colour::Default;
    Font font = Font::Default;
    bool visibleAtStart = true;
    std::optional<assets::PictureId> picture = {};
};

}  // namespace window
