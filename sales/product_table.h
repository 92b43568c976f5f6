#pragma once
// The eighteen products: the hot spot that takes the product's click, its price in leva
// and the basket thumbnail the click shows, in the order of the hot spots' numbers.

#include <array>
#include <string_view>

namespace sales {

struct ProductRow {
    std::string_view hotSpot;
    double price;
    std::string_view thumbnail;
};

inline constexpr std::array<ProductRow, 18> kProducts{{
    {"Label3", 15.0, "Image16"},
    {"Label4", 1.5, "Image18"},
    {"Label5", 2.5, "Image19"},
    {"Label6", 2.5, "Image20"},
    {"Label7", 2.5, "Image21"},
    {"Label8", 1.0, "Image22"},
    {"Label9", 1.0, "Image23"},
    {"Label10", 2.0, "Image24"},
    {"Label11", 0.5, "Image25"},
    {"Label12", 2.0, "Image26"},
    {"Label13", 2.0, "Image27"},
    {"Label14", 3.25, "Image28"},
    {"Label15", 3.75, "Image29"},
    {"Label16", 4.0, "Image30"},
    {"Label17", 2.0, "Image31"},
    {"Label18", 2.0, "Image32"},
    {"Label19", 2.0, "Image33"},
    {"Label20", 2.0, "Image34"},
}};

}  // namespace sales
