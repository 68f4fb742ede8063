#include "parser_internal.h"

namespace script {
namespace {

StmtPtr makeStmt(StmtKind kind, const Token& at) {
    auto s = std::make_unique<Stmt>();
    s->kind = kind;
    s->line = at.line;
    s->column = at.column;
    return s;
}

// Words that close a block; the statement that opened it consumes them.
bool closesBlock(const Token& t) {
    static const char* const kWords[] = {"END", "ELSE", "ELSEIF", "LOOP", "NEXT", "WEND", "CASE"};
    for (const char* w : kWords)
        if (Parser::isWordAt(t, w)) return true;
    return false;
}

struct ExitScope {
    ExitScope(Parser& p, ExitKind k) : parser(p) { parser.m_exits.push_back(k); }
    ~ExitScope() { parser.m_exits.pop_back(); }
    Parser& parser;
};

}  // namespace

bool Parser::atClosingEnd() const {
    if (!isWord("END")) return false;
    for (const char* w : {"IF", "SUB", "FUNCTION", "PROPERTY", "CLASS"})
        if (isWordAt(ahead(), w)) return true;
    return false;
}

bool Parser::insideProcedure() const {
    for (ExitKind k : m_exits)
        if (k == ExitKind::Sub || k == ExitKind::Function || k == ExitKind::Property) return true;
    return false;
}

bool Parser::atPropertyDecl() const {
    return isWord("PROPERTY") &&
           (isWordAt(ahead(), "GET") || isWordAt(ahead(), "LET") || isWordAt(ahead(), "SET"));
}

void Parser::endStatement() {
    if (cur().kind == Tok::EndOfLine) {
        next();
        return;
    }
    if (cur().kind != Tok::End && !atClosingEnd()) fail(kErrExpectedEndOfStatement);
}

Block Parser::parseBlock() {
    DepthGuard guard(*this);
    Block block;
    while (true) {
        skipLineEnds();
        if (cur().kind == Tok::End || closesBlock(cur())) return block;
        // A procedure inside a block of the top level (an If) exists whatever the block does.
        if ((isWord("SUB") || isWord("FUNCTION")) && !insideProcedure() && m_program) {
            parseProcedure(true, false, nullptr);
            endStatement();
            continue;
        }
        if (isWord("SUB") || isWord("FUNCTION") || isWord("CLASS") || isWord("PUBLIC") ||
            isWord("PRIVATE") || atPropertyDecl())
            fail(kErrExpectedStatement);
        block.push_back(parseStatement());
        endStatement();
    }
}

StmtPtr Parser::parseStatement() {
    const Token& t = cur();
    if (isOp(".")) return parseAssignOrCall();  // a member of the With object
    if (t.kind != Tok::Name) fail(kErrExpectedStatement);
    if (!t.escaped) {
        struct Form {
            const char* word;
            StmtPtr (Parser::*parse)();
        };
        static const Form kForms[] = {
            {"IF", &Parser::parseIf},
            {"SELECT", &Parser::parseSelect},
            {"FOR", &Parser::parseFor},
            {"DO", &Parser::parseDo},
            {"WHILE", &Parser::parseWhile},
            {"EXIT", &Parser::parseExit},
            {"WITH", &Parser::parseWith},
            {"ON", &Parser::parseOnError},
            {"REDIM", &Parser::parseReDim},
            {"CONST", &Parser::parseConst},
            {"CALL", &Parser::parseCallKeyword},
            {"SET", &Parser::parseSet},
        };
        for (const Form& f : kForms)
            if (t.upper == QLatin1String(f.word)) return (this->*f.parse)();
        if (t.upper == QLatin1String("DIM")) return parseDim(StmtKind::Dim);
        if (t.upper == QLatin1String("ERASE")) {
            StmtPtr s = makeStmt(StmtKind::Erase, t);
            next();
            s->target = parsePostfix(Chain::Expression);
            return s;
        }
        if (t.upper == QLatin1String("RANDOMIZE")) {
            StmtPtr s = makeStmt(StmtKind::Randomize, t);
            next();
            if (!atEndOfStatement() && !isWord("ELSE")) s->value = parseExpr();
            return s;
        }
        if (t.upper == QLatin1String("STOP")) {  // a breakpoint: no debugger here
            StmtPtr s = makeStmt(StmtKind::Nop, t);
            next();
            return s;
        }
        if (t.upper == QLatin1String("LOOP")) fail(kErrLoopWithoutDo);
        if (t.upper == QLatin1String("NEXT")) fail(kErrUnexpectedNext);
        if (t.upper == QLatin1String("ME")) return parseAssignOrCall();
        if (isReserved(t)) fail(kErrExpectedStatement);
    }
    return parseAssignOrCall();
}

StmtPtr Parser::parseAssignOrCall() {
    const Token& at = cur();
    const std::size_t start = m_pos;
    ExprPtr chain = parsePostfix(Chain::StatementStart);
    if (acceptOp("=")) {
        if (chain->kind != ExprKind::Name && chain->kind != ExprKind::Member &&
            chain->kind != ExprKind::Apply && chain->kind != ExprKind::Me)
            failAt(kErrIllegalAssignment, at);
        StmtPtr s = makeStmt(StmtKind::Assign, at);
        s->target = std::move(chain);
        s->value = parseExpr();
        return s;
    }
    StmtPtr s = makeStmt(StmtKind::Call, at);
    if (atStatementStop()) {
        if (chain->kind == ExprKind::Apply) {
            // "Mostrar(x)" without Call: the parentheses belong to the argument, which is
            // therefore passed by value; two or more arguments cannot be written that way.
            if (chain->children.size() > 2) failAt(kErrCannotUseParens, at);
            if (chain->children.size() == 2 && chain->children[1]) {
                ExprPtr p = makeExpr(ExprKind::Paren, at);
                p->children.push_back(std::move(chain->children[1]));
                chain->children[1] = std::move(p);
            }
        } else if (chain->kind != ExprKind::Name && chain->kind != ExprKind::Member) {
            failAt(kErrExpectedStatement, at);
        }
        s->target = std::move(chain);
        return s;
    }
    // Arguments without parentheses: read the callee again, leaving its last '(' to them.
    m_pos = start;
    ExprPtr callee = parsePostfix(Chain::Callee);
    if (callee->kind != ExprKind::Name && callee->kind != ExprKind::Member)
        failAt(kErrExpectedStatement, at);
    ExprPtr call = makeExpr(ExprKind::Apply, at);
    call->children.push_back(std::move(callee));
    while (true) {
        if (isOp(","))
            call->children.push_back(nullptr);
        else
            call->children.push_back(parseExpr());
        if (!acceptOp(",")) break;
        if (atEndOfStatement()) fail(kErrExpectedExpression);
    }
    if (!atStatementStop()) fail(kErrExpectedEndOfStatement);
    s->target = std::move(call);
    return s;
}

StmtPtr Parser::parseCallKeyword() {
    const Token& at = cur();
    next();
    StmtPtr s = makeStmt(StmtKind::Call, at);
    s->target = parsePostfix(Chain::Expression);
    if (s->target->kind != ExprKind::Name && s->target->kind != ExprKind::Member &&
        s->target->kind != ExprKind::Apply)
        failAt(kErrExpectedIdentifier, at);
    return s;
}

StmtPtr Parser::parseSet() {
    const Token& at = cur();
    next();
    StmtPtr s = makeStmt(StmtKind::Assign, at);
    s->isSet = true;
    s->target = parsePostfix(Chain::Expression);
    if (s->target->kind != ExprKind::Name && s->target->kind != ExprKind::Member &&
        s->target->kind != ExprKind::Apply)
        failAt(kErrExpectedIdentifier, at);
    expectOp("=", kErrExpectedEqual);
    s->value = parseExpr();
    return s;
}

Block Parser::parseLineStatements(bool stopAtElse) {
    Block block;
    while (true) {
        if (cur().kind == Tok::EndOfLine && cur().colon) {
            next();
            continue;
        }
        if (atEndOfStatement() || (stopAtElse && isWord("ELSE")) || atClosingEnd()) return block;
        block.push_back(parseStatement());
        if (cur().kind == Tok::EndOfLine && cur().colon) continue;
        if (atEndOfStatement() || (stopAtElse && isWord("ELSE")) || atClosingEnd()) return block;
        fail(kErrExpectedEndOfStatement);
    }
}

void Parser::parseSingleLineIf(Stmt& s) {
    s.branches.back().body = parseLineStatements(true);
    if (acceptWord("ELSE")) {
        s.hasElse = true;
        s.elseBlock = parseLineStatements(false);
    }
    // "If c Then x = 1 End If" on one line: VBScript takes the End If as the line's end.
    if (isWord("END") && isWordAt(ahead(), "IF")) {
        next();
        next();
    }
}

StmtPtr Parser::parseIf() {
    StmtPtr s = makeStmt(StmtKind::If, cur());
    next();
    Branch first;
    first.condition = parseExpr();
    expectWord("THEN", kErrExpectedThen);
    s->branches.push_back(std::move(first));
    if (!(cur().kind == Tok::EndOfLine && !cur().colon) && cur().kind != Tok::End) {
        parseSingleLineIf(*s);
        return s;
    }
    s->branches.back().body = parseBlock();
    while (true) {
        if (acceptWord("ELSEIF")) {
            Branch b;
            b.condition = parseExpr();
            expectWord("THEN", kErrExpectedThen);
            b.body = parseBlock();
            s->branches.push_back(std::move(b));
        } else if (acceptWord("ELSE")) {
            s->hasElse = true;
            s->elseBlock = parseBlock();
            break;
        } else {
            break;
        }
    }
    expectWord("END", kErrExpectedEnd);
    expectWord("IF", kErrExpectedIf);
    return s;
}

StmtPtr Parser::parseSelect() {
    StmtPtr s = makeStmt(StmtKind::Select, cur());
    next();
    expectWord("CASE", kErrExpectedCase);
    s->value = parseExpr();
    endStatement();
    skipLineEnds();
    while (acceptWord("CASE")) {
        if (acceptWord("ELSE")) {
            s->hasElse = true;
            s->elseBlock = parseBlock();
            break;
        }
        CaseClause c;
        do {
            c.values.push_back(parseExpr());
        } while (acceptOp(","));
        c.body = parseBlock();
        s->cases.push_back(std::move(c));
    }
    expectWord("END", kErrExpectedEnd);
    expectWord("SELECT", kErrExpectedSelect);
    return s;
}

StmtPtr Parser::parseFor() {
    const Token& at = cur();
    next();
    if (acceptWord("EACH")) {
        StmtPtr s = makeStmt(StmtKind::ForEach, at);
        const Token& v = expectIdentifier();
        s->key = v.upper;
        s->name = v.text;
        expectWord("IN", kErrExpectedIn);
        s->value = parseExpr();
        ExitScope scope(*this, ExitKind::For);
        s->body = parseBlock();
        expectWord("NEXT", kErrExpectedNext);
        if (cur().kind == Tok::Name && !atEndOfStatement()) expectIdentifier();
        return s;
    }
    StmtPtr s = makeStmt(StmtKind::For, at);
    if (cur().kind != Tok::Name || isReserved(cur())) fail(kErrInvalidForVariable);
    s->key = cur().upper;
    s->name = cur().text;
    next();
    expectOp("=", kErrExpectedEqual);
    s->from = parseExpr();
    expectWord("TO", kErrExpectedTo);
    s->to = parseExpr();
    if (acceptWord("STEP")) s->step = parseExpr();
    ExitScope scope(*this, ExitKind::For);
    s->body = parseBlock();
    expectWord("NEXT", kErrExpectedNext);
    if (cur().kind == Tok::Name) expectIdentifier();
    return s;
}

StmtPtr Parser::parseDo() {
    StmtPtr s = makeStmt(StmtKind::Do, cur());
    next();
    if (isWord("WHILE") || isWord("UNTIL")) {
        s->until = isWord("UNTIL");
        next();
        s->value = parseExpr();
    }
    {
        ExitScope scope(*this, ExitKind::Do);
        s->body = parseBlock();
    }
    expectWord("LOOP", kErrExpectedLoop);
    if (isWord("WHILE") || isWord("UNTIL")) {
        if (s->value) fail(kErrExpectedEndOfStatement);
        s->until = isWord("UNTIL");
        s->testAtTop = false;
        next();
        s->value = parseExpr();
    }
    return s;
}

StmtPtr Parser::parseWhile() {
    StmtPtr s = makeStmt(StmtKind::While, cur());
    next();
    s->value = parseExpr();
    s->body = parseBlock();
    expectWord("WEND", kErrExpectedWend);
    return s;
}

StmtPtr Parser::parseExit() {
    StmtPtr s = makeStmt(StmtKind::Exit, cur());
    next();
    struct Kind {
        const char* word;
        ExitKind kind;
    };
    static constexpr Kind kKinds[] = {{"DO", ExitKind::Do},
                                      {"FOR", ExitKind::For},
                                      {"FUNCTION", ExitKind::Function},
                                      {"SUB", ExitKind::Sub},
                                      {"PROPERTY", ExitKind::Property}};
    for (const Kind& k : kKinds) {
        if (!isWord(k.word)) continue;
        next();
        s->exitKind = k.kind;
        const bool loop = k.kind == ExitKind::Do || k.kind == ExitKind::For;
        // A loop exit needs that loop inside the current procedure; a procedure exit needs
        // to be inside a procedure of that kind.
        for (auto it = m_exits.rbegin(); it != m_exits.rend(); ++it) {
            const bool isLoop = *it == ExitKind::Do || *it == ExitKind::For;
            if (*it == k.kind) return s;
            if (loop && !isLoop) break;
        }
        fail(kErrInvalidExit);
    }
    fail(kErrInvalidExit);
}

StmtPtr Parser::parseWith() {
    StmtPtr s = makeStmt(StmtKind::With, cur());
    next();
    s->value = parseExpr();
    s->body = parseBlock();
    expectWord("END", kErrExpectedEnd);
    expectWord("WITH", kErrExpectedWith);
    return s;
}

StmtPtr Parser::parseOnError() {
    StmtPtr s = makeStmt(StmtKind::OnError, cur());
    next();
    if (!acceptWord("ERROR")) fail(kErrSyntax);
    if (acceptWord("RESUME")) {
        expectWord("NEXT", kErrExpectedNext);
        s->resumeNext = true;
        return s;
    }
    if (acceptWord("GOTO")) {
        if (cur().kind == Tok::Literal && cur().value.vt() == oleaut::VT_I2 &&
            cur().value.i2() == 0) {
            next();
            return s;
        }
        fail(kErrSyntax);
    }
    fail(kErrSyntax);
}

StmtPtr Parser::parseDim(StmtKind kind) {
    StmtPtr s = makeStmt(kind, cur());
    next();
    do {
        s->decls.push_back(parseDecl(true));
    } while (acceptOp(","));
    return s;
}

StmtPtr Parser::parseReDim() {
    StmtPtr s = makeStmt(StmtKind::ReDim, cur());
    next();
    s->preserve = acceptWord("PRESERVE");
    do {
        Decl d = parseDecl(false);
        if (d.bounds.empty()) fail(kErrExpectedLParen);
        s->decls.push_back(std::move(d));
    } while (acceptOp(","));
    return s;
}

StmtPtr Parser::parseConst() {
    StmtPtr s = makeStmt(StmtKind::Const, cur());
    next();
    do {
        Decl d;
        const Token& n = expectIdentifier();
        d.key = n.upper;
        d.name = n.text;
        d.line = n.line;
        expectOp("=", kErrExpectedEqual);
        d.init = parseExpr();
        s->decls.push_back(std::move(d));
    } while (acceptOp(","));
    return s;
}

}  // namespace script
