#include "Label.h"

#include <QPainter>

#include <algorithm>

Label::Label(QWidget* window, const QString& name, const QString& caption, TwipsRect place, const LabelStyle& style)
    : Control(window, name, place), placed(place.Pixels()), autoSize(style.autoSize) {
    setTextFormat(Qt::PlainText);
    setText(caption);
    setFont(style.font);
    setAlignment(style.alignment | (style.border ? Qt::AlignVCenter : Qt::AlignTop));
    setWordWrap(!style.autoSize || style.wordWrap);
    setFrameShape(style.border ? QFrame::Box : QFrame::NoFrame);

    // The background is pale under a dark desktop theme too.
    QPalette colours;
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    lower();
    FollowCaption(placed.size());
}

void Label::SetCaption(const QString& caption) {
    setText(caption);
    FollowCaption({0, placed.height()});
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);

    const FittedText caption = FitCaption(size());
    QRectF area = rect().marginsRemoved(Inset());
    // A result drawn smaller stays on the line of the caption beside it.
    if (alignment().testFlag(Qt::AlignTop) && !caption.text.contains('\n'))
        area.translate(0, QFontMetricsF(font()).ascent() - QFontMetricsF(caption.font).ascent());
    painter.setFont(caption.font);
    painter.drawText(area, static_cast<int>(alignment()), caption.text);
}

// The border, and enough air that no letter touches it.
QMargins Label::Inset() const {
    if (frameShape() == QFrame::NoFrame)
        return {};
    const int side = frameWidth() + font().pixelSize() / 6;
    const int lean = font().italic() ? font().pixelSize() / 12 : 0; // Italics reach to the right of their measure.
    return {side - lean, frameWidth(), side + lean, frameWidth()};
}

FittedText Label::FitCaption(QSize box) const {
    return FitText(text(), font(), box.shrunkBy(Inset()), wordWrap() ? Wrap::IntoTwoLines : Wrap::Never);
}

// A centred label grows to both sides, any other to the right.
int Label::WidthToWindowEdge() const {
    constexpr int Gap = 4;
    const int left = placed.left() - Gap;
    const int right = parentWidget()->width() - Gap - placed.left() - placed.width();
    return placed.width() + (alignment() & Qt::AlignHCenter ? 2 * std::min(left, right) : right);
}

void Label::FollowCaption(QSize least) {
    if (!autoSize)
        return;
    const QSize most(wordWrap() ? placed.width() : WidthToWindowEdge(), parentWidget()->height() - placed.top());
    QRect box(placed.topLeft(), FitCaption(most).size.grownBy(Inset()).expandedTo(least));
    if (wordWrap())
        box.setWidth(placed.width());
    if (alignment() & Qt::AlignHCenter)
        box.translate((placed.width() - box.width()) / 2, 0);
    setGeometry(box);
}
