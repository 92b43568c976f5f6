/*
 * Turns a position in the layout table into an operation, then runs that operation on the sales
 * counter. The two steps are separate, so a binding can be looked up without running anything.
 */
#include "click_wiring.h"

#include "layout.h"

namespace window {

namespace {
constexpr std::string_view kPayButton = "Command1";
constexpr std::string_view kNewPurchaseLine = "Label22";
}  // namespace

Binding bindingOf(std::size_t control)
{
    const ControlSpec& spec = kLayout[control];
    // Array members share one name, so they are ruled out before any name is compared.
    if (spec.index >= 0)
        return {};
    if (spec.name == kPayButton)
        return {Binding::Operation::Pay};
    if (spec.name == kNewPurchaseLine)
        return {Binding::Operation::NewPurchase};
    // The binding points into the product table itself. Only this case sets row, and run reads it
    // only for Product.
    for (const sales::ProductRow& row : sales::kProducts)
        if (row.hotSpot == spec.name)
            return {Binding::Operation::Product, &row};
    return {};
}

void run(const Binding& binding, sales::SalesCounter& counter)
{
    switch (binding.operation) {
    case Binding::Operation::None:
        return;
    case Binding::Operation::Pay:
        counter.OnPayClick();
        return;
    case Binding::Operation::NewPurchase:
        counter.OnNewPurchaseClick();
        return;
    case Binding::Operation::Product:
        counter.OnProductClick(*binding.row);
        return;
    }
}

}  // namespace window
