#include "com/guid.h"

namespace com {

QString StringFromGUID(const GUID& id) {
    return id.toString(QUuid::WithBraces).toUpper();
}

GUID GUIDFromString(const QString& text) {
    const QString t = text.trimmed();
    return QUuid::fromString(
        t.startsWith(QLatin1Char('{')) ? t : QLatin1Char('{') + t + QLatin1Char('}'));
}

}  // namespace com
