#pragma once
// Which operation a Click of each control runs: the button pays, the new-purchase line
// starts a new purchase, each product hot spot buys its row; every other control, and
// the bare window, runs nothing.

#include "product_table.h"
#include "sales_counter.h"

#include <cstddef>

namespace window {

struct Binding {
    enum class Operation { None, Pay, NewPurchase, Product };
    Operation operation = Operation::None;
    const sales::ProductRow* row = nullptr;
};

Binding bindingOf(std::size_t control);

void run(const Binding& binding, sales::SalesCounter& counter);

}  // namespace window
