#pragma once
// Splits VBScript text into tokens: names, literals, operators and statement ends, with the
// line (from 1) and column (from 0) where each starts. Comments and line continuations vanish.

#include "oleaut/variant.h"

#include <QString>

#include <vector>

namespace script {

enum class Tok {
    Name,       // an identifier or keyword; `upper` holds it in capitals
    Literal,    // a number, string or date; `value` holds it
    Op,         // an operator or punctuation; `text` holds it ("<=", "(", ...)
    EndOfLine,  // a line break or ':'
    End,
};

struct Token {
    Tok kind = Tok::End;
    QString text;
    QString upper;
    oleaut::Variant value;
    int line = 1;
    int column = 0;
    bool spaceBefore = false;  // tells "a .b" (With member) from "a.b"
    bool escaped = false;      // a [bracketed] name, never a keyword
    bool colon = false;        // the statement end is ':' rather than a line break
};

// Throws ScriptError (1032 invalid character, 1033 unterminated string, 1031 invalid number)
// with the line and column of the fault.
std::vector<Token> tokenize(const QString& source);

}  // namespace script
