#include "app/registry.h"
#include "frame/application.h"

// The arguments are unused (the book reads none), but Windows' entry point passes them on.
int main(int, char **)
{
    Application.Initialize();
    CreateForms();
    return Application.Run();
}
