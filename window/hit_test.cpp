/*
 * Resolves a point in two passes over the layout table: buttons first, whatever their visibility
 * bit, then shown controls from the topmost down.
 */
#include "hit_test.h"

#include "layout.h"

namespace window {

std::optional<std::size_t> controlAt(TwipPoint point, const Visibility& shown)
{
    for (std::size_t i = 0; i < kLayout.size(); ++i)
        if (kLayout[i].kind == Kind::Button && kLayout[i].rect.contains(point))
            return i;
    for (std::size_t i = 0; i < kLayout.size(); ++i)
        if (shown[i] && kLayout[i].rect.contains(point))
            return i;
    return std::nullopt;
}

}  // namespace window
