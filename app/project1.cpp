#include "app/registry.h"
#include "frame/application.h"

int main()
{
    Application.Initialize();
    CreateForms();
    return Application.Run();
}
