/*
 * Clears the total before anything else, so the amount line written at the end shows zero once the
 * thumbnails are hidden.
 */
#include "amount_line_names.h"
#include "sales_counter.h"

namespace sales {

void SalesCounter::OnNewPurchaseClick()
{
    BasketTotal = +0.0;
    changeVisibility(kPaidAmountLine, ControlKind::Label, false);
    changeVisibility(kAmountDueLine, ControlKind::Label, true);
    for (const ProductRow& row : kProducts)
        changeVisibility(row.thumbnail, ControlKind::Picture, false);
    writeAmountLine(kAmountDueLine, kDuePrefix);
}

}  // namespace sales
