#include "amount_line_names.h"
#include "sales_counter.h"

namespace sales {

// Pay shows the amount; it does not close the purchase.
void SalesCounter::OnPayClick()
{
    changeVisibility(kAmountDueLine, ControlKind::Label, false);
    writeAmountLine(kPaidAmountLine, kPaidPrefix);
    changeVisibility(kPaidAmountLine, ControlKind::Label, true);
}

}  // namespace sales
