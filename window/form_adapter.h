#pragma once
// The window's side of FormServices: the captions and visibility the controls have now,
// changed by name one at a time, each change reporting a status. It remembers which
// controls changed so that the window repaints them once the operation has returned.

#include "form_services.h"
#include "hit_test.h"

#include <QString>

#include <array>
#include <vector>

namespace window {

inline constexpr sales::Status kChanged = 0;
inline constexpr sales::Status kNoSuchControl = -1;
inline constexpr sales::Status kNoSuchProperty = -2;

class FormAdapter final : public sales::FormServices {
public:
    FormAdapter();

    const QString& caption(std::size_t control) const { return captions_[control]; }
    const Visibility& shown() const { return shown_; }

    // The controls changed since the last call, each once.
    std::vector<std::size_t> takeChanged();

    sales::Control lookUp(std::string_view name) override;
    sales::Status setCaption(sales::Control control, std::string_view text) override;
    sales::Status setVisible(sales::Control control, bool visible) override;
    [[noreturn]] void failedChange(sales::Status status, sales::Control control, sales::ControlKind kind,
                                   sales::Property property) override;
    std::string numberToText(double value) override;
    [[noreturn]] void floatingPointError() override;

private:
    bool isControl(sales::Control control) const;
    void markChanged(std::size_t control);

    std::array<QString, 66> captions_;
    Visibility shown_;
    std::vector<std::size_t> changed_;
};

}  // namespace window
