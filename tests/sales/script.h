#pragma once
// Runs a purchase written as words: a hot spot's name clicks that product, "Pay" pays,
// "New" starts a new purchase.

#include "sales_counter.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace sales::testing {

inline const ProductRow& rowOf(std::string_view hotSpot)
{
    for (const ProductRow& row : kProducts)
        if (row.hotSpot == hotSpot)
            return row;
    throw std::invalid_argument("no such hot spot");
}

inline void run(SalesCounter& counter, std::string_view action)
{
    if (action == "Pay")
        counter.OnPayClick();
    else if (action == "New")
        counter.OnNewPurchaseClick();
    else
        counter.OnProductClick(rowOf(action));
}

inline void run(SalesCounter& counter, const std::vector<std::string_view>& actions)
{
    for (std::string_view action : actions)
        run(counter, action);
}

}  // namespace sales::testing
