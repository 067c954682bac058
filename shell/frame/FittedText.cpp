#include "FittedText.h"

#include <QFontMetrics>

namespace {

constexpr int SmallestPixelSize = 6;

// More than any control holds. Measuring no further keeps a pasted page of text as quick as a word.
constexpr int LongestText = 200;

// Breaks at the space nearest the middle, so that no word is left alone on its line. A number has none to break at.
QString InTwoLines(QString text) {
    const qsizetype middle = text.size() / 2;
    for (qsizetype distance = 0; distance < middle; ++distance)
        for (const qsizetype at : {middle + distance, middle - distance})
            if (text[at] == ' ')
                return text.replace(at, 1, '\n');
    return text;
}

} // namespace

FittedText FitText(const QString& caption, QFont font, QSize room, Wrap wrap) {
    const QString line = caption.left(LongestText).replace('\n', ' ');
    const QString lines = wrap == Wrap::IntoTwoLines ? InTwoLines(line) : line;

    for (int pixelSize = font.pixelSize(); pixelSize >= SmallestPixelSize; --pixelSize) {
        font.setPixelSize(pixelSize);
        const QFontMetrics metrics(font);
        if (const QSize size = metrics.size(0, line); size.width() <= room.width())
            return {line, font, size};
        if (const QSize size = metrics.size(0, lines); size.boundedTo(room) == size)
            return {lines, font, size};
    }

    const QFontMetrics metrics(font);
    const QString shortened = metrics.elidedText(line, Qt::ElideRight, room.width());
    return {shortened, font, metrics.size(0, shortened)};
}
