#include "filter.h"

#include "ado/error.h"
#include "base/cp1252.h"
#include "oleaut/convert.h"

#include <QRegularExpression>

namespace ado::detail {

namespace {

[[noreturn]] void badArgument() {
    throw DatabaseError(kErrorInvalidArgument, QStringLiteral("ADODB.Recordset"),
                        QStringLiteral("Los argumentos son incorrectos, están fuera del intervalo "
                                       "permitido o están en conflicto con otros."));
}

int findColumn(const QString& name, const std::vector<ColumnInfo>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    badArgument();
}

bool asNumber(const oleaut::Variant& v, double& out) {
    if (v.isNumeric()) {
        out = oleaut::toR8(v);
        return true;
    }
    if (v.vt() == oleaut::VT_DATE) {
        out = v.date().serial;
        return true;
    }
    if (v.vt() == oleaut::VT_BSTR) {
        bool ok = false;
        out = v.bstr().trimmed().toDouble(&ok);
        return ok;
    }
    return false;
}

// LIKE with "*" or "%" for any run of characters, without regard to case.
bool like(const QString& text, const QString& pattern) {
    QString rx;
    for (QChar c : pattern) {
        if (c == QLatin1Char('*') || c == QLatin1Char('%'))
            rx += QLatin1String(".*");
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption)
        .match(text)
        .hasMatch();
}

enum class Op { Eq, Ne, Lt, Gt, Le, Ge, Like };

class Parser {
public:
    Parser(const QString& text, const std::vector<ColumnInfo>& columns)
        : m_text(text), m_columns(columns) {}

    std::shared_ptr<RowFilter::Node> parseAll() {
        auto node = parseOr();
        skipBlanks();
        if (m_pos != m_text.size()) badArgument();
        return node;
    }

private:
    std::shared_ptr<RowFilter::Node> parseOr();
    std::shared_ptr<RowFilter::Node> parseAnd();
    std::shared_ptr<RowFilter::Node> parseTerm();
    void skipBlanks() {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace()) ++m_pos;
    }
    bool keyword(const char* word) {
        skipBlanks();
        const QString w = QString::fromLatin1(word);
        if (m_text.mid(m_pos, w.size()).compare(w, Qt::CaseInsensitive) != 0) return false;
        const qsizetype end = m_pos + w.size();
        if (end < m_text.size() &&
            (m_text[end].isLetterOrNumber() || m_text[end] == QLatin1Char('_')))
            return false;
        m_pos = end;
        return true;
    }
    QString identifier();
    Op op();
    oleaut::Variant literal();

    const QString& m_text;
    const std::vector<ColumnInfo>& m_columns;
    qsizetype m_pos = 0;
};

}  // namespace

struct RowFilter::Node {
    enum Kind { And, Or, Compare } kind = Compare;
    std::shared_ptr<Node> left, right;
    int column = 0;
    Op op = Op::Eq;
    oleaut::Variant value;

    bool eval(const std::vector<oleaut::Variant>& row) const {
        if (kind == And) return left->eval(row) && right->eval(row);
        if (kind == Or) return left->eval(row) || right->eval(row);
        const oleaut::Variant& v = row[std::size_t(column)];
        if (value.isNull()) return (op == Op::Eq) == v.isNull();
        if (v.isNull()) return false;
        if (op == Op::Like) return like(oleaut::toBstr(v), oleaut::toBstr(value));
        const int c = compareValues(v, value);
        switch (op) {
            case Op::Eq:
                return c == 0;
            case Op::Ne:
                return c != 0;
            case Op::Lt:
                return c < 0;
            case Op::Gt:
                return c > 0;
            case Op::Le:
                return c <= 0;
            case Op::Ge:
                return c >= 0;
            case Op::Like:
                break;
        }
        return false;
    }
};

namespace {

std::shared_ptr<RowFilter::Node> Parser::parseOr() {
    auto left = parseAnd();
    while (keyword("OR")) {
        auto node = std::make_shared<RowFilter::Node>();
        node->kind = RowFilter::Node::Or;
        node->left = left;
        node->right = parseAnd();
        left = node;
    }
    return left;
}

std::shared_ptr<RowFilter::Node> Parser::parseAnd() {
    auto left = parseTerm();
    while (keyword("AND")) {
        auto node = std::make_shared<RowFilter::Node>();
        node->kind = RowFilter::Node::And;
        node->left = left;
        node->right = parseTerm();
        left = node;
    }
    return left;
}

std::shared_ptr<RowFilter::Node> Parser::parseTerm() {
    skipBlanks();
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('(')) {
        ++m_pos;
        auto inner = parseOr();
        skipBlanks();
        if (m_pos >= m_text.size() || m_text[m_pos] != QLatin1Char(')')) badArgument();
        ++m_pos;
        return inner;
    }
    auto node = std::make_shared<RowFilter::Node>();
    node->column = findColumn(identifier(), m_columns);
    node->op = op();
    node->value = literal();
    return node;
}

