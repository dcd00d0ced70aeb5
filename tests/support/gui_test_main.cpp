// Widget tests run offscreen with one QApplication for the whole executable.
#include "app/program_style.h"
#include "windows/desktop/desktop_pictures.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's own style over the platform's, as the program starts.
    QApplication::setStyle(new cyclora::app::ProgramStyle);
    // Printing and SVG from the module's own code, linked in: the program loads it from a file.
    static const cyclora::platform::DesktopPictures pictures;
    cyclora::platform::usePictureModule(&pictures);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
