/*
 * Makes the book's windows one per call, taking the number of forms that already exist as the only
 * record of progress.
 */
#include "app/registry.h"

#include "app/navigation.h"
#include "frame/application.h"
#include "pages/units.h"

void CreateForms()
{
    CreateTitlePage();
    while (CreateNextForm()) {
    }
}

namespace {

void createForm(int n)
{
    pagelist::createInOrder(
        [](auto *&form) {
            Application.CreateForm(form);
        },
        n, n);
}

} // namespace

void CreateTitlePage()
{
    createForm(1);
}

bool CreateNextForm()
{
    // With 5 forms made, next is 6, so a form created elsewhere would shift the numbering.
    const auto next = int(Application.Forms().size()) + 1;
    if (next > pagelist::count)
        return false;
    createForm(next);
    if (next < pagelist::count)
        return true;
    navigation::wire();
    return false;
}
