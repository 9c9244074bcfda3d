// The typesetting of every window, measured as a typesetter measures a proof: from the
// widgets' real geometry and from offscreen renders of each text on its own. A page fails,
// naming the page and the element, when
// - a choice item, check box or button needs more width than it has for its text;
// - a text's ink comes within 8 px of the page's right edge or of the banner;
// - the ink of two texts touches;
// - a text's ink runs to within an em of its font of the next text or control on its line
//   (two ems of a verdict, which would otherwise read as the line's last word); a text may
//   come to a word space of words that go on with it or of the field it asks for;
// - a listing comment's ink top stands more than 4 px from the ink top of its code line;
// - a word or a one-line picture set into a line stands more than 1 px off that line's
//   baseline, a comment more than 2 px off the baseline of the code line beside it;
// - a control's outline, or the frame of a choice group or panel, shows less than 3:1
//   contrast against the white page.
// Exercise pages are measured a second time with every verdict showing «не верно» and
// every field filled, since a verdict that lands on a text shows only then.
// Texts that the book places so on purpose are listed below, each with its reason.

#include "tests/support/book.h"

#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/image.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEdgeGap = 8;     // from a text's ink to the right edge or the banner
constexpr int kItemRoom = 8;    // from a choice item's ink to its group's frame
constexpr int kCommentSlack = 4; // between a comment's ink top and its code line's
constexpr int kBaselineSlack = 1; // between the baselines of words set into one line
constexpr int kLinePicture = 30;  // the highest picture that reads as words of a line
constexpr int kCommentBaselineSlack = 2; // between a comment's baseline and its code line's
constexpr double kContrast = 3.0;
constexpr int kFrameGap = 2;     // blank rows between a text and a choice group's frame
constexpr int kVerdictGap = 2;   // ems from a text's ink to a verdict on its line
constexpr int kFieldToText = 64; // from a field to the text it stands before

// Texts that stand closer to the right edge or to the banner than kEdgeGap because their
// place and wording are given.
struct LabelException {
    int page;
    const char *label;
    const char *reason;
};
const LabelException edgeExceptions[] = {
    {21, "Label11", "the problem's given first line, from its given left, ends 2 px from the edge"},
};

// Pairs of texts whose ink touches because their given tops put their lines closer than a
// line's height.
struct TouchException {
    int page;
    const char *first;
    const char *second;
    const char *reason;
};
const TouchException touchExceptions[] = {
    {22, "Label19", "Label20", "listing lines given 16 px apart for a 16 px face"},
    {33, "Label34", "Label35", "listing lines given 16 px apart for a 16 px face"},
    {39, "Label11", "Label12", "a bold term given 16 px under the prose line it ends"},
};

// Comment lines that the book sets between two code lines, or level with none.
struct CommentException {
    int page;
    const char *label;
    int line;
    const char *reason;
};
const CommentException commentExceptions[] = {
    {2, "Label17", 2, "the given second line of a comment at the prose step, beside code lines 24 px apart"},
    {34, "Label28", 1, "the first line of a two-line comment, given between two code lines"},
};

// Texts set into a line whose given tops put them off its baseline at any whole step of
// the listing beside them.
const LabelException baselineExceptions[] = {
    {57, "Label16",
     "a comment given 2 px above the top of its code line: 3 px off at a step of 19, 3 px at 18"},
    // The listing as written puts these a line away from the lines they explain: they
    // follow the listing when it is mended, not the line beside them now.
    {43, "Label14", "the original array's output, given beside the line after its loop"},
    {43, "Label15", "the comparison, given beside the line after it"},
    {43, "Label17", "the sorted array's output, given beside the last line"},
};

bool isBaselineException(int page, const QString &label)
{
    for (const LabelException &e : baselineExceptions)
        if (e.page == page && label == QLatin1String(e.label))
            return true;
    return false;
}

bool isCommentException(int page, const QString &label, int line)
{
    for (const CommentException &e : commentExceptions)
        if (e.page == page && e.line == line && label == QLatin1String(e.label))
            return true;
    return false;
}

bool isEdgeException(int page, const QString &label)
{
    for (const LabelException &e : edgeExceptions)
        if (e.page == page && label == QLatin1String(e.label))
            return true;
    return false;
}

