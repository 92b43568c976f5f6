/*
 * Blocks in the message box until it is closed, and only then asks the event loop to stop with
 * status 3.
 */
#include "run_time_error.h"

#include <QApplication>
#include <QMessageBox>

namespace window {

void reportAndQuit(const RunTimeError& error)
{
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Тарвелин"),
                          QStringLiteral("Грешка при изпълнение %1:\n%2").arg(error.number).arg(error.text));
    QCoreApplication::exit(kRunTimeErrorExitStatus);
}

}  // namespace window
