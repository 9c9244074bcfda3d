#include "frame/textstyle.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace textstyle {

namespace {

QFont make(const char16_t *family, int pixels, bool bold, bool italic)
{
    QFont f(QString::fromUtf16(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

} // namespace

QFont font(TextStyle style)
{
    switch (style) {
    case TextStyle::Heading:
        return make(narrowFamily, 21, true, true);
    case TextStyle::Number:
        return make(serifFamily, 17, true, false);
    case TextStyle::Code:
        return make(serifFamily, 16, true, false);
    case TextStyle::Feedback:
        return make(serifFamily, 16, true, true);
    case TextStyle::Button:
        return make(serifFamily, 16, true, true);
    case TextStyle::Field:
        return make(serifFamily, 13, false, false);
    case TextStyle::Fragment17:
        return make(serifFamily, 17, false, false);
    case TextStyle::Code15:
        return make(serifFamily, 15, true, false);
    case TextStyle::TitleLine:
        return make(serifFamily, 19, false, false);
    case TextStyle::Title:
        return make(sansFamily, 37, true, true);
    case TextStyle::Default:
        return QApplication::font();
    case TextStyle::Prose:
    case TextStyle::Item:
    case TextStyle::Choice:
        break;
    }
    return make(serifFamily, 16, false, false);
}

QColor colour(TextStyle style, bool isNavy)
{
    switch (style) {
    case TextStyle::Heading:
    case TextStyle::Title:
        return navy;
    case TextStyle::Feedback:
        return maroon;
    default:
        return isNavy ? navy : black;
    }
}

void registerFonts()
{
    // Once per process: a second registration would list every face twice.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QDirIterator it(u":/fonts"_s, QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        // A stand-in font would move every text of every page: stop instead.
        if (QFontDatabase::addApplicationFont(file) < 0)
            qFatal("cannot load the embedded font %s", qPrintable(file));
    }
    // The toolkit's default font, as a field without a font of its own shows it.
    QApplication::setFont(make(sansFamily, 12, false, false));
}

} // namespace textstyle
