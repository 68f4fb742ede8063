#pragma once
// Splits RTF into groups, control words, control symbols and text runs, in one pass.

#include <QByteArrayView>

namespace rtf {

struct Token {
    enum Kind { GroupOpen, GroupClose, Word, Symbol, Text, End } kind = End;
    QByteArrayView text;  // the word's name or the run of text
    bool hasParam = false;
    int param = 0;
    char symbol = 0;  // for Symbol; "'" carries the byte in param
};

class Tokenizer {
public:
    explicit Tokenizer(QByteArrayView data) : m_data(data) {}
    Token next();
    // The next `count` bytes as binary data (fewer at the end of the input).
    QByteArrayView takeBinary(qsizetype count);
    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    Token controlWord();
    Token controlSymbol();

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

}  // namespace rtf
