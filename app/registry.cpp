#include "app/registry.h"

#include "app/navigation.h"
#include "frame/application.h"
#include "pages/units.h"

namespace {

void createForms(int first, int last)
{
    pagelist::createInOrder(
        [](auto *&form) {
            Application.CreateForm(form);
        },
        first, last);
}

} // namespace

void CreateForms()
{
    CreateTitlePage();
    CreateOtherForms();
}

void CreateTitlePage()
{
    createForms(1, 1);
}

void CreateOtherForms()
{
    createForms(2, pagelist::count);
    navigation::wire();
}
