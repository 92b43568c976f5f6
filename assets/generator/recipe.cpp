#include "recipe.h"

#include "art/art.h"

#include <stdexcept>

namespace assets::generator {

namespace {

using namespace assets::art;
using enum PictureId;

constexpr FractionBox kWhole{0.0, 0.0, 1.0, 1.0};

// Each canvas keeps the proportions the picture is described with, at twice the largest
// rectangle that shows it (the shelves at their full described size), so it stays sharp on
// a double-density screen and decodes fast. Boxes are the described ones, some given to a
// thousandth so that a group item and its cut-out both round to their hundredths.
const std::vector<Recipe> kRecipes = {
    {Shelves, 1280, 1024, {{{0.10, 0.23, 0.90, 0.27}, drawTopPlank},
                           {{0.10, 0.48, 0.90, 0.52}, drawMiddlePlank},
                           {{0.11, 0.72, 0.89, 0.78}, drawBottomPlank}}, {}},
    {Basket, 450, 450, {{{0.01, 0.07, 0.97, 0.93}, drawBasket}}, {}},
    {Wallet, 642, 428, {{{0.19, 0.12, 0.80, 0.88}, drawWallet}}, {}},
    {FirTree, 196, 305, {{kWhole, drawFirTree}}, {}},
    {FirSpray, 458, 290, {{{0.02, 0.06, 0.90, 0.95}, drawFirSpray}}, {}},
    {GiftBringers, 418, 308, {{{0.00, 0.007, 0.28, 1.00}, drawGiftBringerRedHood},
                              {{0.32, 0.00, 0.64, 1.00}, drawGiftBringerWithFir},
                              {{0.68, 0.047, 1.00, 1.00}, drawGiftBringerWithSack}}, {}},
    {GiftBringerRedHood, 418, 308, {}, CutOut{GiftBringers, 0, Placement::Centred}},
    {GiftBringerWithFir, 418, 308, {}, CutOut{GiftBringers, 1, Placement::InPlace}},
    {GiftBringerWithSack, 418, 308, {}, CutOut{GiftBringers, 2, Placement::Centred}},
    {Bells, 315, 210, {{{0.00, 0.00, 0.47, 1.00}, drawGoldBell},
                       {{0.52, 0.03, 1.00, 0.97}, drawWhiteBell}}, {}},
    {GoldBell, 315, 210, {}, CutOut{Bells, 0, Placement::InPlace}},
    {WhiteBell, 315, 210, {}, CutOut{Bells, 1, Placement::Centred}},
    {ToySoldier, 100, 226, {{kWhole, drawToySoldier}}, {}},
    {BlueBauble, 210, 227, {{kWhole, drawBlueBauble}}, {}},
    {BrideAndGroom, 274, 318, {{{0.00, 0.03, 0.50, 1.00}, drawBride},
                               {{0.60, 0.00, 1.00, 1.00}, drawGroom}}, {}},
    {Bride, 274, 318, {}, CutOut{BrideAndGroom, 0, Placement::InPlace}},
    {Groom, 274, 318, {}, CutOut{BrideAndGroom, 1, Placement::Centred}},
    {Chapel, 194, 313, {{kWhole, drawChapel}}, {}},
    {Church, 178, 364, {{kWhole, drawChurch}}, {}},
    {House, 178, 286, {{kWhole, drawHouse}}, {}},
    {SilverAndBlueCottages, 306, 408, {{{0.024, 0.50, 0.466, 0.98}, drawSilverCottage},
                                       {{0.53, 0.50, 0.98, 0.98}, drawBlueCottage}}, {}},
    {SilverCottage, 306, 408, {}, CutOut{SilverAndBlueCottages, 0, Placement::Centred}},
    {BlueCottage, 306, 408, {}, CutOut{SilverAndBlueCottages, 1, Placement::CentredVertically}},
    {YellowAndRedCottages, 306, 408, {{{0.04, 0.50, 0.47, 0.97}, drawYellowCottage},
                                      {{0.522, 0.503, 0.967, 0.968}, drawRedCottage}}, {}},
    {YellowCottage, 306, 408, {}, CutOut{YellowAndRedCottages, 0, Placement::At, 0.02, 0.01}},
    {RedCottage, 306, 408, {}, CutOut{YellowAndRedCottages, 1, Placement::Centred}},
};

}  // namespace

std::span<const Recipe> recipes()
{
    return kRecipes;
}

const Recipe& recipeFor(PictureId id)
{
    for (const Recipe& recipe : kRecipes)
        if (recipe.id == id)
            return recipe;
    throw std::logic_error("picture without a recipe");
}

}  // namespace assets::generator
