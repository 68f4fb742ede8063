#include "lexer.h"

#include "errors.h"

#include "oleaut/dates.h"

#include <QRegularExpression>

#include <cmath>

namespace script {
namespace {

class Lexer {
public:
    explicit Lexer(const QString& s) : m_src(s) {}

    std::vector<Token> run() {
        m_out.reserve(static_cast<std::size_t>(m_src.size() / 3) + 2);
        while (true) {
            bool space = skipBlanks();
            if (atEnd()) break;
            const QChar c = peek();
            Token t;
            t.line = m_line;
            t.column = column();
            t.spaceBefore = space;
            if (c == QLatin1Char('\'')) {
                skipToLineEnd();
                continue;
            }
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                newline();
                t.kind = Tok::EndOfLine;
                push(t);
                continue;
            }
            if (c == QLatin1Char(':')) {
                ++m_pos;
                t.kind = Tok::EndOfLine;
                t.colon = true;
                push(t);
                continue;
            }
            if (isNameStart(c)) {
                lexName(t);
                if (t.upper == QLatin1String("REM") && atStatementStart()) {
                    skipToLineEnd();
                    continue;
                }
            } else if (c == QLatin1Char('[')) {
                lexBracketName(t);
            } else if (c.isDigit() ||
                       (c == QLatin1Char('.') && peek(1).isDigit() && !afterValue(space))) {
                lexNumber(t);
            } else if (c == QLatin1Char('&') && radixAhead()) {
                lexRadix(t);
            } else if (c == QLatin1Char('"')) {
                lexString(t);
            } else if (c == QLatin1Char('#') && !afterValue(space)) {
                lexDate(t);
            } else {
                lexOperator(t);
            }
            push(t);
        }
        Token end;
        end.kind = Tok::EndOfLine;
        end.line = m_line;
        end.column = column();
        m_out.push_back(end);
        end.kind = Tok::End;
        m_out.push_back(end);
        return std::move(m_out);
    }

private:
    static bool isNameStart(QChar c) { return c.isLetter(); }
    static bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

    bool atEnd() const { return m_pos >= m_src.size(); }
    QChar peek(qsizetype ahead = 0) const {
        return m_pos + ahead < m_src.size() ? m_src[m_pos + ahead] : QChar();
    }
    int column() const { return static_cast<int>(m_pos - m_lineStart); }

    [[noreturn]] void fail(int number, int col) const {
        ScriptError e(number, description(number), QString::fromUtf8(kCompileSource));
        e.line = m_line;
        e.column = col;
        throw e;
    }

    void push(Token& t) { m_out.push_back(std::move(t)); }

    bool atStatementStart() const { return m_out.empty() || m_out.back().kind == Tok::EndOfLine; }

    // A '.' or '#' right after a value (name, literal, ')') without a blank continues it.
    bool afterValue(bool space) const {
        if (m_out.empty() || space) return false;
        const Token& b = m_out.back();
        return b.kind == Tok::Name || b.kind == Tok::Literal ||
               (b.kind == Tok::Op && b.text == QLatin1String(")"));
    }

    void newline() {
        if (peek() == QLatin1Char('\r') && peek(1) == QLatin1Char('\n')) ++m_pos;
        ++m_pos;
        ++m_line;
        m_lineStart = m_pos;
    }

    void skipToLineEnd() {
        while (!atEnd() && peek() != QLatin1Char('\r') && peek() != QLatin1Char('\n')) ++m_pos;
    }

