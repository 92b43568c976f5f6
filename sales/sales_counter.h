#pragma once
// The amount of the current purchase and the three operations on it. The operations reach
// the window only through FormServices, one control at a time; a failure raised there
// ends the operation, and nothing done before it is undone.

#include "form_services.h"
#include "product_table.h"

namespace sales {

class SalesCounter {
public:
    explicit SalesCounter(FormServices& form) : form_(form) {}

    void OnProductClick(const ProductRow& row);
    void OnPayClick();
    void OnNewPurchaseClick();

    double basketTotal() const { return BasketTotal; }

private:
    void changeVisibility(std::string_view name, ControlKind kind, bool visible);
    void writeAmountLine(std::string_view name, std::string_view prefix);

    FormServices& form_;
    double BasketTotal = 0.0;
};

}  // namespace sales
