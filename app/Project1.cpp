/*
 * Initialises the application object, creates the main form through Form1 and returns Run's
 * result.
 */
#include "Unit1.hpp"
#include "application.hpp"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    forms::Application.Initialize();
    forms::Application.CreateForm(Form1);
    return forms::Application.Run();
}
