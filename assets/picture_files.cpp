/*
 * Turns a picture id into its file name by using the enumerator's value as an index into a fixed
 * table.
 */
#include "picture_files.h"

#include <array>

namespace assets {

namespace {

// The order must match PictureId, which counts from 0: Basket is 1 and finds basket.gif. One name
// too few would still compile and leave an empty last entry.
constexpr std::array<std::string_view, kPictureCount> kFiles{
    "shelves.gif",
    "basket.gif",
    "wallet.gif",
    "fir_tree.gif",
    "fir_spray.gif",
    "gift_bringers.gif",
    "gift_bringer_red_hood.gif",
    "gift_bringer_with_fir.gif",
    "gift_bringer_with_sack.gif",
    "bells.gif",
    "gold_bell.gif",
    "white_bell.gif",
    "toy_soldier.gif",
    "blue_bauble.gif",
    "bride_and_groom.gif",
    "bride.gif",
    "groom.gif",
    "chapel.gif",
    "church.gif",
    "house.gif",
    "silver_and_blue_cottages.gif",
    "silver_cottage.gif",
    "blue_cottage.gif",
    "yellow_and_red_cottages.gif",
    "yellow_cottage.gif",
    "red_cottage.gif",
};

}  // namespace

std::string_view pictureFile(PictureId id)
{
    return kFiles[static_cast<std::size_t>(id)];
}

}  // namespace assets
