#include "frame/textstyle.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>

#include <array>

#ifdef ZUMMARIT_OWN_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

using namespace Qt::StringLiterals;

namespace textstyle {

namespace {

#ifdef ZUMMARIT_OWN_FONTCONFIG
// Every text of the book is set in the embedded faces, so fontconfig need neither read the
// system's configuration (some sixty files) nor list its fonts: a configuration of our own
// holds only how glyphs are rendered, as a stock Debian desktop renders them, the same on
// every machine. It must be current before Qt first asks fontconfig for anything.
void useOwnFontconfig()
{
    static const char rules[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern"><edit name="hintstyle" mode="append"><const>hintslight</const></edit></match>
  <match target="pattern"><edit name="antialias" mode="append"><bool>true</bool></edit></match>
  <match target="pattern"><edit name="lcdfilter" mode="append"><const>lcddefault</const></edit></match>
</fontconfig>
)";
    FcConfig *config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rules), FcTrue))
        FcConfigSetCurrent(config);
    // The current configuration keeps a reference of its own.
    FcConfigDestroy(config);
}
#endif

QFont make(const char16_t *family, int pixels, bool bold, bool italic)
{
    QFont f(QString::fromUtf16(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::NoFontMerging);
    // Slight hinting, as the fontconfig rules above ask for: on Windows FreeType would
    // otherwise hint fully, with other advances.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

QFont fontFor(TextStyle style)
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

} // namespace

QFont font(TextStyle style)
{
    // One font per style, shared by every widget that has it: setting an equal one again
    // costs little, building and resolving a new one for each widget a lot.
    static std::array<QFont, std::size_t(TextStyle::Default)> fonts;
    static std::array<bool, std::size_t(TextStyle::Default)> known{};
    const auto i = std::size_t(style);
    if (i >= fonts.size())
        return fontFor(style); // the toolkit's default: read it each time
    if (!known[i]) {
        fonts[i] = fontFor(style);
        known[i] = true;
    }
    return fonts[i];
}

int linePitch(TextStyle style)
{
    // Listings in the bold code faces stand beside comments and fields placed line by line
    // at the step of a classic text layout, which adds no rounding to the faces' heights:
    // 19 px for 17 px, 18 px for 16 px (their own would be 20 and 19).
    switch (style) {
    case TextStyle::Number:
        return 19;
    case TextStyle::Code:
        return 18;
    default:
        return 0;
    }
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
#ifdef ZUMMARIT_OWN_FONTCONFIG
    useOwnFontconfig();
#endif
    QDirIterator it(u":/fonts"_s, QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        // The faces are stored uncompressed: hand their bytes over in place, not a copy.
        const QResource face(file);
        const bool inPlace =
            face.isValid() && face.compressionAlgorithm() == QResource::NoCompression;
        const int id = inPlace ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                     reinterpret_cast<const char *>(face.data()), face.size()))
                               : QFontDatabase::addApplicationFont(file);
        // A stand-in font would move every text of every page: stop instead.
        if (id < 0)
            qFatal("cannot load the embedded font %s", qPrintable(file));
    }
    // The toolkit's default font, as a field without a font of its own shows it.
    QApplication::setFont(make(sansFamily, 12, false, false));
}

} // namespace textstyle
