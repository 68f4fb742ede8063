#include "oleaut/format.h"

#include "format_internal.h"

#include "oleaut/convert.h"
#include "oleaut/dates.h"
#include "oleaut/error.h"
#include "oleaut/regional.h"

namespace oleaut {
namespace {

using format::Section;
using format::SectionKind;

// What the value is taken as: a text that reads as a number or a date is one.
struct Value {
    enum Kind { Number, DateValue, Text, Null } kind = Number;
    double number = 0;
    QString text;
};

Value readValue(const Variant& v) {
    Value out;
    switch (v.vt()) {
        case VT_NULL:
            out.kind = Value::Null;
            return out;
        case VT_EMPTY:
            return out;
        case VT_DATE:
            out.kind = Value::DateValue;
            out.number = v.date().serial;
            return out;
        case VT_BSTR: {
            Date d;
            if (ParseNumber(v.bstr(), out.number)) return out;
            if (ParseDate(v.bstr(), d)) {
                out.kind = Value::DateValue;
                out.number = d.serial;
                return out;
            }
            out.kind = Value::Text;
            out.text = v.bstr();
            return out;
        }
        default:
            out.number = toR8(v);
            return out;
    }
}

// The named formats that stand for a pattern.
QString namedPattern(const QString& name) {
    struct Named {
        const char* name;
        const char* pattern;
    };
    static constexpr Named named[] = {
        {"general date", "c"},   {"long date", "dddddd"},    {"medium date", "dd-mmm-yy"},
        {"short date", "ddddd"}, {"long time", "ttttt"},     {"medium time", "hh:nn AMPM"},
        {"short time", "hh:nn"}, {"fixed", "0.00"},          {"standard", "#,##0.00"},
        {"percent", "0.00%"},    {"scientific", "0.00E+00"}, {"currency", "$#,##0.00"},
    };
    for (const Named& n : named)
        if (!name.compare(QLatin1String(n.name), Qt::CaseInsensitive))
            return QString::fromLatin1(n.pattern);
    return QString();
}

// The truth-value names: the first word for non-zero, the second for zero.
bool truthNames(const QString& name, QString& yes, QString& no) {
    static const char* const pairs[][3] = {
        {"Yes/No", "Yes", "No"}, {"True/False", "True", "False"}, {"On/Off", "On", "Off"}};
    for (const auto& p : pairs) {
        if (!name.compare(QLatin1String(p[0]), Qt::CaseInsensitive)) {
            yes = QLatin1String(p[1]);
            no = QLatin1String(p[2]);
            return true;
        }
    }
    return false;
}

// Named formats are single words or two; a longer pattern, or one with a digit placeholder, is
// never one of them.
bool mayBeNamed(const QString& pattern) {
    return pattern.size() <= 14 && !pattern.contains(QLatin1Char('#')) &&
           !pattern.contains(QLatin1Char('0'));
}

const Section* nonEmpty(const std::vector<Section>& sections, std::size_t index) {
    return index < sections.size() && !sections[index].empty() ? &sections[index] : nullptr;
}

QString formatNumberValue(double n, const std::vector<Section>& sections, int firstDay,
                          int firstWeek) {
    const Section* section = &sections[0];
    bool withSign = true;
    if (n < 0 && nonEmpty(sections, 1)) {
        section = &sections[1];
        withSign = false;
    } else if (n == 0 && nonEmpty(sections, 2)) {
        section = &sections[2];
    }
    switch (format::classify(*section)) {
        case SectionKind::Date:
            return format::formatDate(DateOf(Variant(n)), *section, firstDay, firstWeek);
        case SectionKind::Text:
            return format::formatText(toBstr(Variant(n)), *section);
        default:
            return format::formatNumber(withSign ? n : -n, *section, withSign);
    }
}

QString formatDateValue(Date d, const Section& section, int firstDay, int firstWeek) {
    switch (format::classify(section)) {
        case SectionKind::Number:
            return format::formatNumber(d.serial, section, true);
        case SectionKind::Text:
            if (!IsValidDateSerial(d.serial)) throw AutomationError(DISP_E_OVERFLOW);
            return format::formatText(GeneralDateText(d), section);
        default:
            return format::formatDate(d, section, firstDay, firstWeek);
    }
}

QString formatTextValue(const QString& text, const std::vector<Section>& sections) {
    const Section& section = text.isEmpty() && sections.size() > 1 ? sections[1] : sections[0];
    const SectionKind kind = format::classify(section);
    // A number or date pattern leaves a text that is neither as it stands.
    if (kind == SectionKind::Number || kind == SectionKind::Date) return text;
    return format::formatText(text, section);
}

}  // namespace

QString VarFormat(const Variant& value, const QString& pattern, int firstDayOfWeek,
                  int firstWeekOfYear) {
    if (firstDayOfWeek < vbUseSystemDayOfWeek || firstDayOfWeek > vbSaturday ||
        firstWeekOfYear < vbUseSystem || firstWeekOfYear > vbFirstFullWeek)
        throw AutomationError(E_INVALIDARG);
    const Value v = readValue(value);
    if (v.kind == Value::Null) {
        const auto sections = format::splitSections(pattern);
        return sections.size() > 3 ? format::literalsOf(sections[3]) : QString();
    }
    const bool named = mayBeNamed(pattern);
    if (pattern.isEmpty() ||
        (named && !pattern.compare(QLatin1String("general number"), Qt::CaseInsensitive)))
        return v.kind == Value::Text ? v.text : toBstr(value);
    QString yes, no;
    if (named && truthNames(pattern, yes, no))
        return v.kind == Value::Text ? v.text : v.number ? yes : no;
    const QString namedAs = named ? namedPattern(pattern) : QString();
    const auto sections = format::splitSections(namedAs.isEmpty() ? pattern : namedAs);
    switch (v.kind) {
        case Value::Text:
            return formatTextValue(v.text, sections);
        case Value::DateValue:
            return formatDateValue(Date{v.number}, sections[0], firstDayOfWeek, firstWeekOfYear);
        default:
            return formatNumberValue(v.number, sections, firstDayOfWeek, firstWeekOfYear);
    }
}

Date DateOf(const Variant& value) {
    const Date d = VariantChangeType(value, VT_DATE).date();
    // A date value arrives as it is, whatever its serial.
    if (!IsValidDateSerial(d.serial)) throw AutomationError(DISP_E_OVERFLOW);
    return d;
}

int Weekday(const Variant& value, int firstDayOfWeek) {
    return format::weekdayOf(DateOf(value), firstDayOfWeek);
}

int Month(const Variant& value) {
    return PartsFromDate(DateOf(value).serial).month;
}

}  // namespace oleaut
