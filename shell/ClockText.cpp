#include "ClockText.h"

#include <QLocale>
#include <QStringList>

// Only a locale's long format has the seconds, and it also has the zone: a "t", in some languages set off by a
// comma or by brackets.
QString ClockText(QTime time) {
    const QLocale locale;
    QStringList pieces = locale.timeFormat(QLocale::LongFormat).split('\'');
    // Every other piece stood in quotes, where a "t" is only a letter.
    for (qsizetype i = 0; i < pieces.size(); i += 2)
        pieces[i].remove(", t").remove('t').remove("()").remove("[]");
    return locale.toString(time, pieces.join('\'')).simplified();
}
