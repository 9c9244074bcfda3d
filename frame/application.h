#pragma once

#include "frame/form.h"
#include "frame/windowstack.h"

#include <QList>
#include <QRect>

#include <functional>
#include <memory>

class QApplication;
class QScreen;

// The application object the pages' start-up expects: Initialize, CreateForm (the first
// form created becomes the main window), Run.
class TApplication final
{
public:
    TApplication();
    ~TApplication();

    // Reads no argument, variable or setting of its own; exits with a sentence on stderr when
    // there is no display to show the windows on. Where it makes the Qt application itself
    // and the system's scale factor would put a window's frame outside the screen's available
    // area, it lowers the book's scale factor, all windows alike, to the largest that fits,
    // down to 1 (unless QT_SCALE_FACTOR names one).
    void Initialize();

    // The client areas of the windows as their content declares them: the menu strip, and
    // the pages (the title page's too) over one another below it.
    static constexpr QRect stripArea{20, 29, 876, 20};
    static constexpr QRect pagesArea{20, 70, 884, 620};
    // The largest scale factor, at most the screen's own and not below 1, at which the
    // windows and the frames the system may draw round them fit the screen's available area.
    static qreal fittingScale(const QScreen *screen);

    template <class T> void CreateForm(T *&reference)
    {
        reference = new T();
        adopt(reference);
    }

    // Shows the main window and processes events until it is closed; then destroys every
    // window. Returns the exit code. With createNext, which makes the next of the other
    // windows and says whether any is left, the main window is shown first and the others
    // are made before any input is handled: one at a time while the main window waits to be
    // painted, then the rest. Its activated signal waits for them.
    int Run(const std::function<bool()> &createNext = {});

    TForm *MainForm() const { return m_main; }
    // Window n of the registry, counted from 1 in the order the windows were created.
    TForm *Form(int n) const;
    const QList<TForm *> &Forms() const { return m_stack.windows(); }
    // The windows as the student meets them: which is in front, what each leads to.
    WindowStack &stack() { return m_stack; }
    // Destroys every window (Run does it when the main window closes).
    void DestroyForms();

private:
    void adopt(TForm *form);
    // Moves the windows that pile with the main window down, all alike, just as far as it
    // takes for no frame of theirs to cover a window declared above them (the window
    // manager's title bars may be taller than the layout leaves room for).
    void clearFramesAbove();
    // Keeps the windows declared above the pages in front of them, whatever the window
    // manager does with the pages' places: kwin keeps every frame inside the work area, and
    // above a task bar on a 768-px screen there is no room for the pages below the strip
    // (which it makes as high as its title bar); mutter's shadows reach beyond the frames.
    void keepInFrontOfPages();

    std::unique_ptr<QApplication> m_app;
    WindowStack m_stack;
    TForm *m_main = nullptr;
    int m_shift = 0;
};

extern TApplication Application;