bool isTouchException(int page, const QString &a, const QString &b)
{
    for (const TouchException &e : touchExceptions)
        if (e.page == page && ((a == QLatin1String(e.first) && b == QLatin1String(e.second)) ||
                               (b == QLatin1String(e.first) && a == QLatin1String(e.second))))
            return true;
    return false;
}

// A pixel of a text's glyphs, as opposed to the edge of their antialiasing.
bool isInk(QRgb p)
{
    return 255 - std::min({qRed(p), qGreen(p), qBlue(p)}) >= 96;
}

double luminance(QRgb p)
{
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
}

double contrastOnWhite(QRgb p)
{
    return 1.05 / (luminance(p) + 0.05);
}

QRect placeOf(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// One text of a page: its label painted alone on white, and where its ink lies.
struct Text {
    const TLabel *label = nullptr;
    QPoint origin;  // the label's top-left corner in the window
    QImage render;  // the label's own painting, label coordinates
    QRect ink;      // window coordinates; null when nothing shows
    QStringList lines;
    int pitch = 0;     // from one line's top to the next's
    int tallTop = 0;   // from a line's top to the top of a letter with an ascender
    QList<QRect> lineInk; // each line's ink in the window; null where a line shows none
    QList<int> baseline;  // each line's baseline in the window; -1 where a line shows none

    bool inkAt(QPoint window) const
    {
        const QPoint p = window - origin;
        return render.rect().contains(p) && isInk(render.pixel(p));
    }
    // Where line i's ink starts: its tallest letters, or where a letter with an ascender
    // would start on a line of short ones ("var" stands as high as "begin").
    int inkTop(int i) const
    {
        const int tall = origin.y() + i * pitch + tallTop;
        return lineInk.at(i).isNull() ? tall : std::min(tall, lineInk.at(i).top());
    }
};

Text measure(const TLabel *label)
{
    Text t;
    t.label = label;
    t.origin = placeOf(label).topLeft();
    t.render = QImage(label->size(), QImage::Format_RGB32);
    t.render.fill(Qt::white);
    const_cast<TLabel *>(label)->render(&t.render, QPoint(), QRegion(), QWidget::RenderFlags());
    t.lines = label->text().split(u'\n');
    const QFontMetrics fm = label->fontMetrics();
    // Lines stand on whole pixels, each as high as the font's line.
    t.pitch = t.lines.size() > 1
                  ? int(std::lround(double(label->height() - fm.height()) / (t.lines.size() - 1)))
                  : label->height();
    t.tallTop = fm.ascent() + fm.tightBoundingRect(u"d"_s).top();
    const auto box = [&](int fromY, int toY) {
        int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
        for (int y = std::max(0, fromY); y < std::min(toY, t.render.height()); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(t.render.constScanLine(y));
            for (int x = 0; x < t.render.width(); ++x)
                if (isInk(row[x])) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        }
        return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)).translated(t.origin);
    };
    t.ink = box(0, t.render.height());
    for (int i = 0; i < t.lines.size(); ++i) {
        // A line's band starts one row down, where the descenders of the line above end.
        const int from = i * t.pitch + (i > 0 ? 1 : 0);
        const int to = i + 1 < t.lines.size() ? (i + 1) * t.pitch : t.render.height();
        t.lineInk.append(box(from, to));
        // Lines stand on whole pixels, their glyphs an ascent below the line's top.
        const int ascent = qRound(QFontMetricsF(label->font()).ascent());
        t.baseline.append(t.lineInk.last().isNull() ? -1 : t.origin.y() + i * t.pitch + ascent);
    }
    return t;
}

// Whether some ink pixel of a lies next to (or on) an ink pixel of b.
bool touches(const Text &a, const Text &b)
{
    const QRect common = a.ink.adjusted(-1, -1, 1, 1).intersected(b.ink);
    for (int y = common.top(); y <= common.bottom(); ++y)
        for (int x = common.left(); x <= common.right(); ++x) {
            if (!b.inkAt({x, y}))
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (a.inkAt({x + dx, y + dy}))
                        return true;
        }
    return false;
}

