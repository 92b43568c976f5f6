/*
 * Holds the controls in a vector and uses the index as the handle, with a map from name to index
 * beside it. An operation looks a control up, changes it through the handle and gets a status
 * back; the test then reads the result by name or as a snapshot. Both setters share one counter,
 * which decides the change that fails. The calls that must not return throw RunTimeError, and the
 * form stays readable afterwards.
 */
#pragma once
// A window of named controls for the purchase operations, in the start state the real
// window opens in. It records every change, can be told to fail the Nth one, and raises
// run-time errors as exceptions so a test can look at what was left behind.

#include "amount_text.h"
#include "form_services.h"
#include "product_table.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace sales::testing {

struct ControlState {
    ControlKind kind;
    std::string caption;
    bool visible;
    // Lets a test compare two whole snapshots with one EXPECT_EQ.
    bool operator==(const ControlState&) const = default;
};

struct RunTimeError : std::runtime_error {
    RunTimeError(std::string what, Status status, std::string control, ControlKind kind, Property property)
        : std::runtime_error(what), status(status), control(std::move(control)), kind(kind), property(property) {}
    Status status;
    std::string control;
    ControlKind kind;
    Property property;
};

// Must differ from 0, which the setters return for success.
inline constexpr Status kFailure = -7;

class FakeForm final : public FormServices {
public:
    explicit FakeForm(std::string decimalSeparator = ",") : separator_(std::move(decimalSeparator))
    {
        add("Label2", {ControlKind::Label, "Дължите : 0,00лв.", true});
        add("Label21", {ControlKind::Label, "", true});
        for (const ProductRow& row : kProducts)
            add(std::string(row.thumbnail), {ControlKind::Picture, "", false});
    }

    const ControlState& control(const std::string& name) const { return controls_.at(names_.at(name)); }
    std::map<std::string, ControlState> snapshot() const
    {
        std::map<std::string, ControlState> all;
        for (const auto& [name, handle] : names_)
            all.emplace(name, controls_[handle]);
        return all;
    }
    // The change counted as `n` from now on (1 = the next one) reports failure.
    void failChange(int n) { failAt_ = changes_ + n; }

    Control lookUp(std::string_view name) override
    {
        auto found = names_.find(std::string(name));
        // An unknown name gives handle -1 instead of an error; the mistake surfaces when that
        // handle is used for a change.
        return {found == names_.end() ? -1 : found->second};
    }
    Status setCaption(Control c, std::string_view text) override
    {
        // Tested before the write, so a failed change leaves the control as it was.
        if (failsNow(c))
            return kFailure;
        controls_[c.handle].caption = text;
        return 0;
    }
    Status setVisible(Control c, bool visible) override
    {
        if (failsNow(c))
            return kFailure;
        controls_[c.handle].visible = visible;
        return 0;
    }
    [[noreturn]] void failedChange(Status status, Control c, ControlKind kind, Property property) override
    {
        throw RunTimeError("change failed", status, nameOf(c), kind, property);
    }
    std::string numberToText(double value) override { return amountText(value, separator_); }
    [[noreturn]] void floatingPointError() override
    {
        // No control is involved here: the name is empty, and the kind and property merely fill
        // the constructor's arguments.
        throw RunTimeError("floating-point error", 0, "", ControlKind::Label, Property::Caption);
    }

private:
    // The size before push_back is the index the new state will get, so the name has to be entered
    // first. Names must be distinct, because emplace keeps the older index for a repeated one.
    void add(std::string name, ControlState state)
    {
        names_.emplace(std::move(name), static_cast<int>(controls_.size()));
        controls_.push_back(std::move(state));
    }
    bool failsNow(Control c)
    {
        // A logic_error is not a RunTimeError, so a test that catches the expected failure does
        // not swallow this one.
        if (c.handle < 0)
            throw std::logic_error("change of a control that was not found");
        // Failed attempts count too, and the equality makes one change fail, not those after it.
        // With 4 changes made, failChange(2) sets failAt_ to 6, so the next change passes and the
        // one after it fails.
        return ++changes_ == failAt_;
    }
    std::string nameOf(Control c) const
    {
        for (const auto& [name, handle] : names_)
            if (handle == c.handle)
                return name;
        return "";
    }

    std::string separator_;
    std::map<std::string, int> names_;
    std::vector<ControlState> controls_;
    int changes_ = 0;
    // The counter is at least 1 when compared, so -1 means that no change fails.
    int failAt_ = -1;
};

}  // namespace sales::testing
