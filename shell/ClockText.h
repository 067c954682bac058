#pragma once

#include <QString>
#include <QTime>

// Hours, minutes and seconds in the format of the user's locale, without a time zone: "09:05:07", "9:05:07 AM".
QString ClockText(QTime time);
