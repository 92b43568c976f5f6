/*
 * Holds the window's static description in one compile-time table and checks it while compiling. A
 * row's zero-based position is the control number used by the hit test, the painting, the
 * captions, the visibility bits and the picture cache; its place field is that position plus one.
 * Reordering rows therefore changes behaviour: order decides which control covers another and
 * which takes a click. The functions after the table are constexpr so that the static_asserts at
 * the end can run them, and a row that breaks a checked rule stops the build.
 */
#pragma once
// The window's 66 controls in their stored order. Place 1 lies on top of every later
// place: painting walks the table from the end, the hit test from the start.

#include "control_spec.h"

#include "product_table.h"

#include <array>
#include <cstddef>

namespace window {

// Both sizes are whole multiples of 15 twips, so the integer division that sizes the window loses
// nothing: 713 * 15 = 10695 and 598 * 15 = 8970.
inline constexpr int kClientWidth = 10695;   // twips: 713 pixels
inline constexpr int kClientHeight = 8970;   // twips: 598 pixels

namespace layout_table {

using enum Kind;
using enum Alignment;
using enum BackStyle;
using enum Colour;
using enum assets::PictureId;
using window::Font;

// Rectangles are left, top, width and height in twips and may reach past the window: Image1 starts
// at -2520, which is -168 pixels, and ends at 13335, beyond the client width of 10695. Transparent
// labels fill no background but still catch clicks: Label3 (place 4) has the same rectangle as
// Image4 (place 64), so a click there resolves to position 3 while Label3 is shown. The table
// never changes; the captions and visibility of the moment are kept in FormAdapter. A Picture row
// has to name its picture, since StartUp dereferences that field without testing it.
inline constexpr std::array<ControlSpec, 66> kLayout{{
    {.place = 1, .name = "Command1", .kind = Button, .rect = {3960, 6840, 2295, 735}, .caption = "Плати", .backColour = Grey},
    {.place = 2, .name = "Label22", .kind = Label, .rect = {3960, 7920, 2295, 495}, .caption = "Плащането е извършено ! Натиснете за нови покупки .", .alignment = Centre, .backStyle = Transparent, .foreColour = White},
    {.place = 3, .name = "Label21", .kind = Label, .rect = {840, 7800, 2295, 615}, .caption = "", .backStyle = Transparent, .foreColour = White},
    {.place = 4, .name = "Label3", .kind = Label, .rect = {840, 0, 1455, 1935}, .backStyle = Transparent},
    {.place = 5, .name = "Image34", .kind = Picture, .rect = {8160, 7320, 855, 855}, .visibleAtStart = false, .picture = RedCottage},
    {.place = 6, .name = "Image33", .kind = Picture, .rect = {9120, 7080, 855, 855}, .visibleAtStart = false, .picture = YellowCottage},
    {.place = 7, .name = "Image32", .kind = Picture, .rect = {7800, 6720, 855, 855}, .visibleAtStart = false, .picture = BlueCottage},
    {.place = 8, .name = "Image31", .kind = Picture, .rect = {6960, 6600, 855, 855}, .visibleAtStart = false, .picture = SilverCottage},
    {.place = 9, .name = "Image30", .kind = Picture, .rect = {8400, 7080, 495, 735}, .visibleAtStart = false, .picture = House},
    {.place = 10, .name = "Image29", .kind = Picture, .rect = {9000, 7080, 495, 735}, .visibleAtStart = false, .picture = Church},
    {.place = 11, .name = "Image28", .kind = Picture, .rect = {7560, 6960, 495, 735}, .visibleAtStart = false, .picture = Chapel},
    {.place = 12, .name = "Image27", .kind = Picture, .rect = {8040, 6960, 855, 735}, .visibleAtStart = false, .picture = Groom},
    {.place = 13, .name = "Image26", .kind = Picture, .rect = {8400, 6960, 855, 735}, .visibleAtStart = false, .picture = Bride},
    {.place = 14, .name = "Image25", .kind = Picture, .rect = {9240, 7320, 495, 495}, .visibleAtStart = false, .picture = BlueBauble},
    {.place = 15, .name = "Image24", .kind = Picture, .rect = {8280, 6960, 375, 855}, .visibleAtStart = false, .picture = ToySoldier},
    {.place = 16, .name = "Image23", .kind = Picture, .rect = {8640, 7080, 615, 375}, .visibleAtStart = false, .picture = WhiteBell},
    {.place = 17, .name = "Image22", .kind = Picture, .rect = {7080, 6960, 615, 375}, .visibleAtStart = false, .picture = GoldBell},
    {.place = 18, .name = "Image21", .kind = Picture, .rect = {8160, 7080, 1215, 855}, .visibleAtStart = false, .picture = GiftBringerWithSack},
    {.place = 19, .name = "Image20", .kind = Picture, .rect = {7200, 6840, 1215, 855}, .visibleAtStart = false, .picture = GiftBringerWithFir},
    {.place = 20, .name = "Image19", .kind = Picture, .rect = {8640, 7080, 1215, 855}, .visibleAtStart = false, .picture = GiftBringerRedHood},
    {.place = 21, .name = "Label20", .kind = Label, .rect = {9360, 4560, 1095, 1215}, .backStyle = Transparent},
    {.place = 22, .name = "Label19", .kind = Label, .rect = {8280, 4560, 1095, 1215}, .backStyle = Transparent},
    {.place = 23, .name = "Label18", .kind = Label, .rect = {7080, 4560, 1215, 1215}, .backStyle = Transparent},
    {.place = 24, .name = "Label17", .kind = Label, .rect = {5880, 4560, 1215, 1215}, .backStyle = Transparent},
    {.place = 25, .name = "Label16", .kind = Label, .rect = {4320, 4080, 1455, 1695}, .backStyle = Transparent},
    {.place = 26, .name = "Label15", .kind = Label, .rect = {2520, 4080, 1335, 1695}, .backStyle = Transparent},
    {.place = 27, .name = "Label14", .kind = Label, .rect = {720, 4080, 1455, 1695}, .backStyle = Transparent},
    {.place = 28, .name = "Label13", .kind = Label, .rect = {9000, 2160, 1095, 1695}, .backStyle = Transparent},
    {.place = 29, .name = "Label12", .kind = Label, .rect = {7920, 2160, 1095, 1695}, .backStyle = Transparent},
    {.place = 30, .name = "Label11", .kind = Label, .rect = {5400, 2280, 1695, 1575}, .backStyle = Transparent},
    {.place = 31, .name = "Label10", .kind = Label, .rect = {3720, 2160, 975, 1695}, .backStyle = Transparent},
    {.place = 32, .name = "Label9", .kind = Label, .rect = {1680, 2400, 1095, 1455}, .backStyle = Transparent},
    {.place = 33, .name = "Label8", .kind = Label, .rect = {480, 2400, 1095, 1455}, .backStyle = Transparent},
    {.place = 34, .name = "Label7", .kind = Label, .rect = {9120, 240, 975, 1695}, .backStyle = Transparent},
    {.place = 35, .name = "Label2", .kind = Label, .rect = {840, 7320, 2055, 855}, .caption = "Дължите : 0,00лв.", .backStyle = Transparent, .foreColour = White, .font = Font::AmountDue},
    {.place = 36, .name = "Image15", .kind = Picture, .rect = {-480, 6120, 4815, 2895}, .picture = Wallet},
    {.place = 37, .name = "Label1", .index = 10, .kind = Label, .rect = {6840, 5760, 2895, 255}, .caption = "Цена: 2лв", .alignment = Centre},
    {.place = 38, .name = "Label1", .index = 9, .kind = Label, .rect = {4440, 5760, 1095, 255}, .caption = "Цена: 4лв", .alignment = Centre},
    {.place = 39, .name = "Label1", .index = 8, .kind = Label, .rect = {2640, 5760, 1095, 255}, .caption = "Цена: 3,75лв", .alignment = Centre},
    {.place = 40, .name = "Label1", .index = 7, .kind = Label, .rect = {840, 5760, 1215, 255}, .caption = "Цена: 3.25лв", .alignment = Centre},
    {.place = 41, .name = "Label1", .index = 6, .kind = Label, .rect = {8400, 3840, 975, 255}, .caption = "Цена: 2лв", .alignment = Centre},
    {.place = 42, .name = "Label1", .index = 5, .kind = Label, .rect = {5640, 3840, 1215, 255}, .caption = "Цена: 0,50лв", .alignment = Centre},
    {.place = 43, .name = "Label1", .index = 4, .kind = Label, .rect = {3720, 3840, 975, 255}, .caption = "Цена: 2лв", .alignment = Centre},
    {.place = 44, .name = "Label1", .index = 3, .kind = Label, .rect = {1080, 3840, 975, 255}, .caption = "Цена: 1лв", .alignment = Centre},
    {.place = 45, .name = "Label1", .index = 2, .kind = Label, .rect = {8040, 1920, 1095, 255}, .caption = "Цена: 2,50лв", .alignment = Centre},
    {.place = 46, .name = "Label1", .index = 1, .kind = Label, .rect = {4440, 1920, 1095, 255}, .caption = "Цена: 1,50лв", .alignment = Centre},
    {.place = 47, .name = "Label1", .index = 0, .kind = Label, .rect = {1080, 1920, 975, 255}, .caption = "Цена: 15лв", .alignment = Centre},
    {.place = 48, .name = "Image14", .kind = Picture, .rect = {8160, 3360, 2295, 2415}, .picture = YellowAndRedCottages},
    {.place = 49, .name = "Image13", .kind = Picture, .rect = {5880, 3360, 2295, 2415}, .picture = SilverAndBlueCottages},
    {.place = 50, .name = "Image12", .kind = Picture, .rect = {4320, 4080, 1335, 1575}, .picture = House},
    {.place = 51, .name = "Image11", .kind = Picture, .rect = {2520, 4080, 1335, 1575}, .picture = Church},
    {.place = 52, .name = "Image10", .kind = Picture, .rect = {720, 4080, 1455, 1575}, .picture = Chapel},
    {.place = 53, .name = "Image8", .kind = Picture, .rect = {7920, 2160, 2055, 1695}, .picture = BrideAndGroom},
    {.place = 54, .name = "Image7", .kind = Picture, .rect = {5520, 2280, 1575, 1575}, .picture = BlueBauble},
    {.place = 55, .name = "Image6", .kind = Picture, .rect = {3840, 2160, 735, 1695}, .picture = ToySoldier},
    {.place = 56, .name = "Image3", .kind = Picture, .rect = {480, 2280, 2295, 1575}, .picture = Bells},
    {.place = 57, .name = "Image16", .kind = Picture, .rect = {8520, 6840, 735, 975}, .visibleAtStart = false, .picture = FirTree},
    {.place = 58, .name = "Label4", .kind = Label, .rect = {3120, 120, 3255, 1815}, .backStyle = Transparent},
    {.place = 59, .name = "Label5", .kind = Label, .rect = {6960, 240, 975, 1695}, .backStyle = Transparent},
    {.place = 60, .name = "Label6", .kind = Label, .rect = {7920, 240, 1215, 1695}, .backStyle = Transparent},
    {.place = 61, .name = "Image18", .kind = Picture, .rect = {7440, 6840, 1695, 975}, .visibleAtStart = false, .picture = FirSpray},
    {.place = 62, .name = "Image2", .kind = Picture, .rect = {6840, 6000, 3375, 3135}, .picture = Basket},
    {.place = 63, .name = "Image1", .kind = Picture, .rect = {-2520, 120, 15855, 7335}, .picture = Shelves},
    {.place = 64, .name = "Image4", .kind = Picture, .rect = {840, 0, 1455, 1935}, .picture = FirTree},
    {.place = 65, .name = "Image5", .kind = Picture, .rect = {3240, 0, 3375, 2175}, .picture = FirSpray},
    {.place = 66, .name = "Image9", .kind = Picture, .rect = {6960, 240, 3135, 1815}, .picture = GiftBringers},
}};

}  // namespace layout_table

using layout_table::kLayout;

// Taken from the array's declared size; valid control positions run from 0 to 65.
inline constexpr std::size_t kControlCount = kLayout.size();

// Walks the whole table because labels and pictures are interleaved. A comparison adds 1 when it
// holds and 0 when not, so Kind::Button gives 1, from place 1 alone.
constexpr std::size_t countOf(Kind kind)
{
    std::size_t n = 0;
    for (const ControlSpec& c : kLayout)
        n += c.kind == kind;
    return n;
}

// Compares each row's place with its position plus one and stops at the first difference. If the
// rows of places 2 and 3 were swapped, position 1 would hold 3 where 2 is expected, and the result
// would be false.
constexpr bool placesInStoredOrder()
{
    for (std::size_t i = 0; i < kLayout.size(); ++i)
        if (kLayout[i].place != static_cast<int>(i) + 1)
            return false;
    return true;
}

// Looks a control up by name and tells whether it has the given kind and starting visibility. The
// first row without an index that bears the name decides, so the Label1 rows, numbered 0 to 10,
// are passed over and asking for Label1 gives false. Image34 asked for as a picture hidden at
// start gives true; asked for as shown, it gives false.
constexpr bool isControl(std::string_view name, Kind kind, bool visibleAtStart)
{
    for (const ControlSpec& c : kLayout)
        if (c.name == name && c.index < 0)
            return c.kind == kind && c.visibleAtStart == visibleAtStart;
    // An unknown or misspelt name ends here and counts as a mismatch.
    return false;
}

// Every product's hot spot is a shown label and its thumbnail a hidden picture.
constexpr bool productsMatchTheLayout()
{
    // One bad row is enough for false. Products name their controls as text, so this is where a
    // misspelt name, a hot spot hidden at start or a thumbnail shown at start comes to light
    // before the program runs.
    for (const sales::ProductRow& row : sales::kProducts)
        if (!isControl(row.hotSpot, Kind::Label, true) || !isControl(row.thumbnail, Kind::Picture, false))
            return false;
    return true;
}

// The same number is written out as the size of FormAdapter's captions, of Visibility and of
// PictureCache's entries, which are indexed by control position. A table of another size needs
// those changed with it.
static_assert(kControlCount == 66);
static_assert(placesInStoredOrder());
// 32 + 33 + 1 = 66 accounts for each row once; changing a row's kind moves two of these numbers.
static_assert(countOf(Kind::Label) == 32 && countOf(Kind::Picture) == 33 && countOf(Kind::Button) == 1);
// FormWindow depends on this too: its kPayButton is 0, and the widget's caption, colour, rectangle
// and click all use that position.
static_assert(kLayout[0].kind == Kind::Button, "the button is looked at first by the hit test");
// Renaming a control or changing its kind or starting visibility fails here when a product refers
// to it, so the product table has to change along.
static_assert(productsMatchTheLayout());

}  // namespace window