// Whether b's first line stands under a's last with no blank row between their inks, so
// that the two read as one band of text.
bool stacked(const Text &a, const Text &b)
{
    const QRect above = a.lineInk.last(), below = b.lineInk.first();
    if (above.isNull() || below.isNull() || above.right() < below.left() ||
        below.right() < above.left())
        return false;
    // Lines side by side share most of their rows; lines one above the other a few at most.
    const int shared = above.bottom() - below.top() + 1;
    return below.top() > above.top() && shared > -1 && shared < below.height() / 2;
}

bool isCode(const TLabel *label)
{
    const TextStyle s = label->textStyle();
    return s == TextStyle::Number || s == TextStyle::Code || s == TextStyle::Code15;
}

bool isComment(const TLabel *label)
{
    return label->textStyle() == TextStyle::Prose && label->text().startsWith(u'{');
}

// The darkest pixel of the window's render inside area (window coordinates).
QRgb darkest(const QImage &page, const QRect &area)
{
    QRgb best = qRgb(255, 255, 255);
    const QRect a = area.intersected(page.rect());
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            if (qGray(page.pixel(x, y)) < qGray(best))
                best = page.pixel(x, y);
    return best;
}

class Proof
{
public:
    Proof(int page, bool answered) : m_page(page), m_answered(answered) {}

    void run()
    {
        TForm *form = book::form(m_page);
        m_window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const TLabel *label : form->findChildren<TLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                m_texts.append(measure(label));
        for (const TImage *image : form->findChildren<TImage *>())
            if (image->isVisible() && image->asset() == Asset::Banner)
                m_bannerTop = placeOf(image).top() + image->pictureOrigin().y();
        if (qEnvironmentVariableIsSet("DUMP"))
            for (const Text &t : std::as_const(m_texts))
                qDebug() << m_page << t.label->objectName() << t.ink << t.pitch << t.lines.size();
        widths(form);
        edges(form);
        touching();
        gaps(form);
        frames(form);
        comments();
        baselines();
        pictures(form);
        if (!m_answered)
            contrast(form);
    }

    QStringList faults;

private:
    QString where(const QString &name) const
    {
        return u"page %1 %2"_s.arg(m_page).arg(name);
    }

    void widths(TForm *form)
    {
        for (const TRadioGroup *group : form->findChildren<TRadioGroup *>()) {
            // The frame's line stands 3 px inside the group's right edge.
            const int frame = placeOf(group).right() - 2;
            for (const QRadioButton *item : group->findChildren<QRadioButton *>()) {
                QStyleOptionButton option;
                option.initFrom(item);
                option.text = item->text();
                const QRect contents =
                    item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
                const int textRight = placeOf(item).left() + contents.left() +
                                      item->fontMetrics().boundingRect(item->text()).right();
                const int room = frame - textRight - 1;
                if (room < kItemRoom || textRight > placeOf(item).right())
                    faults << where(u"%1 item %2 \"%3\": %4 px from its text to the frame"_s.arg(
                                  group->objectName(), item->objectName().mid(4), item->text())
                                        .arg(room));
            }
        }
        for (const QCheckBox *box : form->findChildren<QCheckBox *>()) {
            if (box->sizeHint().width() > box->width())
                faults << where(u"%1 needs %2 px, has %3"_s.arg(box->objectName())
                                    .arg(box->sizeHint().width())
                                    .arg(box->width()));
        }
        for (const QMenuBar *bar : form->findChildren<QMenuBar *>()) {
            if (bar->sizeHint().height() > bar->height())
                faults << where(u"%1 needs %2 px of height, has %3"_s.arg(bar->objectName())
                                    .arg(bar->sizeHint().height())
                                    .arg(bar->height()));
            // A drop-down list is set in its bar's face.
            for (const QMenu *menu : bar->findChildren<QMenu *>())
                if (menu->font() != bar->font())
                    faults << where(u"%1's list is set in %2 %3 px, its bar in %4 %5 px"_s
                                        .arg(menu->objectName(), menu->font().family())
                                        .arg(menu->font().pixelSize())
                                        .arg(bar->font().family())
                                        .arg(bar->font().pixelSize()));
        }
        for (const QPushButton *button : form->findChildren<QPushButton *>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int need = button->fontMetrics().boundingRect(button->text()).width();
            if (need > contents.width())
                faults << where(u"%1 \"%2\" needs %3 px for its caption, has %4"_s.arg(
                                    button->objectName(), button->text())
                                    .arg(need)
                                    .arg(contents.width()));
        }
    }

