#pragma once
// A run-time error raised by an operation: a failed change of a control or a fault in the
// amount arithmetic. The window stops taking input and hands it to its reporter.

#include <QString>

#include <functional>
#include <stdexcept>

namespace window {

struct RunTimeError : std::runtime_error {
    RunTimeError(int number, const QString& text)
        : std::runtime_error(text.toStdString()), number(number), text(text) {}
    int number;
    QString text;
};

inline constexpr int kFailedChangeError = 1;
inline constexpr int kFloatingPointError = 2;
inline constexpr int kRunTimeErrorExitStatus = 3;

using ErrorReporter = std::function<void(const RunTimeError&)>;

// Shows the error in a modal message box, then ends the program with a non-zero status.
void reportAndQuit(const RunTimeError& error);

}  // namespace window
