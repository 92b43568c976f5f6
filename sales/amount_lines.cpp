// The two kinds of change the operations make, each one lookup, one change and one check.

#include "sales_counter.h"

#include <string>

namespace sales {

namespace {
constexpr std::string_view kCurrency = "лв.";
}

void SalesCounter::changeVisibility(std::string_view name, ControlKind kind, bool visible)
{
    const Control control = form_.lookUp(name);
    const Status status = form_.setVisible(control, visible);
    if (status < 0)
        form_.failedChange(status, control, kind, Property::Visible);
}

void SalesCounter::writeAmountLine(std::string_view name, std::string_view prefix)
{
    const Control line = form_.lookUp(name);
    const std::string caption = std::string(prefix) + form_.numberToText(BasketTotal) + std::string(kCurrency);
    const Status status = form_.setCaption(line, caption);
    if (status < 0)
        form_.failedChange(status, line, ControlKind::Label, Property::Caption);
}

}  // namespace sales