    void edges(TForm *form)
    {
        for (const Text &t : std::as_const(m_texts)) {
            if (t.ink.isNull() || isEdgeException(m_page, t.label->objectName()))
                continue;
            const int right = form->width() - 1 - t.ink.right();
            if (right < kEdgeGap)
                faults << where(u"%1: its ink ends %2 px from the right edge"_s.arg(
                                    t.label->objectName())
                                    .arg(right));
            if (m_bannerTop >= 0) {
                const int below = m_bannerTop - 1 - t.ink.bottom();
                if (below < kEdgeGap)
                    faults << where(u"%1: its ink ends %2 px above the banner"_s.arg(
                                        t.label->objectName())
                                        .arg(below));
            }
        }
    }

    void touching()
    {
        for (int i = 0; i < m_texts.size(); ++i)
            for (int j = i + 1; j < m_texts.size(); ++j) {
                const Text &a = m_texts.at(i), &b = m_texts.at(j);
                if (a.ink.isNull() || b.ink.isNull() ||
                    !a.ink.adjusted(-1, -1, 1, 1).intersects(b.ink))
                    continue;
                if (isTouchException(m_page, a.label->objectName(), b.label->objectName()))
                    continue;
                if (touches(a, b))
                    faults << where(u"%1 and %2: their ink touches"_s.arg(a.label->objectName(),
                                                                         b.label->objectName()));
                else if (stacked(a, b) || stacked(b, a))
                    faults << where(u"%1 and %2: one above the other without a blank row between"_s
                                        .arg(a.label->objectName(), b.label->objectName()));
            }
    }

    // The nearest thing to the right of a text's line, on that line: another text's line or
    // a control.
    struct Neighbour {
        QString name;
        int left = INT_MAX;
        bool ownField = false;  // a field that asks for this text's answer
        bool continues = false; // words that go on with this text's line
        bool verdict = false;
    };

    // Whether line j of u goes on with the words of t's line: t's last line runs into u's
    // first, or one of the two is laid over the blanks the other leaves for it.
    static bool continues(const Text &t, int i, const Text &u, int j)
    {
        const QRect a = placeOf(t.label), b = placeOf(u.label);
        const bool overlaid = (a.left() >= b.left() && a.left() <= b.right()) ||
                              (b.left() >= a.left() && b.left() <= a.right());
        return overlaid || (i == t.lines.size() - 1 && j == 0);
    }

    Neighbour rightOf(const Text &t, int i, TForm *form) const
    {
        const QRect line = t.lineInk.at(i);
        const auto level = [&](const QRect &r) {
            const int shared = std::min(line.bottom(), r.bottom()) - std::max(line.top(), r.top()) + 1;
            return shared * 2 >= std::min(line.height(), r.height());
        };
        Neighbour next;
        for (const Text &u : std::as_const(m_texts)) {
            if (&u == &t)
                continue;
            for (int j = 0; j < u.lines.size(); ++j) {
                const QRect r = u.lineInk.at(j);
                if (!r.isNull() && r.left() > line.right() && r.left() < next.left && level(r))
                    next = {u.label->objectName(), r.left(), false, continues(t, i, u, j),
                            u.label->textStyle() == TextStyle::Feedback};
            }
        }
        for (const QWidget *w : form->findChildren<QWidget *>()) {
            if (!w->isVisible() || !(qobject_cast<const TEdit *>(w) ||
                                     qobject_cast<const TRadioGroup *>(w) ||
                                     qobject_cast<const QCheckBox *>(w)))
                continue;
            const QRect r = placeOf(w);
            // A control beside any row of the line's ink.
            if (r.left() > line.right() && r.left() < next.left && r.top() <= line.bottom() &&
                r.bottom() >= line.top())
                next = {w->objectName(), r.left()};
        }
        // A field asks for the text on its left unless a text of its own follows it.
        if (const auto *field = qobject_cast<const TEdit *>(form->findChild<QWidget *>(next.name))) {
            const QRect r = placeOf(field);
            next.ownField = std::none_of(m_texts.cbegin(), m_texts.cend(), [&](const Text &u) {
                return u.label->textStyle() != TextStyle::Feedback && !u.ink.isNull() &&
                       u.ink.left() > r.right() && u.ink.left() - r.right() <= kFieldToText &&
                       u.ink.top() <= r.bottom() && u.ink.bottom() >= r.top();
            });
        }
        return next;
    }

