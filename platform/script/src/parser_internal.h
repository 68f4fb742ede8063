#pragma once
// The recursive-descent parser shared by parse_expr.cpp, parse_stmt.cpp and parse_decl.cpp.

#include "ast.h"
#include "errors.h"
#include "lexer.h"

#include <vector>

namespace script {

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}
    void parseProgram(Program& program);

    // Expressions (parse_expr.cpp).
    ExprPtr parseExpr();
    // Where a postfix chain is read: in an expression, as the start of a statement (a '.'
    // after a blank begins an argument), or as the callee of a call without parentheses (the
    // last argument list is left to the caller).
    enum class Chain { Expression, StatementStart, Callee };
    ExprPtr parsePostfix(Chain mode);
    std::vector<ExprPtr> parseArgsInParens();
    bool parenContinuesChain() const;

    // Statements (parse_stmt.cpp).
    Block parseBlock();
    StmtPtr parseStatement();
    void endStatement();

    // Procedures and classes (parse_decl.cpp).
    void parseProcedure(bool isPublic, bool isDefault, ClassDef* owner);
    void parseClass();
    Decl parseDecl(bool allowBounds);

private:
    friend struct DepthGuard;
    // Expression levels.
    ExprPtr parseImp();
    ExprPtr parseEqv();
    ExprPtr parseXor();
    ExprPtr parseOr();
    ExprPtr parseAnd();
    ExprPtr parseNot();
    ExprPtr parseCompare();
    ExprPtr parseConcat();
    ExprPtr parseAdd();
    ExprPtr parseMod();
    ExprPtr parseIntDiv();
    ExprPtr parseMul();
    ExprPtr parseUnary();
    ExprPtr parsePow();
    ExprPtr parsePrimary();

    // Statement forms.
    StmtPtr parseIf();
    void parseSingleLineIf(Stmt& s);
    StmtPtr parseSelect();
    StmtPtr parseFor();
    StmtPtr parseDo();
    StmtPtr parseWhile();
    StmtPtr parseExit();
    StmtPtr parseWith();
    StmtPtr parseOnError();
    StmtPtr parseDim(StmtKind kind);
    StmtPtr parseReDim();
    StmtPtr parseConst();
    StmtPtr parseAssignOrCall();
    StmtPtr parseCallKeyword();
    StmtPtr parseSet();
    Block parseLineStatements(bool stopAtElse);
    bool parseTopLevelDecl(const Token& first);

public:
    // Tokens.
    const Token& cur() const { return m_tokens[m_pos]; }
    const Token& ahead(std::size_t n = 1) const {
        return m_tokens[std::min(m_pos + n, m_tokens.size() - 1)];
    }
    void next() {
        if (m_pos + 1 < m_tokens.size()) ++m_pos;
    }
    bool isWord(const char* upper) const { return isWordAt(cur(), upper); }
    static bool isWordAt(const Token& t, const char* upper) {
        return t.kind == Tok::Name && !t.escaped && t.upper == QLatin1String(upper);
    }
    bool isOp(const char* op) const {
        return cur().kind == Tok::Op && cur().text == QLatin1String(op);
    }
    bool atEndOfStatement() const { return cur().kind == Tok::EndOfLine || cur().kind == Tok::End; }
    // "End If", "End Sub", "End Function", "End Property" or "End Class": VBScript lets them
    // follow a statement on its line without a colon.
    bool atClosingEnd() const;
    // Where a statement may stop: its line's end, an Else of a one-line If, or a closing End.
    bool atStatementStop() const { return atEndOfStatement() || isWord("ELSE") || atClosingEnd(); }
    bool insideProcedure() const;
    // "Property" followed by Get, Let or Set begins a property; otherwise it is a name.
    bool atPropertyDecl() const;
    bool acceptWord(const char* upper) {
        if (!isWord(upper)) return false;
        next();
        return true;
    }
    bool acceptOp(const char* op) {
        if (!isOp(op)) return false;
        next();
        return true;
    }
    void expectWord(const char* upper, int error) {
        if (!acceptWord(upper)) fail(error);
    }
    void expectOp(const char* op, int error) {
        if (!acceptOp(op)) fail(error);
    }
    // A name that is not a reserved word; returns it and moves on.
    const Token& expectIdentifier();
    static bool isReserved(const Token& t);
    void skipLineEnds() {
        while (cur().kind == Tok::EndOfLine) next();
    }

    [[noreturn]] void fail(int number) const { failAt(number, cur()); }
    [[noreturn]] void failAt(int number, const Token& at) const;

    // Nesting of loops and procedures, for the validity of Exit.
    std::vector<ExitKind> m_exits;
    // Nesting of expressions and blocks, bounded so that no text can exhaust the stack.
    int m_depth = 0;
    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    Program* m_program = nullptr;
    QString m_source;
};

// Bounds the recursion of the parser; a text nested deeper is refused as too complex.
struct DepthGuard {
    explicit DepthGuard(Parser& p) : parser(p) {
        if (++parser.m_depth > kMaxDepth) parser.fail(kErrOutOfStack);
    }
    ~DepthGuard() { --parser.m_depth; }
    static constexpr int kMaxDepth = 250;
    Parser& parser;
};

ExprPtr makeExpr(ExprKind kind, const Token& at);

}  // namespace script
