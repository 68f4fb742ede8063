#pragma once
// Times of tracked changes as RTF packs them: minutes, hours, day, month, years since 1900 and
// the weekday, in one 32-bit value.

#include <QDateTime>

namespace rtf {

inline int packTime(const QDateTime& time) {
    if (!time.isValid()) return 0;
    const QDate d = time.date();
    const QTime t = time.time();
    const unsigned value = unsigned(t.minute()) | unsigned(t.hour()) << 6 |
                           unsigned(d.day()) << 11 | unsigned(d.month()) << 16 |
                           unsigned(d.year() - 1900) << 20 | unsigned(d.dayOfWeek() % 7) << 29;
    return int(value);
}

inline QDateTime unpackTime(int packed) {
    const unsigned v = unsigned(packed);
    const QDate date(1900 + int((v >> 20) & 511), int((v >> 16) & 15), int((v >> 11) & 31));
    const QTime time(int((v >> 6) & 31), int(v & 63));
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

}  // namespace rtf