    void gaps(TForm *form)
    {
        for (const Text &t : std::as_const(m_texts)) {
            const int space = t.label->fontMetrics().horizontalAdvance(u' ');
            for (int i = 0; i < t.lines.size(); ++i) {
                const QRect line = t.lineInk.at(i);
                if (line.isNull())
                    continue;
                const Neighbour next = rightOf(t, i, form);
                if (next.name.isEmpty())
                    continue;
                const int gap = next.left - line.right() - 1;
                const int em = t.label->font().pixelSize();
                const int need = next.verdict ? kVerdictGap * em
                                 : next.ownField || next.continues ? space
                                                                   : em;
                if (gap < need)
                    faults << where(u"%1 line %2: its ink ends %3 px before %4"_s
                                        .arg(t.label->objectName())
                                        .arg(i + 1)
                                        .arg(gap)
                                        .arg(next.name));
            }
        }
    }

    // A text right above a choice group must not stand on its frame line.
    void frames(TForm *form)
    {
        for (TRadioGroup *group : form->findChildren<TRadioGroup *>()) {
            QImage alone(group->size(), QImage::Format_RGB32);
            alone.fill(Qt::white);
            group->render(&alone, QPoint(), QRegion(), QWidget::RenderFlags());
            int line = -1;
            for (int y = 0; y < alone.height() && line < 0; ++y)
                for (int x = 0; x < alone.width(); ++x)
                    if (qGray(alone.pixel(x, y)) < 224) {
                        line = y;
                        break;
                    }
            if (line < 0)
                continue;
            const QRect place = placeOf(group);
            line += place.top();
            for (const Text &t : std::as_const(m_texts)) {
                if (t.ink.isNull() || t.ink.right() < place.left() || t.ink.left() > place.right() ||
                    t.ink.top() >= line || t.ink.bottom() < line - kFrameGap)
                    continue;
                faults << where(u"%1: its ink ends %2 px above the frame of %3"_s.arg(
                                    t.label->objectName())
                                    .arg(line - 1 - t.ink.bottom())
                                    .arg(group->objectName()));
            }
        }
    }

    void comments()
    {
        for (const Text &comment : std::as_const(m_texts)) {
            if (comment.ink.isNull() || !isComment(comment.label))
                continue;
            for (int i = 0; i < comment.lines.size(); ++i) {
                const QRect line = comment.lineInk.at(i);
                if (line.isNull() || isCommentException(m_page, comment.label->objectName(), i + 1))
                    continue;
                const int top = comment.inkTop(i);
                // The code line beside it: of the code lines to its left whose ink shares
                // rows with it, the one nearest in height.
                const Text *code = nullptr;
                int codeLine = -1;
                for (const Text &t : std::as_const(m_texts)) {
                    if (t.ink.isNull() || !isCode(t.label))
                        continue;
                    for (int j = 0; j < t.lines.size(); ++j) {
                        const QRect c = t.lineInk.at(j);
                        if (c.isNull() || c.right() >= line.left() || c.bottom() < line.top() ||
                            c.top() > line.bottom())
                            continue;
                        if (!code || std::abs(t.inkTop(j) - top) <
                                         std::abs(code->inkTop(codeLine) - top)) {
                            code = &t;
                            codeLine = j;
                        }
                    }
                }
                if (!code)
                    continue;
                const auto off = [&](const QString &what, int px) {
                    faults << where(
                        u"%1 line %2: its %3 stands %4 px from that of %5 line %6 \"%7\""_s
                            .arg(comment.label->objectName())
                            .arg(i + 1)
                            .arg(what)
                            .arg(px)
                            .arg(code->label->objectName())
                            .arg(codeLine + 1)
                            .arg(code->lines.at(codeLine).trimmed()));
                };
                const int inkOff = top - code->inkTop(codeLine);
                if (std::abs(inkOff) > kCommentSlack)
                    off(u"ink top"_s, inkOff);
                const int baselineOff = comment.baseline.at(i) - code->baseline.at(codeLine);
                if (std::abs(baselineOff) > kCommentBaselineSlack &&
                    !isBaselineException(m_page, comment.label->objectName()))
                    off(u"baseline"_s, baselineOff);
            }
        }
    }

