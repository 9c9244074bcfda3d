#pragma once

#include "frame/textstyle.h"

#include <QLabel>
#include <QTextLayout>

#include <memory>

// A text of a page: no background of its own, plain text with explicit line breaks only,
// sized to its text from its top-left corner (1 x 1 while empty) unless autoSize is off.
// The size follows every change of the text: at once through its own setText, by the next
// paint through a QLabel pointer; the labels of a page not yet shown are measured when it is
// first shown or drawn. Drawn as QLabel draws it, from a layout kept between paints.
class TLabel final : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(TextStyle textStyle READ textStyle WRITE setTextStyle)
    Q_PROPERTY(bool navy READ navy WRITE setNavy)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool opaque READ opaque WRITE setOpaque)
    Q_PROPERTY(int linePitch READ linePitch WRITE setLinePitch)

public:
    explicit TLabel(QWidget *parent = nullptr);

    // Sizes the label at once; QLabel's own setText sizes it once its container is laid out
    // again, before the next paint.
    void setText(const QString &text);
    // The declared box; a self-sizing label keeps only its top-left corner.
    void setGeometry(const QRect &rect);
    TextStyle textStyle() const { return m_style; }
    void setTextStyle(TextStyle style);
    bool navy() const { return m_navy; }
    void setNavy(bool navy);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool opaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    // The step from one line's top to the next: 0 for the text style's own, or the step a
    // listing's declared comments are placed at.
    int linePitch() const { return m_linePitch; }
    void setLinePitch(int pitch);

    // Measures the text and lays it out for drawing ahead of its paint (its window is a flip
    // away), or drops that layout (its window is out of reach).
    void prepareLines();
    void forgetLines();
    // The font the label's style asks for.
    QFont styleFont() const;

signals:
    // A feedback label was given a verdict, perhaps the one it shows already.
    void verdictShown();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class LabelSizer;
    // The box QLabel lays lines out in.
    static QSize lineBox(const QString &lines, const QFont &font);
    // The box a text needs in a font: as high as its lines (pitch > 0: that far apart), as wide
    // as the widest line's advance or ink (an italic's overhang), so that no glyph is cut.
    static QSize textBox(const QString &text, const QFont &font, int pitch);
    // The step between this label's lines, 0 for the font's own.
    int pitch() const;
    // The label's text laid out for drawing, once per text, font and pitch.
    const QTextLayout &lines(const QString &text);
    void watchParent();
    void restyle();
    void fit();

    TextStyle m_style = TextStyle::Prose;
    bool m_navy = false;
    bool m_autoSize = true;
    QSize m_declaredSize{1, 1};
    bool m_opaque = false;
    int m_linePitch = 0;
    int m_applied = -1; // the style and colour whose font and palette are set
    // The text last measured, and its box: each text is measured once.
    QString m_measuredText;
    QSize m_measuredBox;
    bool m_measured = false;
    std::unique_ptr<QTextLayout> m_lines;
    QString m_linesText;
    QFont m_linesFont;
    int m_linesPitch = 0;
};
