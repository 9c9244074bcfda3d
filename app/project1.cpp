#include "app/registry.h"
#include "frame/application.h"

// The arguments are unused (the book reads none), but Windows' entry point passes them on.
int main(int, char **)
{
    Application.Initialize();
    CreateTitlePage();
    // The student sees the title page first; the other windows are made while it comes up
    // and right after, before any input is handled.
    return Application.Run(CreateNextForm);
}