    // Words set into a line stand on its baseline: a bold term laid over the blanks of a
    // prose line, or a text that goes on where another ends.
    void baselines()
    {
        for (const Text &t : std::as_const(m_texts))
            for (int i = 0; i < t.lines.size(); ++i) {
                const QRect a = t.lineInk.at(i);
                if (a.isNull() || t.baseline.at(i) < 0)
                    continue;
                const int em = t.label->font().pixelSize();
                for (const Text &u : std::as_const(m_texts)) {
                    if (&u == &t || u.label->textStyle() == TextStyle::Feedback)
                        continue;
                    for (int j = 0; j < u.lines.size(); ++j) {
                        const QRect b = u.lineInk.at(j);
                        // u's line follows t's on the same line, within a few ems.
                        if (b.isNull() || u.baseline.at(j) < 0 || b.left() <= a.left() ||
                            b.left() - a.right() > 3 * em || !continues(t, i, u, j))
                            continue;
                        const int shared =
                            std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
                        if (shared * 2 < std::min(a.height(), b.height()))
                            continue;
                        const int off = u.baseline.at(j) - t.baseline.at(i);
                        const int slack =
                            isComment(u.label) ? kCommentBaselineSlack : kBaselineSlack;
                        if (std::abs(off) > slack &&
                            !isBaselineException(m_page, u.label->objectName()))
                            faults << where(u"%1 line %2 and %3 line %4: baselines %5 px apart"_s
                                                .arg(t.label->objectName())
                                                .arg(i + 1)
                                                .arg(u.label->objectName())
                                                .arg(j + 1)
                                                .arg(off));
                    }
                }
            }
    }

    // A picture of one line's height set into a line of text stands on its baseline: the
    // row on which the lowest ink of most of its columns ends, the letters' (the lower bar
    // of =, a minus and descenders cover fewer columns).
    void pictures(TForm *form)
    {
        for (const TImage *image : form->findChildren<TImage *>()) {
            const QRect box = placeOf(image);
            if (!image->isVisible() || image->asset() == Asset::Banner ||
                box.height() > kLinePicture)
                continue;
            QList<int> bottoms(box.height(), 0);
            for (int x = box.left(); x <= box.right(); ++x)
                for (int y = box.bottom(); y >= box.top(); --y)
                    if (isInk(m_window.pixel(x, y))) {
                        ++bottoms[y - box.top()];
                        break;
                    }
            const auto most = std::max_element(bottoms.cbegin(), bottoms.cend());
            if (*most == 0)
                continue;
            const int baseline = box.top() + int(most - bottoms.cbegin()) + 1;
            // The text lines beside it: the nearest that runs into it from the left, and
            // any that goes on right after it.
            const Text *before = nullptr;
            int beforeLine = -1;
            QList<std::pair<const Text *, int>> beside;
            for (const Text &t : std::as_const(m_texts))
                for (int i = 0; i < t.lines.size(); ++i) {
                    const QRect line = t.lineInk.at(i);
                    if (line.isNull())
                        continue;
                    const int shared = std::min(line.bottom(), box.bottom()) -
                                       std::max(line.top(), box.top()) + 1;
                    if (shared * 2 < line.height())
                        continue;
                    if (line.right() < box.left() &&
                        (!before || line.right() > before->lineInk.at(beforeLine).right())) {
                        before = &t;
                        beforeLine = i;
                    } else if (line.left() > box.right() &&
                               line.left() <= box.right() + t.label->font().pixelSize()) {
                        beside.append({&t, i});
                    }
                }
            if (before)
                beside.append({before, beforeLine});
            for (const auto &[t, i] : std::as_const(beside)) {
                const int off = baseline - t->baseline.at(i);
                if (std::abs(off) > kBaselineSlack)
                    faults << where(u"%1 stands %2 px off the baseline of %3 line %4"_s
                                        .arg(image->objectName())
                                        .arg(off)
                                        .arg(t->label->objectName())
                                        .arg(i + 1));
            }
        }
    }

