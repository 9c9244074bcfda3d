// Prints the walk writes-nothing.sh drives the real program through, one step a line: every
// entry of the contents menu, Forward along the reading order from it, and on every exercise
// page every exercise answered wrong and then right, with the keyboard in tab order (a choice
// by Space and the arrow keys, a box by Space) and page 28's panel clicked.
//
//   entry K        open entry K (from 1) of the contents menu
//   page N         the page now in front (a comment for the log)
//   key KEY ...    keys for xdotool, pressed in turn
//   type TEXT      a text typed into the focused field, which has its old text selected
//                  (TEXT holds no blank: the script hands it to xdotool as one word)
//   click X Y      a click at (X, Y) of the page in front
//   forward        a click on the Forward button of the page in front

#include "app/navigation.h"
#include "tests/support/exercises.h"

#include <QMap>
#include <QSet>
#include <QTextStream>

using namespace Qt::StringLiterals;
using exercises::Exercise;
using exercises::Kind;

namespace {

QTextStream out(stdout);

class Plan
{
public:
    void key(const QString &keys) { m_keys << keys; }
    void line(const QString &text)
    {
        flushKeys();
        out << text << '\n';
    }
    void flushKeys()
    {
        if (!m_keys.isEmpty())
            out << "key " << m_keys.join(u' ') << '\n';
        m_keys.clear();
    }

private:
    QStringList m_keys;
};

// What the page's controls hold, so that each pass presses only the keys that change them.
struct PageState
{
    QMap<QString, int> chosen;
    QSet<int> ticked;
};

void answerPage(Plan &plan, int page, bool right, PageState &state)
{
    const QList<Exercise> list = exercises::onPage(page);
    // The page's focus is on its first stop: once round the tab order, acting at each stop.
    for (const QString &stop : exercises::tabOrder(page)) {
        for (const Exercise &e : list) {
            if (e.kind == Kind::Choice && e.group == stop) {
                const int want = right ? e.key : (e.key + 1) % e.items;
                const int have = state.chosen.value(stop, -1);
                if (have < 0 && want == 0)
                    plan.key(u"space"_s);
                for (int i = 0; i < (want - qMax(have, 0) + e.items) % e.items; ++i)
                    plan.key(u"Down"_s);
                state.chosen[stop] = want;
            }
            for (int i = 0; i < e.fields.size(); ++i)
                if (e.fields.at(i).name == stop) {
                    const QString text = right || i > 0 ? e.fields.at(i).accepted.first()
                                                        : Exercise::wrongFor(e.fields.at(i));
                    plan.key(u"ctrl+a"_s);
                    plan.line(u"type "_s + text);
                }
            if (e.kind == Kind::CheckBoxes && stop.startsWith(u"CheckBox"_s)) {
                const int box = stop.mid(8).toInt();
                int unwanted = 0;
                for (int i = 1; i <= 6 && !unwanted; ++i)
                    if (!e.ticked.contains(i))
                        unwanted = i;
                const bool want = e.ticked.contains(box) || (!right && box == unwanted);
                if (want != state.ticked.contains(box))
                    plan.key(u"space"_s);
                if (want)
                    state.ticked.insert(box);
                else
                    state.ticked.remove(box);
            }
        }
        plan.key(u"Tab"_s);
    }
    for (const Exercise &e : list)
        if (e.kind == Kind::CheckBoxes) {
            // Free surface of the panel, which lies at (64, 232) on the page.
            const QPoint spot = exercises::freePanelSpot() + QPoint(64, 232);
            plan.line(u"click %1 %2"_s.arg(spot.x()).arg(spot.y()));
        }
}

} // namespace

int main()
{
    Plan plan;
    const QList<int> exercisePages = exercises::pages();
    QSet<int> walked;
    for (qsizetype k = 0; k < qsizetype(navigation::menu.size()); ++k) {
        plan.line(u"entry %1"_s.arg(k + 1));
        for (int page = navigation::menu.at(k).page; page > 0 && !walked.contains(page);) {
            walked.insert(page);
            plan.line(u"page %1"_s.arg(page));
            if (exercisePages.contains(page)) {
                PageState state;
                answerPage(plan, page, false, state);
                answerPage(plan, page, true, state);
            }
            page = navigation::pages.at(page - 1).forward;
            if (page > 0)
                plan.line(u"forward"_s);
        }
    }
    plan.flushKeys();
    return 0;
}
