#include "tokenizer.h"

#include <algorithm>

namespace rtf {

namespace {

constexpr int kMaxWordLength = 32;
constexpr int kMaxParamDigits = 10;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Token Tokenizer::next() {
    while (m_pos < m_data.size()) {
        const char c = m_data[m_pos];
        if (c == '{') {
            ++m_pos;
            return {Token::GroupOpen};
        }
        if (c == '}') {
            ++m_pos;
            return {Token::GroupClose};
        }
        if (c == '\\') {
            ++m_pos;
            if (m_pos >= m_data.size()) return {Token::End};
            return isLetter(m_data[m_pos]) ? controlWord() : controlSymbol();
        }
        if (c == '\r' || c == '\n') {
            ++m_pos;
            continue;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_data.size()) {
            const char d = m_data[m_pos];
            if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n') break;
            ++m_pos;
        }
        return {Token::Text, m_data.sliced(start, m_pos - start)};
    }
    return {Token::End};
}

Token Tokenizer::controlWord() {
    const qsizetype start = m_pos;
    while (m_pos < m_data.size() && isLetter(m_data[m_pos])) ++m_pos;
    Token token{Token::Word,
                m_data.sliced(start, std::min<qsizetype>(m_pos - start, kMaxWordLength))};
    bool negative = false;
    if (m_pos + 1 < m_data.size() && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    long long value = 0;
    int digits = 0;
    while (m_pos < m_data.size() && isDigit(m_data[m_pos])) {
        if (digits++ < kMaxParamDigits) value = value * 10 + (m_data[m_pos] - '0');
        ++m_pos;
    }
    if (digits) {
        token.hasParam = true;
        value = std::clamp(negative ? -value : value, -2147483647LL, 2147483647LL);
        token.param = int(value);
    }
    if (m_pos < m_data.size() && m_data[m_pos] == ' ') ++m_pos;
    return token;
}

Token Tokenizer::controlSymbol() {
    const char c = m_data[m_pos++];
    if (c == '\r' || c == '\n') return {Token::Word, "par"};
    Token token{Token::Symbol};
    token.symbol = c;
    if (c == '\'') {
        int value = 0;
        for (int i = 0; i < 2 && m_pos < m_data.size(); ++i) {
            const int h = hexValue(m_data[m_pos]);
            if (h < 0) break;
            value = value * 16 + h;
            ++m_pos;
        }
        token.param = value;
    }
    return token;
}

QByteArrayView Tokenizer::takeBinary(qsizetype count) {
    count = std::clamp<qsizetype>(count, 0, m_data.size() - m_pos);
    const QByteArrayView bytes = m_data.sliced(m_pos, count);
    m_pos += count;
    return bytes;
}

}  // namespace rtf