QString Parser::identifier() {
    skipBlanks();
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('[')) {
        const qsizetype end = m_text.indexOf(QLatin1Char(']'), m_pos);
        if (end < 0) badArgument();
        QString name = m_text.mid(m_pos + 1, end - m_pos - 1);
        m_pos = end + 1;
        return name;
    }
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() &&
           (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == QLatin1Char('_')))
        ++m_pos;
    if (m_pos == start) badArgument();
    return m_text.mid(start, m_pos - start);
}

Op Parser::op() {
    skipBlanks();
    if (keyword("LIKE")) return Op::Like;
    const std::pair<const char*, Op> kOps[] = {{"<=", Op::Le}, {">=", Op::Ge}, {"<>", Op::Ne},
                                               {"=", Op::Eq},  {"<", Op::Lt},  {">", Op::Gt}};
    for (const auto& [text, op] : kOps) {
        const QString t = QString::fromLatin1(text);
        if (m_text.mid(m_pos, t.size()) == t) {
            m_pos += t.size();
            return op;
        }
    }
    badArgument();
}

oleaut::Variant Parser::literal() {
    skipBlanks();
    if (m_pos < m_text.size() &&
        (m_text[m_pos] == QLatin1Char('\'') || m_text[m_pos] == QLatin1Char('#'))) {
        const QChar quote = m_text[m_pos++];
        QString value;
        for (;;) {
            if (m_pos >= m_text.size()) badArgument();
            if (m_text[m_pos] == quote) {
                if (quote == QLatin1Char('\'') && m_pos + 1 < m_text.size() &&
                    m_text[m_pos + 1] == quote) {
                    value += quote;
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            value += m_text[m_pos++];
        }
        if (quote == QLatin1Char('#'))
            return oleaut::VariantChangeType(oleaut::Variant(value), oleaut::VT_DATE);
        return oleaut::Variant(value);
    }
    if (keyword("NULL")) return oleaut::Variant::null();
    const qsizetype start = m_pos;
    if (m_pos < m_text.size() &&
        (m_text[m_pos] == QLatin1Char('-') || m_text[m_pos] == QLatin1Char('+')))
        ++m_pos;
    while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == QLatin1Char('.')))
        ++m_pos;
    bool ok = false;
    const double number = m_text.mid(start, m_pos - start).toDouble(&ok);
    if (!ok) badArgument();
    return oleaut::Variant(number);
}

}  // namespace

int compareValues(const oleaut::Variant& a, const oleaut::Variant& b) {
    if (a.isNull() || b.isNull()) return int(b.isNull()) - int(a.isNull());
    double x = 0, y = 0;
    if (asNumber(a, x) && asNumber(b, y) &&
        (a.vt() != oleaut::VT_BSTR || b.vt() != oleaut::VT_BSTR))
        return x < y ? -1 : (x > y ? 1 : 0);
    return cp1252::compareNoCase(oleaut::toBstr(a), oleaut::toBstr(b));
}

RowFilter RowFilter::parse(const QString& expression, const std::vector<ColumnInfo>& columns) {
    RowFilter filter;
    filter.m_root = Parser(expression, columns).parseAll();
    return filter;
}

bool RowFilter::matches(const std::vector<oleaut::Variant>& values) const {
    return m_root->eval(values);
}

std::vector<SortKey> parseSort(const QString& text, const std::vector<ColumnInfo>& columns) {
    std::vector<SortKey> keys;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList words = part.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty() || words.size() > 2) badArgument();
        QString name = words[0];
        if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
            name = name.mid(1, name.size() - 2);
        SortKey key{findColumn(name, columns), false};
        if (words.size() == 2) {
            if (words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0)
                key.descending = true;
            else if (words[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) != 0)
                badArgument();
        }
        keys.push_back(key);
    }
    return keys;
}

}  // namespace ado::detail
