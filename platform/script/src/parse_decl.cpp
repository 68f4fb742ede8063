#include "parser.h"
#include "parser_internal.h"

#include <QRegularExpression>
#include <QSet>

namespace script {

bool Parser::isReserved(const Token& t) {
    static const QSet<QString> kReserved = [] {
        QSet<QString> s;
        for (const char* w :
             {"AND",   "BYREF",  "BYVAL",  "CALL",     "CASE",     "CLASS",   "CONST",  "DIM",
              "DO",    "EACH",   "ELSE",   "ELSEIF",   "EMPTY",    "END",     "EQV",    "ERASE",
              "EXIT",  "FALSE",  "FOR",    "FUNCTION", "GOTO",     "IF",      "IMP",    "IN",
              "IS",    "LOOP",   "ME",     "MOD",      "NEW",      "NEXT",    "NOT",    "NOTHING",
              "NULL",  "ON",     "OPTION", "OR",       "PRESERVE", "PRIVATE", "PUBLIC", "REDIM",
              "REM",   "RESUME", "SELECT", "SET",      "SUB",      "THEN",    "TO",     "TRUE",
              "UNTIL", "WEND",   "WHILE",  "WITH",     "XOR"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return t.kind == Tok::Name && !t.escaped && kReserved.contains(t.upper);
}

const Token& Parser::expectIdentifier() {
    if (cur().kind != Tok::Name || isReserved(cur())) fail(kErrExpectedIdentifier);
    const Token& t = cur();
    next();
    return t;
}

void Parser::failAt(int number, const Token& at) const {
    ScriptError e(number, description(number), QString::fromUtf8(kCompileSource));
    e.line = at.line;
    e.column = at.column;
    const QStringList lines = m_source.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (at.line >= 1 && at.line <= lines.size()) e.text = lines[at.line - 1];
    throw e;
}

Decl Parser::parseDecl(bool constantBounds) {
    Decl d;
    d.line = cur().line;
    const Token& n = expectIdentifier();
    d.key = n.upper;
    d.name = n.text;
    if (!acceptOp("(")) return d;
    d.isArray = true;
    if (acceptOp(")")) return d;
    do {
        if (constantBounds && cur().kind != Tok::Literal) fail(kErrExpectedInteger);
        d.bounds.push_back(parseExpr());
    } while (acceptOp(","));
    expectOp(")", kErrExpectedRParen);
    return d;
}

namespace {

// The Dim names and Const statements of a block and of the blocks inside it.
void collectDeclarations(const Block& block, std::vector<QString>& dims,
                         std::vector<const Stmt*>* consts) {
    for (const StmtPtr& s : block) {
        if (s->kind == StmtKind::Dim)
            for (const Decl& d : s->decls) dims.push_back(d.key);
        if (s->kind == StmtKind::Const && consts) consts->push_back(s.get());
        collectDeclarations(s->body, dims, consts);
        collectDeclarations(s->elseBlock, dims, consts);
        for (const Branch& b : s->branches) collectDeclarations(b.body, dims, consts);
        for (const CaseClause& c : s->cases) collectDeclarations(c.body, dims, consts);
    }
}

void registerIn(std::map<QString, ProcPtr>& table, const ProcPtr& p, const Parser& parser,
                const Token& at) {
    if (!table.emplace(p->key, p).second) parser.failAt(kErrNameRedefined, at);
}

}  // namespace

void Parser::parseProcedure(bool isPublic, bool isDefault, ClassDef* owner) {
    const Token& start = cur();
    auto proc = std::make_shared<Procedure>();
    proc->isPublic = isPublic;
    proc->isDefault = isDefault;
    proc->line = start.line;
    ExitKind exit = ExitKind::Sub;
    const char* endWord = "SUB";
    if (acceptWord("FUNCTION")) {
        proc->kind = ProcKind::Function;
        exit = ExitKind::Function;
        endWord = "FUNCTION";
    } else if (acceptWord("PROPERTY")) {
        if (!owner) failAt(kErrMustBeInsideClass, start);
        exit = ExitKind::Property;
        endWord = "PROPERTY";
        if (acceptWord("GET"))
            proc->kind = ProcKind::PropertyGet;
        else if (acceptWord("LET"))
            proc->kind = ProcKind::PropertyLet;
        else if (acceptWord("SET"))
            proc->kind = ProcKind::PropertySet;
        else
            fail(kErrExpectedLetSetGet);
    } else {
        expectWord("SUB", kErrExpectedSub);
    }
    const Token& nameTok = cur();
    const Token& n = expectIdentifier();
    proc->key = n.upper;
    proc->name = n.text;
    if (acceptOp("(") && !acceptOp(")")) {
        do {
            Param p;
            if (acceptWord("BYVAL"))
                p.byVal = true;
            else
                acceptWord("BYREF");
            const Token& pn = expectIdentifier();
            p.key = pn.upper;
            p.name = pn.text;
            if (acceptOp("(")) {
                expectOp(")", kErrExpectedRParen);
                p.isArray = true;
            }
            proc->params.push_back(p);
        } while (acceptOp(","));
        expectOp(")", kErrExpectedRParen);
    }
    const bool letOrSet =
        proc->kind == ProcKind::PropertyLet || proc->kind == ProcKind::PropertySet;
    if (letOrSet && proc->params.empty()) failAt(kErrPropertyNeedsArg, nameTok);
    if (isDefault && letOrSet) failAt(kErrInvalidDefault, start);
    if (owner && !proc->params.empty() &&
        (proc->key == QLatin1String("CLASS_INITIALIZE") ||
         proc->key == QLatin1String("CLASS_TERMINATE")))
        failAt(kErrClassInitArgs, nameTok);
    {
        m_exits.push_back(exit);
        proc->body = parseBlock();
        m_exits.pop_back();
    }
    collectDeclarations(proc->body, proc->locals, nullptr);
    expectWord("END", kErrExpectedEnd);
    expectWord(endWord, proc->kind == ProcKind::Function ? kErrExpectedFunction
                        : exit == ExitKind::Property     ? kErrExpectedProperty
                                                         : kErrExpectedSub);
    if (!owner) {
        // A procedure defined again replaces the earlier definition.
        auto& procs = m_program->procedures;
        std::erase_if(procs, [&](const ProcPtr& other) { return other->key == proc->key; });
        procs.push_back(proc);
        return;
    }
    if (isDefault) {
        if (owner->defaultMember) failAt(kErrDefaultOnlyOnce, start);
        owner->defaultMember = proc;
    }
    switch (proc->kind) {
        case ProcKind::PropertyGet:
            registerIn(owner->getters, proc, *this, nameTok);
            break;
        case ProcKind::PropertyLet:
            registerIn(owner->letters, proc, *this, nameTok);
            break;
        case ProcKind::PropertySet:
            registerIn(owner->setters, proc, *this, nameTok);
            break;
        default:
            registerIn(owner->methods, proc, *this, nameTok);
    }
}

void Parser::parseClass() {
    const Token& start = cur();
    next();  // CLASS
    auto cls = std::make_shared<ClassDef>();
    const Token& n = expectIdentifier();
    cls->key = n.upper;
    cls->name = n.text;
    cls->line = start.line;
    endStatement();
    while (true) {
        skipLineEnds();
        if (acceptWord("END")) {
            expectWord("CLASS", kErrExpectedClass);
            break;
        }
        if (cur().kind == Tok::End) fail(kErrExpectedEnd);
        bool isPublic = true;
        bool visibility = false;
        if (isWord("PUBLIC") || isWord("PRIVATE")) {
            isPublic = isWord("PUBLIC");
            visibility = true;
            next();
        }
        bool isDefault = false;
        if (isWord("DEFAULT")) {
            if (!isPublic) fail(kErrInvalidDefault);
            isDefault = true;
            next();
        }
        if (isWord("SUB") || isWord("FUNCTION") || isWord("PROPERTY")) {
            parseProcedure(isPublic, isDefault, cls.get());
        } else if (isDefault) {
            fail(kErrInvalidDefault);
        } else if (visibility || acceptWord("DIM")) {
            do {
                FieldDecl f;
                f.decl = parseDecl(true);
                f.isPublic = isPublic;
                cls->fields.push_back(std::move(f));
            } while (acceptOp(","));
        } else {
            fail(kErrExpectedStatement);
        }
        endStatement();
    }
    for (const ClassPtr& other : m_program->classes)
        if (other->key == cls->key) failAt(kErrNameRedefined, start);
    m_program->classes.push_back(cls);
}

bool Parser::parseTopLevelDecl(const Token& first) {
    if (isWordAt(first, "SUB") || isWordAt(first, "FUNCTION")) {
        parseProcedure(true, false, nullptr);
        return true;
    }
    if (isWordAt(first, "CLASS")) {
        parseClass();
        return true;
    }
    if (atPropertyDecl()) fail(kErrMustBeInsideClass);
    if (!isWordAt(first, "PUBLIC") && !isWordAt(first, "PRIVATE")) return false;
    const bool isPublic = isWordAt(first, "PUBLIC");
    next();
    if (isWord("DEFAULT")) fail(kErrMustBeInsideClass);
    if (isWord("SUB") || isWord("FUNCTION")) {
        parseProcedure(isPublic, false, nullptr);
        return true;
    }
    if (isWord("CONST")) {
        m_program->body.push_back(parseConst());
        return true;
    }
    // "Public x, y" at the top is a declaration like Dim.
    --m_pos;
    m_program->body.push_back(parseDim(StmtKind::Dim));
    return true;
}

void Parser::parseProgram(Program& program) {
    m_program = &program;
    while (true) {
        skipLineEnds();
        if (cur().kind == Tok::End) return;
        if (isWord("OPTION")) {
            next();
            expectWord("EXPLICIT", kErrSyntax);
            program.optionExplicit = true;
        } else if (!parseTopLevelDecl(cur())) {
            if (isWord("END") || isWord("ELSE") || isWord("ELSEIF") || isWord("WEND") ||
                isWord("CASE"))
                fail(kErrExpectedStatement);
            program.body.push_back(parseStatement());
        }
        endStatement();
    }
}

ExprPtr parseExpression(const QString& source) {
    Parser parser(tokenize(source));
    parser.m_source = source;
    ExprPtr e = parser.parseExpr();
    parser.skipLineEnds();
    if (parser.cur().kind != Tok::End) parser.fail(kErrExpectedEndOfStatement);
    return e;
}

std::unique_ptr<Program> parse(const QString& source) {
    auto program = std::make_unique<Program>();
    std::vector<Token> tokens;
    try {
        tokens = tokenize(source);
    } catch (ScriptError& e) {
        const QStringList lines = source.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        if (e.line >= 1 && e.line <= lines.size()) e.text = lines[e.line - 1];
        throw;
    }
    Parser parser(std::move(tokens));
    parser.m_source = source;
    parser.parseProgram(*program);
    collectDeclarations(program->body, program->globals, &program->consts);
    return program;
}

}  // namespace script
