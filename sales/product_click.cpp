/*
 * Adds the price first, so a faulting addition is reported before the amount line or the thumbnail
 * is touched.
 */
#include "amount_line_names.h"
#include "checked_add.h"
#include "sales_counter.h"

namespace sales {

void SalesCounter::OnProductClick(const ProductRow& row)
{
    if (addAndTestFault(BasketTotal, row.price))
        form_.floatingPointError();
    writeAmountLine(kAmountDueLine, kDuePrefix);
    changeVisibility(row.thumbnail, ControlKind::Picture, true);
}

}  // namespace sales