    // Blanks, and a '_' continuation that ends its line. True when anything was skipped.
    bool skipBlanks() {
        bool any = false;
        while (!atEnd()) {
            const QChar c = peek();
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0xA0) ||
                c == QChar(0x0B) || c == QChar(0x0C)) {
                ++m_pos;
                any = true;
            } else if (c == QLatin1Char('_') && continuationAhead()) {
                ++m_pos;
                while (peek() == QLatin1Char(' ') || peek() == QLatin1Char('\t')) ++m_pos;
                newline();
                any = true;
            } else {
                break;
            }
        }
        return any;
    }

    bool continuationAhead() const {
        qsizetype i = m_pos + 1;
        while (i < m_src.size() && (m_src[i] == QLatin1Char(' ') || m_src[i] == QLatin1Char('\t')))
            ++i;
        return i < m_src.size() && (m_src[i] == QLatin1Char('\r') || m_src[i] == QLatin1Char('\n'));
    }

    void lexName(Token& t) {
        const qsizetype start = m_pos;
        while (!atEnd() && isNameChar(peek())) ++m_pos;
        t.kind = Tok::Name;
        t.text = m_src.mid(start, m_pos - start);
        if (t.text.size() > 255) fail(kErrIdentifierTooLong, t.column);
        t.upper = t.text.toUpper();
    }

    void lexBracketName(Token& t) {
        const qsizetype start = ++m_pos;
        while (!atEnd() && peek() != QLatin1Char(']') && peek() != QLatin1Char('\r') &&
               peek() != QLatin1Char('\n'))
            ++m_pos;
        if (peek() != QLatin1Char(']')) fail(kErrExpectedRBracket, column());
        t.kind = Tok::Name;
        t.text = m_src.mid(start, m_pos - start);
        t.upper = t.text.toUpper();
        ++m_pos;
        t.escaped = true;
    }

    // "&H" or "&O" followed by a digit of its base; "&hi" is the operator before a name.
    bool radixAhead() const {
        const QChar kind = peek(1).toUpper(), digit = peek(2);
        if (kind == QLatin1Char('H')) return isxdigit(digit.toLatin1()) != 0;
        if (kind == QLatin1Char('O')) return digit >= QLatin1Char('0') && digit <= QLatin1Char('7');
        return false;
    }

    void lexNumber(Token& t) {
        const qsizetype start = m_pos;
        bool real = false;
        while (peek().isDigit()) ++m_pos;
        if (peek() == QLatin1Char('.')) {
            real = true;
            ++m_pos;
            while (peek().isDigit()) ++m_pos;
        }
        if (peek().toUpper() == QLatin1Char('E')) {
            const qsizetype save = m_pos;
            ++m_pos;
            if (peek() == QLatin1Char('+') || peek() == QLatin1Char('-')) ++m_pos;
            if (peek().isDigit()) {
                real = true;
                while (peek().isDigit()) ++m_pos;
            } else {
                m_pos = save;
            }
        }
        const QString digits = m_src.mid(start, m_pos - start);
        t.kind = Tok::Literal;
        t.text = digits;
        bool ok = false;
        double d = digits.toDouble(&ok);
        // A literal too small for a Double is 0, as VBScript reads it; one too large is refused.
        if (!ok && real && digits.contains(QLatin1String("e-"), Qt::CaseInsensitive)) {
            d = 0;
            ok = true;
        }
        if (!ok || !std::isfinite(d)) fail(kErrInvalidNumber, t.column);
        if (!real && d <= 32767)
            t.value = oleaut::Variant(static_cast<std::int16_t>(d));
        else if (!real && d <= 2147483647.0)
            t.value = oleaut::Variant(static_cast<std::int32_t>(d));
        else
            t.value = oleaut::Variant(d);
        if (isNameChar(peek())) fail(kErrExpectedEndOfStatement, column());
    }

    void lexRadix(Token& t) {
        ++m_pos;  // '&'
        int base = 8;
        if (peek().toUpper() == QLatin1Char('H')) {
            base = 16;
            ++m_pos;
        } else if (peek().toUpper() == QLatin1Char('O')) {
            ++m_pos;
        }
        const qsizetype start = m_pos;
        while (!atEnd() &&
               (base == 16 ? isxdigit(peek().toLatin1()) != 0
                           : (peek() >= QLatin1Char('0') && peek() <= QLatin1Char('7'))))
            ++m_pos;
        bool ok = false;
        const qulonglong v = m_src.mid(start, m_pos - start).toULongLong(&ok, base);
        if (!ok || v > 0xFFFFFFFFull) fail(kErrInvalidNumber, t.column);
        bool forceLong = false;
        if (peek() == QLatin1Char('&')) {
            forceLong = true;
            ++m_pos;
        }
        t.kind = Tok::Literal;
        t.text = m_src.mid(start - 2, m_pos - start + 2);
        // Radix literals are 16-bit when they fit, 32-bit two's complement otherwise.
        // With the "&" suffix a value that fits an Integer stays one (&h10& is 16, an Integer).
        if (forceLong && v <= 0x7FFF)
            t.value = oleaut::Variant(static_cast<std::int16_t>(v));
        else if (v <= 0xFFFF && !forceLong)
            t.value = oleaut::Variant(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
        else
            t.value = oleaut::Variant(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
    }

    void lexString(Token& t) {
        ++m_pos;
        QString s;
        while (true) {
            if (atEnd() || peek() == QLatin1Char('\r') || peek() == QLatin1Char('\n'))
                fail(kErrUnterminatedString, t.column);
            if (peek() == QLatin1Char('"')) {
                if (peek(1) == QLatin1Char('"')) {
                    s.append(QLatin1Char('"'));
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            s.append(peek());
            ++m_pos;
        }
        t.kind = Tok::Literal;
        t.text = s;
        t.value = oleaut::Variant(s);
    }

    // Date literals are read in the fixed month/day/year order, whatever the regional settings.
    void lexDate(Token& t) {
        const qsizetype start = ++m_pos;
        while (!atEnd() && peek() != QLatin1Char('#') && peek() != QLatin1Char('\r') &&
               peek() != QLatin1Char('\n'))
            ++m_pos;
        if (peek() != QLatin1Char('#')) fail(kErrSyntax, t.column);
        const QString body = m_src.mid(start, m_pos - start);
        ++m_pos;
        oleaut::Date d;
        if (!parseDateLiteral(body, d)) fail(kErrSyntax, t.column);
        t.kind = Tok::Literal;
        t.text = body;
        t.value = oleaut::Variant(d);
    }

    static bool parseDateLiteral(const QString& body, oleaut::Date& out);

    void lexOperator(Token& t) {
        static const char* const twoChar[] = {"<=", ">=", "<>", "><", "=<", "=>"};
        t.kind = Tok::Op;
        for (const char* op : twoChar) {
            if (peek() == QLatin1Char(op[0]) && peek(1) == QLatin1Char(op[1])) {
                t.text = QString::fromLatin1(op);
                if (t.text == QLatin1String("=<")) t.text = QStringLiteral("<=");
                if (t.text == QLatin1String("=>")) t.text = QStringLiteral(">=");
                if (t.text == QLatin1String("><")) t.text = QStringLiteral("<>");
                m_pos += 2;
                return;
            }
        }
        static const QString single = QStringLiteral("+-*/\\^&=<>(),.");
        if (!single.contains(peek())) fail(kErrInvalidCharacter, t.column);
        t.text = QString(peek());
        ++m_pos;
    }

    const QString& m_src;
    qsizetype m_pos = 0;
    qsizetype m_lineStart = 0;
    int m_line = 1;
    std::vector<Token> m_out;
};

bool Lexer::parseDateLiteral(const QString& body, oleaut::Date& out) {
    // Reads "m/d/yyyy", "yyyy-mm-dd" and an optional time through the runtime's parser with a
    // month-first order; the runtime's own order is restored afterwards.
    const QString text = body.trimmed();
    if (text.isEmpty()) return false;
    static const QRegularExpression mdY(
        QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{1,4})(.*)$"));
    const QRegularExpressionMatch m = mdY.match(text);
    QString rest = text;
    double serial = 0;
    if (m.hasMatch()) {
        if (!oleaut::DateFromParts(m.captured(3).toInt(), m.captured(1).toInt(),
                                   m.captured(2).toInt(), serial))
            return false;
        rest = m.captured(4).trimmed();
        if (rest.isEmpty()) {
            out = oleaut::Date{serial};
            return true;
        }
        oleaut::Date time;
        if (!oleaut::ParseDate(rest, time) || time.serial >= 1 || time.serial < 0) return false;
        out = oleaut::Date{serial + time.serial};
        return true;
    }
    return oleaut::ParseDate(text, out);
}

}  // namespace

std::vector<Token> tokenize(const QString& source) {
    return Lexer(source).run();
}

}  // namespace script
