#include "app/registry.h"

#include "app/navigation.h"
#include "frame/application.h"
#include "pages/units.h"

void CreateForms()
{
    pagelist::createInOrder([](auto *&form) {
        Application.CreateForm(form);
    });
    navigation::wire();
}
