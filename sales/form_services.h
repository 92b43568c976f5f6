#pragma once
// What the purchase operations need from the window they run in: finding a control by
// name, changing its caption or visibility, reporting a failed change or a floating-point
// fault as a run-time error, and turning an amount into text by the user's settings.
// The window implements it on its toolkit; tests implement it with a recording fake.

#include <string>
#include <string_view>

namespace sales {

// A control handed out by a lookup, held for one change.
struct Control {
    int handle = -1;
};

enum class ControlKind { Label, Picture };
enum class Property { Caption, Visible };

// Negative on failure.
using Status = int;

class FormServices {
public:
    virtual Control lookUp(std::string_view name) = 0;
    virtual Status setCaption(Control control, std::string_view text) = 0;
    virtual Status setVisible(Control control, bool visible) = 0;

    // The result check for a change that reported failure. Raises a run-time error.
    [[noreturn]] virtual void failedChange(Status status, Control control, ControlKind kind, Property property) = 0;

    // The amount text: the user's decimal separator, at most 15 significant digits.
    virtual std::string numberToText(double value) = 0;

    // Raised when adding to the amount faulted. Does not return.
    [[noreturn]] virtual void floatingPointError() = 0;

protected:
    ~FormServices() = default;
};

}  // namespace sales
