/*
 * Holds the current caption and visibility of each control, indexed like the layout table, and
 * applies the changes an operation asks for. A lookup gives a handle, the setters check it, store
 * the value and note the control as changed, and takeChanged hands that list over. Refused changes
 * come back as status codes; the two error calls throw instead.
 */
#include "form_adapter.h"

#include "amount_text.h"
#include "layout.h"
#include "run_time_error.h"

#include <QLocale>

#include <algorithm>

namespace window {

namespace {

// The length is passed on because a string_view need not end in a zero byte.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FormAdapter::FormAdapter()
{
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        captions_[i] = fromUtf8(kLayout[i].caption);
        shown_[i] = kLayout[i].visibleAtStart;
    }
}

std::vector<std::size_t> FormAdapter::takeChanged()
{
    // Leaves the list empty, so each change is handed out once and the next call reports only what
    // came later.
    return std::exchange(changed_, {});
}

// Members of a control array are not found by their shared name alone.
sales::Control FormAdapter::lookUp(std::string_view name)
{
    for (std::size_t i = 0; i < kLayout.size(); ++i)
        if (kLayout[i].name == name && kLayout[i].index < 0)
            return {static_cast<int>(i)};
    // A default handle stands for not found; the setters answer it with kNoSuchControl.
    return {};
}

bool FormAdapter::isControl(sales::Control control) const
{
    return control.handle >= 0 && static_cast<std::size_t>(control.handle) < kLayout.size();
}

void FormAdapter::markChanged(std::size_t control)
{
    // A control changed twice is listed once, at the place of its first change.
    if (std::find(changed_.begin(), changed_.end(), control) == changed_.end())
        changed_.push_back(control);
}

sales::Status FormAdapter::setCaption(sales::Control control, std::string_view text)
{
    if (!isControl(control))
        return kNoSuchControl;
    const auto i = static_cast<std::size_t>(control.handle);
    // Only labels have a caption that can be set; a picture or the button is refused and nothing
    // is stored.
    if (kLayout[i].kind != Kind::Label)
        return kNoSuchProperty;
    captions_[i] = fromUtf8(text);
    markChanged(i);
    return kChanged;
}

// The button has its own window and is never shown or hidden by an operation.
sales::Status FormAdapter::setVisible(sales::Control control, bool visible)
{
    if (!isControl(control))
        return kNoSuchControl;
    const auto i = static_cast<std::size_t>(control.handle);
    if (kLayout[i].kind == Kind::Button)
        return kNoSuchProperty;
    shown_[i] = visible;
    // Marked even when the value is the same as before; no comparison is made.
    markChanged(i);
    return kChanged;
}

void FormAdapter::failedChange(sales::Status status, sales::Control control, sales::ControlKind kind,
                               sales::Property property)
{
    // The handle is checked before it indexes the table, so an unknown control still gets a
    // readable message.
    const QString name = isControl(control)
        ? QString::fromLatin1(kLayout[static_cast<std::size_t>(control.handle)].name)
        : QStringLiteral("(няма такъв)");
    const QString what = kind == sales::ControlKind::Label ? QStringLiteral("надпис") : QStringLiteral("картина");
    const QString changed = property == sales::Property::Caption ? QStringLiteral("Caption") : QStringLiteral("Visible");
    // The three texts go in together, so a percent sign in one of them is not taken for a
    // placeholder; the status then fills %4.
    throw RunTimeError(kFailedChangeError, QStringLiteral("Свойството %1 на %2 (%3) не може да бъде променено (код %4).")
                                               .arg(changed, name, what)
                                               .arg(status));
}

std::string FormAdapter::numberToText(double value)
{
    // The separator is read from the system's regional settings at each call: 2.5 becomes 2,5
    // under Bulgarian ones.
    return sales::amountText(value, QLocale::system().decimalPoint().toStdString());
}

void FormAdapter::floatingPointError()
{
    throw RunTimeError(kFloatingPointError, QStringLiteral("Препълване или недопустима операция при изчисляване на сумата."));
}

}  // namespace window
