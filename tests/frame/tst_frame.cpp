// The platform layer's promises to the pages, on small windows of our own.

#include "frame/application.h"
#include "frame/button.h"
#include "frame/checkbox.h"
#include "frame/edit.h"
#include "frame/image.h"
#include "frame/label.h"
#include "frame/panel.h"
#include "frame/radiogroup.h"
#include "frame/textstyle.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A window like a page: two fields, a choice group, a button that hides the window.
class Sample final : public TForm
{
public:
    Sample()
    {
        resize(400, 300);
        first = new TEdit(this);
        first->setObjectName(u"first"_s);
        first->setGeometry(10, 10, 60, 23);
        second = new TEdit(this);
        second->setObjectName(u"second"_s);
        second->setGeometry(10, 40, 60, 23);
        group = new TRadioGroup(this);
        group->setObjectName(u"group"_s);
        group->setGeometry(10, 70, 150, 100);
        group->setItems({u"  one"_s, u"  two"_s, u"  three"_s});
        button = new TButton(this);
        button->setObjectName(u"button"_s);
        button->setGeometry(200, 250, 100, 25);
        QWidget::setTabOrder(first, second);
        QWidget::setTabOrder(second, group);
        QWidget::setTabOrder(group, button);
        declared();
        // Record, as a page handler would see it, whether the field had been left before
        // the button's own handler ran.
        connect(button, &TButton::clicked, this, [this] {
            exitsSeenByButton = exits;
            Hide();
        });
        connect(first, &TEdit::exited, this, [this] {
            ++exits;
        });
    }
    TEdit *first;
    TEdit *second;
    TRadioGroup *group;
    TButton *button;
    void settle() { declared(); }
    int exits = 0;
    int exitsSeenByButton = -1;
};

// A window as bare as a page before its content.
class Bare final : public TForm
{
public:
    using TForm::declared;
};

void activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

QRadioButton *item(TRadioGroup *g, int i)
{
    return g->findChild<QRadioButton *>(u"Item%1"_s.arg(i));
}

void clickItem(TRadioGroup *g, int i)
{
    QRadioButton *b = item(g, i);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// The box a label needs, measured the plain way: QLabel's own layout of the lines, and each
// line's advance and ink on its own.
// As QPainter lays the text out; with pitch > 0, its lines that far apart instead.
QSize plainTextBox(const QString &text, const QFont &font, int pitch = 0)
{
    const QFontMetrics fm(font);
    const auto laid = [&](const QString &t) {
        return fm.boundingRect(QRect(0, 0, 100000, 100000), int(Qt::AlignLeft | Qt::AlignTop), t)
            .size();
    };
    const QStringList lines = text.split(u'\n');
    int width = laid(text).width();
    for (const QString &line : lines)
        width = std::max({width, fm.horizontalAdvance(line), fm.boundingRect(line).right() + 1});
    const int height = pitch > 0 ? int(lines.size() - 1) * pitch + laid(lines.last()).height()
                                 : laid(text).height();
    return {std::max(width, 1), std::max(height, 1)};
}

} // namespace

