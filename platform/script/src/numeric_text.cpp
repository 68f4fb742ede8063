#include "numeric_text.h"

#include "oleaut/regional.h"

namespace script {

bool isNumericText(const QString& input) {
    const QString t = input.trimmed();
    if (t.isEmpty()) return false;
    if (t.size() > 2 && t[0] == QLatin1Char('&')) {
        const QChar k = t[1].toUpper();
        bool ok = false;
        if (k == QLatin1Char('H')) t.mid(2).toULongLong(&ok, 16);
        if (k == QLatin1Char('O')) t.mid(2).toULongLong(&ok, 8);
        return ok;
    }
    const oleaut::RegionalSettings& rs = oleaut::regionalSettings();
    qsizetype i = 0;
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) ++i;
    bool digits = false, decimal = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit()) {
            digits = true;
        } else if (c == rs.decimal && !decimal) {
            decimal = true;
        } else if (c == rs.thousands && digits && !decimal) {
            // grouping
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
        bool expDigits = false;
        while (i < t.size() && t[i].isDigit()) {
            ++i;
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    return i == t.size();
}

}  // namespace script
