// Builds the window from its layout, shows it in its start state and runs the loop until
// it is closed.

#include "form_window.h"
#include "start_up.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The toolkit ends the process with an abort when it finds no display; say so plainly
// and end with status 1 instead.
void noDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fputs("tarvelin: no display is available to show the window on.\n", stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("tarvelin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVELIN_VERSION));

    // Decoding the pictures takes longer than the toolkit takes to start, so it begins first.
    window::StartUp startUp;

    const QtMessageHandler toolkitHandler = qInstallMessageHandler(noDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(toolkitHandler);

    window::FormWindow form(startUp);
    form.centreOnScreen();
    form.show();
    return app.exec();
}