class Frame final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setCursorFlashTime(0);
        Application.Initialize();
    }

    void embeddedFacesAreUsed_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("source"); // the Debian file the face is copied from
        const QString lib2 = QStringLiteral(LIBERATION2_DIR);
        const QString lib = QStringLiteral(LIBERATION_DIR);
        QTest::newRow("prose") << int(TextStyle::Prose) << u"Zummarit Serif"_s
                               << lib2 + u"LiberationSerif-Regular.ttf"_s;
        QTest::newRow("code") << int(TextStyle::Code) << u"Zummarit Serif"_s
                              << lib2 + u"LiberationSerif-Bold.ttf"_s;
        QTest::newRow("number") << int(TextStyle::Number) << u"Zummarit Serif"_s
                                << lib2 + u"LiberationSerif-Bold.ttf"_s;
        QTest::newRow("feedback") << int(TextStyle::Feedback) << u"Zummarit Serif"_s
                                  << lib2 + u"LiberationSerif-BoldItalic.ttf"_s;
        QTest::newRow("title line") << int(TextStyle::TitleLine) << u"Zummarit Serif"_s
                                    << lib2 + u"LiberationSerif-Regular.ttf"_s;
        QTest::newRow("heading") << int(TextStyle::Heading) << u"Zummarit Sans Narrow"_s
                                 << lib + u"LiberationSansNarrow-BoldItalic.ttf"_s;
        QTest::newRow("title") << int(TextStyle::Title) << u"Zummarit Sans"_s
                               << lib2 + u"LiberationSans-BoldItalic.ttf"_s;
    }

    // The layout relies on these exact faces: a different version or a mixed-in system copy
    // moves every blank run that a bold term is laid over. Each style must measure a text
    // exactly as the face it was copied from does.
    void embeddedFacesAreUsed()
    {
        QFETCH(int, style);
        QFETCH(QString, family);
        QFETCH(QString, source);
        const QFont font = textstyle::font(TextStyle(style));
        QCOMPARE(QFontInfo(font).family(), family);
        // In the style's hinting, which sets the advances where FreeType hints fully by default.
        QRawFont raw(source, font.pixelSize(), font.hintingPreference());
        QVERIFY(raw.isValid());
        const QString text = u"Упражнение 1.1: a,b:real; {раздел описаний}"_s;
        const QList<quint32> glyphs = raw.glyphIndexesForString(text);
        qreal expected = 0;
        for (const QPointF &advance : raw.advancesForGlyphIndexes(glyphs))
            expected += advance.x();
        QFont unkerned = font; // the raw face measures glyph by glyph
        unkerned.setKerning(false);
        QCOMPARE(QFontMetricsF(unkerned).horizontalAdvance(text), expected);
    }

    void serifMetrics()
    {
        const QFontMetrics prose(textstyle::font(TextStyle::Prose));
        QCOMPARE(prose.height(), 17);
        QCOMPARE(prose.lineSpacing(), 18);
        QCOMPARE(prose.horizontalAdvance(u' '), 4);
        QCOMPARE(QFontMetrics(textstyle::font(TextStyle::Number)).lineSpacing(), 20);
    }

    void labelSizesItselfFromItsCorner()
    {
        TLabel label;
        label.setGeometry(QRect(30, 40, 200, 50));
        label.setTextStyle(TextStyle::Feedback);
        QCOMPARE(label.geometry(), QRect(30, 40, 1, 1));
        label.setText(u"не верно"_s);
        const QFontMetrics fm(label.font());
        QCOMPARE(label.pos(), QPoint(30, 40));
        QCOMPARE(label.height(), label.sizeHint().height());
        QVERIFY(label.width() >= fm.horizontalAdvance(u"не верно"_s));
        QVERIFY(label.width() >= fm.boundingRect(u"не верно"_s).right() + 1);
        // Several lines: the box holds every line whole, as QLabel itself lays them out.
        label.setTextStyle(TextStyle::Prose);
        label.setText(u"read(m,n);\npr:=m*n;\nwrite(pr);"_s);
        QCOMPARE(label.height(), label.sizeHint().height());
        QVERIFY(label.height() >= 3 * QFontMetrics(label.font()).lineSpacing());
        // Listings hold "<" and "&": never read as markup.
        label.setText(u"<b>if a<b then</b>"_s);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QVERIFY(label.width() >=
                QFontMetrics(label.font()).horizontalAdvance(u"<b>if a<b then</b>"_s));
    }

    void fixedBoxLabelKeepsItsBox()
    {
        TLabel label;
        label.setGeometry(QRect(0, 0, 876, 26));
        label.setTextStyle(TextStyle::Heading);
        label.setText(u"1. Структура программы"_s);
        QCOMPARE(label.geometry(), QRect(0, 0, 876, 26));
        QVERIFY(label.alignment() & Qt::AlignHCenter);
    }

    // Measured in one pass, yet as wide and high as each line measured on its own.
    void labelFitsItsText_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::newRow("prose line") << int(TextStyle::Prose) << u"Раздел описаний переменных"_s;
        QTest::newRow("blanks left for a bold term")
            << int(TextStyle::Prose) << u"Оператор                 присваивает   "_s;
        QTest::newRow("italic verdict") << int(TextStyle::Feedback) << u"не верно"_s;
        QTest::newRow("italic title") << int(TextStyle::Title) << u"Зуммарит"_s;
        QTest::newRow("Latin inside Russian")
            << int(TextStyle::Prose) << u"оператор writeln('Сумма равна ', s); выведет"_s;
        QTest::newRow("listing with an empty line")
            << int(TextStyle::Code) << u"begin\n   read(a);\n\n   writeln(a*a);\nend."_s;
        QTest::newRow("listing in the 17 px face")
            << int(TextStyle::Number) << u"var\n  a, b: integer;\nbegin\nend."_s;
        QTest::newRow("one character") << int(TextStyle::Number) << u"f"_s;
        QTest::newRow("larger serif") << int(TextStyle::Fragment17) << u"a:=b+c; {сумма}"_s;
    }

    void labelFitsItsText()
    {
        QFETCH(int, style);
        QFETCH(QString, text);
        TLabel label;
        label.setGeometry(QRect(10, 20, 1, 1));
        label.setTextStyle(TextStyle(style));
        label.setText(text);
        QCOMPARE(label.size(),
                 plainTextBox(text, label.font(), textstyle::linePitch(TextStyle(style))));
        QCOMPARE(label.pos(), QPoint(10, 20));
    }

    // A label draws its text pixel for pixel as QLabel draws the same text in the same box;
    // in a listing's style, each line as a one-line label of it draws it, a step of the
    // style's pitch below the one before: descenders and brackets whole, at the screen's scale
    // too.
    void labelDrawsAsQLabel_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("prose lines")
            << int(TextStyle::Prose) << u"Раздел описаний\nпеременных   \n  begin"_s << 1.0;
        QTest::newRow("italic verdict") << int(TextStyle::Feedback) << u"не верно"_s << 1.0;
        QTest::newRow("centred heading")
            << int(TextStyle::Heading) << u"1. Структура программы"_s << 1.0;
        QTest::newRow("Latin inside Russian")
            << int(TextStyle::Item) << u"оператор writeln('Сумма равна ', s); выведет"_s << 1.0;
        QTest::newRow("italic title") << int(TextStyle::Title) << u"Зуммарит"_s << 1.0;
        QTest::newRow("listing") << int(TextStyle::Code)
                                 << u"begin\n   read(a);\n\n   writeln(a*a);\nend."_s << 1.0;
        QTest::newRow("listing in the 17 px face")
            << int(TextStyle::Number) << u"var\n  a, b: integer;\nbegin\nend."_s << 1.0;
        const QString descenders = u"begin\n   y:=g[j]; {рубль}\n   writeln('дуга', y);\nend."_s;
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            QTest::addRow("listing's descenders, code face, %gx", scale)
                << int(TextStyle::Code) << descenders << scale;
            QTest::addRow("listing's descenders, 17 px face, %gx", scale)
                << int(TextStyle::Number) << descenders << scale;
        }
    }

    void labelDrawsAsQLabel()
    {
        QFETCH(int, style);
        QFETCH(QString, text);
        QFETCH(qreal, scale);
        Bare window;
        window.resize(876, 120);
        auto *label = new TLabel(&window);
        label->setGeometry(QRect(10, 20, 856, 26));
        label->setTextStyle(TextStyle(style));
        label->setText(text);
        window.declared();
        activate(&window);
        QVERIFY(label->width() > 1);
        const auto blank = [&] {
            QImage image(label->size() * scale, QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            return image;
        };
        QImage drawn = blank();
        label->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        const int pitch = textstyle::linePitch(TextStyle(style));
        const QStringList lines = pitch > 0 ? text.split(u'\n') : QStringList{text};
        QImage expected = blank();
        for (int i = 0; i < lines.size(); ++i) {
            QLabel plain;
            plain.setTextFormat(Qt::PlainText);
            plain.setAlignment(label->alignment());
            plain.setFont(label->font());
            plain.setPalette(label->palette());
            plain.setText(lines.at(i));
            // A line of a listing in the box a label of that line alone has.
            plain.resize(label->width(), pitch > 0 ? plain.sizeHint().height() : label->height());
            // No background: a line's box may reach into the next one's.
            plain.render(&expected, QPoint(0, i * pitch), QRegion(), QWidget::RenderFlags());
        }
        QCOMPARE(drawn, expected);
    }

    // The text decides the size whichever way it reaches the label: through TLabel at once,
    // through QLabel by the posted events that come before the next paint; a page's labels
    // are sized by the time the page is first shown.
    void labelSizesOnEveryPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("QLabel pointer") << u"pointer"_s;
        QTest::newRow("text property") << u"property"_s;
        QTest::newRow("connection to QLabel::setText") << u"connection"_s;
        QTest::newRow("set before the page was first shown") << u"before"_s;
        QTest::newRow("set while the label was hidden") << u"hidden"_s;
        QTest::newRow("geometry through QWidget pointer") << u"geometry"_s;
    }

    void labelSizesOnEveryPath()
    {
        QFETCH(QString, path);
        Bare window;
        window.resize(400, 200);
        auto *label = new TLabel(&window);
        label->setGeometry(QRect(30, 40, 1, 1));
        label->setTextStyle(TextStyle::Feedback);
        QLabel *base = label;
        QLineEdit source(&window);
        connect(&source, &QLineEdit::textChanged, base, &QLabel::setText);
        const QString text = u"не верно"_s;
        if (path == u"before") {
            base->setText(text);
            activate(&window);
        } else {
            activate(&window);
            label->setText(u"верно"_s);
            QCOMPARE(label->size(), plainTextBox(u"верно"_s, label->font()));
        }
        if (path == u"pointer") {
            base->setText(text);
        } else if (path == u"property") {
            QVERIFY(label->setProperty("text", text));
            QCOMPARE(label->size(), plainTextBox(text, label->font()));
        } else if (path == u"connection") {
            source.setText(text);
        } else if (path == u"hidden") {
            label->hide();
            base->setText(text);
            label->show();
        } else if (path == u"geometry") {
            base->setText(text);
            QCoreApplication::sendPostedEvents();
            static_cast<QWidget *>(label)->setGeometry(50, 60, 300, 100);
            QCOMPARE(label->pos(), QPoint(50, 60));
            QCOMPARE(label->size(), plainTextBox(text, label->font()));
        }
        // What is posted is delivered before the paint that the change asked for.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(label->size(), plainTextBox(text, label->font()));
    }

    // Building a page decodes nothing: a picture is decoded when it is first drawn.
    void pictureDecodedOnFirstPaint()
    {
        const Asset asset = Asset::FlowchartBranch;
        Bare window;
        window.resize(300, 200);
        auto *image = new TImage(&window);
        image->setGeometry(0, 0, 300, 200);
        image->setAsset(asset);
        image->setCenter(true);
        QCOMPARE(image->pictureOrigin(), QPoint((300 - 254) / 2, (200 - 185) / 2));
        window.declared();
        QVERIFY(!pictureDecoded(asset));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(pictureDecoded(asset));
        // At ratio 1, the 1x picture alone.
        QVERIFY(pictureDecoded(asset, 1));
        QVERIFY(!pictureDecoded(asset, 2));
        QCOMPARE(picture(asset).size(), QSize(254, 185));
    }

    void exitFiresForMovesInsideTheWindow()
    {
        Sample page;
        activate(&page);
        page.first->setFocus(Qt::OtherFocusReason);
        QSignalSpy exited(page.first, &TEdit::exited);
        QTest::keyClick(page.first, Qt::Key_Tab);
        QCOMPARE(page.focusWidget(), page.second);
        QCOMPARE(exited.count(), 1);
        QTest::keyClick(page.second, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(page.focusWidget(), page.first);
        QCOMPARE(exited.count(), 1);
        QTest::mouseClick(page.second, Qt::LeftButton);
        QCOMPARE(exited.count(), 2);
        // A click on the choice group's item leaves the field too.
        page.first->setFocus(Qt::MouseFocusReason);
        clickItem(page.group, 1);
        QCOMPARE(exited.count(), 3);
    }

    void exitWaitsWhileAnotherWindowIsActive()
    {
        Sample page;
        Sample other;
        other.move(500, 0);
        activate(&page);
        page.first->setFocus(Qt::OtherFocusReason);
        QSignalSpy exited(page.first, &TEdit::exited);
        activate(&other);
        QCOMPARE(exited.count(), 0);
        // Back on the page the field still has the focus; leaving it now counts.
        activate(&page);
        QCOMPARE(page.focusWidget(), page.first);
        QCOMPARE(exited.count(), 0);
        QTest::keyClick(page.first, Qt::Key_Tab);
        QCOMPARE(exited.count(), 1);
    }

    void exitRunsBeforeTheButtonHidesThePage()
    {
        Sample page;
        activate(&page);
        page.first->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(page.button, Qt::LeftButton);
        QCOMPARE(page.exitsSeenByButton, 1);
        QVERIFY(!page.isVisible());
    }

    void firstActivationFocusesFirstControlThenRestores()
    {
        Sample page;
        Sample other;
        activate(&page);
        QCOMPARE(page.focusWidget(), page.first);
        page.second->setFocus(Qt::TabFocusReason);
        activate(&other);
        activate(&page);
        QCOMPARE(page.focusWidget(), page.second);
        page.Hide();
        activate(&page);
        QCOMPARE(page.focusWidget(), page.second);
    }

    // A tab order against creation order, as exercise pages have (buttons first), and a
    // choice group taking part by its chosen item.
    void tabStopsInAnyOrder()
    {
        Sample page;
        page.setTabStops({u"button"_s, u"group"_s, u"second"_s, u"first"_s});
        page.settle();
        activate(&page);
        QCOMPARE(page.focusWidget(), page.button);
        const QList<QWidget *> forward = {item(page.group, 0), page.second, page.first,
                                          page.button};
        for (QWidget *expected : forward) {
            QTest::keyClick(page.focusWidget(), Qt::Key_Tab);
            QCOMPARE(page.focusWidget(), expected);
        }
        clickItem(page.group, 2);
        QTest::keyClick(page.focusWidget(), Qt::Key_Tab);
        QCOMPARE(page.focusWidget(), page.second);
        QTest::keyClick(page.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(page.focusWidget(), item(page.group, 2));
        QTest::keyClick(page.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(page.focusWidget(), page.button);
    }

    void choiceGroupClicksOnlyOnChange()
    {
        Sample page;
        activate(&page);
        QSignalSpy clicked(page.group, &TRadioGroup::clicked);
        QCOMPARE(page.group->itemIndex(), -1);
        clickItem(page.group, 1);
        QCOMPARE(page.group->itemIndex(), 1);
        QCOMPARE(clicked.count(), 1);
        clickItem(page.group, 1); // picking the same item again changes nothing
        QCOMPARE(clicked.count(), 1);
        QTest::keyClick(item(page.group, 1), Qt::Key_Down);
        QCOMPARE(page.group->itemIndex(), 2);
        QCOMPARE(clicked.count(), 2);
        QTest::keyClick(item(page.group, 2), Qt::Key_Down); // wraps round
        QCOMPARE(page.group->itemIndex(), 0);
        QTest::keyClick(item(page.group, 0), Qt::Key_Up);
        QCOMPARE(page.group->itemIndex(), 2);
        QCOMPARE(clicked.count(), 4);
    }

    void choiceGroupIsOneTabStop()
    {
        Sample page;
        activate(&page);
        page.second->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(page.second, Qt::Key_Tab);
        QCOMPARE(page.focusWidget(), item(page.group, 0)); // nothing chosen: the first item
        QTest::keyClick(page.focusWidget(), Qt::Key_Tab);
        QCOMPARE(page.focusWidget(), page.button);
        clickItem(page.group, 2);
        page.second->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(page.second, Qt::Key_Tab);
        QCOMPARE(page.focusWidget(), item(page.group, 2)); // the chosen item
        QTest::keyClick(page.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(page.focusWidget(), page.second);
    }

    // The items' height comes from the font's metrics and the indicator: it is what Qt's own
    // size hint of an item says. (Items are placed when their window is first shown.)
    void choiceItemsAsHighAsTheirSizeHint()
    {
        Sample page;
        activate(&page);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(item(page.group, i)->height(), item(page.group, i)->sizeHint().height());
    }

    // Labels inherit the window's prose font or set their own: each shows its style's font,
    // in a panel too, whether its window was declared or shown without.
    void labelsShowTheirStylesFont()
    {
        for (const bool declare : {true, false}) {
            Bare window;
            window.resize(300, 200);
            auto *panel = new TPanel(&window);
            panel->setGeometry(0, 100, 300, 100);
            QList<TLabel *> labels;
            for (const TextStyle style :
                 {TextStyle::Code, TextStyle::Prose, TextStyle::Item, TextStyle::Feedback}) {
                auto *label = new TLabel(labels.size() == 3 ? static_cast<QWidget *>(panel) : &window);
                label->setTextStyle(style);
                label->setText(u"begin"_s);
                labels.append(label);
            }
            if (declare)
                window.declared();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            for (const TLabel *label : std::as_const(labels))
                QCOMPARE(label->font(), textstyle::font(label->textStyle()));
        }
    }

    void panelClicksOnlyOnItsOwnSurface()
    {
        TForm window;
        window.resize(300, 200);
        auto *panel = new TPanel(&window);
        panel->setGeometry(10, 10, 280, 180);
        auto *label = new TLabel(panel);
        label->setGeometry(QRect(20, 20, 1, 1));
        label->setText(u"case k of"_s);
        auto *box = new TCheckBox(panel);
        box->setGeometry(20, 100, 20, 19);
        activate(&window);
        QSignalSpy clicked(panel, &TPanel::clicked);
        QTest::mouseClick(panel, Qt::LeftButton, {}, label->geometry().center());
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(box->isChecked());
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(clicked.count(), 1);
    }

    // A picture declared after a field still lies beneath it, as texts do.
    void controlsLieAbovePictures()
    {
        Bare window;
        window.resize(200, 100);
        auto *field = new TEdit(&window);
        field->setGeometry(10, 10, 80, 23);
        auto *image = new TImage(&window);
        image->setGeometry(0, 0, 200, 100);
        image->setAsset(Asset::TableRealTypes);
        auto *label = new TLabel(&window);
        label->setGeometry(QRect(20, 50, 1, 1));
        label->setText(u"over the picture"_s);
        window.declared();
        // Siblings paint in the order of their parent's children: later ones on top.
        const QObjectList order = window.children();
        QVERIFY(order.indexOf(field) > order.indexOf(image));
        QVERIFY(order.indexOf(label) > order.indexOf(image));
    }

    void imageBoxPlacesWithoutScaling_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("banner, band 48") << QSize(876, 48) << true << QPoint(-560, 2);
        QTest::newRow("banner, band 47: odd pixel below")
            << QSize(876, 47) << true << QPoint(-560, 1);
        QTest::newRow("banner, band 44") << QSize(876, 44) << true << QPoint(-560, 0);
        QTest::newRow("banner, wide page") << QSize(884, 45) << true << QPoint(-556, 0);
        QTest::newRow("natural size") << QSize(200, 34) << false << QPoint(0, 0);
    }

    void imageBoxPlacesWithoutScaling()
    {
        QFETCH(QSize, box);
        QFETCH(bool, center);
        QFETCH(QPoint, origin);
        TImage image;
        image.resize(box);
        image.setAsset(Asset::Banner);
        image.setCenter(center);
        QCOMPARE(image.pictureOrigin(), origin);
    }
};

QTEST_MAIN(Frame)
#include "tst_frame.moc"