    void check(const QWidget *w, const QRect &outline, const QString &what)
    {
        // The outline's darkest pixel: antialiasing only lightens a line.
        const QRgb p = darkest(m_window, outline);
        const double c = contrastOnWhite(p);
        if (c < kContrast)
            faults << where(u"%1 %2: outline %3 is %4:1 on white"_s.arg(
                                w->objectName(), what, QColor(p).name())
                                .arg(c, 0, 'f', 1));
    }

    void contrast(TForm *form)
    {
        for (const QCheckBox *box : form->findChildren<QCheckBox *>()) {
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            check(box, indicator.translated(placeOf(box).topLeft()), u"check box"_s);
        }
        for (const QRadioButton *item : form->findChildren<QRadioButton *>()) {
            QStyleOptionButton option;
            option.initFrom(item);
            const QRect indicator =
                item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
            check(item->parentWidget(), indicator.translated(placeOf(item).topLeft()),
                  u"item %1 radio circle"_s.arg(item->objectName().mid(4)));
        }
        for (const TEdit *edit : form->findChildren<TEdit *>()) {
            // Its frame's top row, left of any text.
            const QRect r = placeOf(edit);
            check(edit, QRect(r.left() + 2, r.top(), 4, 1), u"field frame"_s);
        }
        // A frame round a group of controls: each side in the middle third of its length,
        // in the few pixels at the edge where its line is drawn (the top one in top rows).
        const auto sides = [&](const QWidget *w, const QRect &r, int band, int top) {
            const int dx = r.width() / 3, dy = r.height() / 3;
            check(w, QRect(r.left(), r.top() + dy, band, dy), u"frame, left"_s);
            check(w, QRect(r.right() - band + 1, r.top() + dy, band, dy), u"frame, right"_s);
            check(w, QRect(r.left() + dx, r.top(), dx, top), u"frame, top"_s);
            check(w, QRect(r.left() + dx, r.bottom() - band + 1, dx, band), u"frame, bottom"_s);
        };
        for (const TRadioGroup *group : form->findChildren<TRadioGroup *>()) {
            // Its line runs above the first item, clear of the items on the left, a pixel or
            // two inside its other edges.
            const QRadioButton *first = group->findChild<QRadioButton *>();
            sides(group, placeOf(group), 3, first ? first->y() : group->height() / 3);
        }
        for (const TPanel *panel : form->findChildren<TPanel *>())
            sides(panel, placeOf(panel), 1, 1);
    }

    int m_page;
    bool m_answered;
    QImage m_window;
    QList<Text> m_texts;
    int m_bannerTop = -1;
};

// Every verdict showing «не верно» and every field filled with a long answer.
bool answerAll(TForm *form)
{
    bool any = false;
    for (TLabel *label : form->findChildren<TLabel *>())
        if (label->textStyle() == TextStyle::Feedback) {
            label->setText(book::wrong);
            any = true;
        }
    for (TEdit *edit : form->findChildren<TEdit *>())
        edit->setText(u"12345"_s);
    return any;
}

} // namespace

class Typeset final : public QObject
{
    Q_OBJECT

private slots:
    void init() { book::start(); }
    void cleanup() { book::stop(); }

    void everyWindow_data()
    {
        QTest::addColumn<int>("page");
        for (int n = 1; n <= pagelist::count; ++n)
            QTest::addRow("page %d", n) << n;
    }

    void everyWindow()
    {
        QFETCH(int, page);
        if (page == 1)
            book::startShown();
        else
            book::open(page);
        QApplication::processEvents();
        Proof plain(page, false);
        plain.run();
        QStringList faults = plain.faults;
        if (answerAll(book::form(page))) {
            QApplication::processEvents();
            Proof answered(page, true);
            answered.run();
            // What shows only once the page is answered.
            for (const QString &fault : std::as_const(answered.faults))
                if (!plain.faults.contains(fault))
                    faults << fault + u" (answered)"_s;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
    }
};

QTEST_MAIN(Typeset)
#include "tst_typeset.moc"
