#pragma once
// The 26 distinct pictures of the window. A picture shown by two controls has one id.

#include <cstddef>

namespace assets {

enum class PictureId {
    Shelves,
    Basket,
    Wallet,
    FirTree,
    FirSpray,
    GiftBringers,
    GiftBringerRedHood,
    GiftBringerWithFir,
    GiftBringerWithSack,
    Bells,
    GoldBell,
    WhiteBell,
    ToySoldier,
    BlueBauble,
    BrideAndGroom,
    Bride,
    Groom,
    Chapel,
    Church,
    House,
    SilverAndBlueCottages,
    SilverCottage,
    BlueCottage,
    YellowAndRedCottages,
    YellowCottage,
    RedCottage,
};

inline constexpr std::size_t kPictureCount = 26;

}  // namespace assets
