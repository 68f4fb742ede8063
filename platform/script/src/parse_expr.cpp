#include "parser_internal.h"

namespace script {
namespace {

ExprPtr binary(Op op, ExprPtr l, ExprPtr r, const Token& at) {
    ExprPtr e = makeExpr(ExprKind::Binary, at);
    e->op = op;
    e->children.push_back(std::move(l));
    e->children.push_back(std::move(r));
    return e;
}

ExprPtr literal(const Token& at, oleaut::Variant v) {
    ExprPtr e = makeExpr(ExprKind::Literal, at);
    e->value = std::move(v);
    e->literal = true;
    return e;
}

}  // namespace

ExprPtr makeExpr(ExprKind kind, const Token& at) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->line = at.line;
    e->column = at.column;
    return e;
}

ExprPtr Parser::parseExpr() {
    DepthGuard guard(*this);
    return parseImp();
}

// One left-associative level: `operand {word operand}`.
#define QN_WORD_LEVEL(fn, word, op, sub)             \
    ExprPtr Parser::fn() {                           \
        ExprPtr l = sub();                           \
        while (isWord(word)) {                       \
            const Token& at = cur();                 \
            next();                                  \
            l = binary(op, std::move(l), sub(), at); \
        }                                            \
        return l;                                    \
    }

QN_WORD_LEVEL(parseImp, "IMP", Op::Imp, parseEqv)
QN_WORD_LEVEL(parseEqv, "EQV", Op::Eqv, parseXor)
QN_WORD_LEVEL(parseXor, "XOR", Op::Xor, parseOr)
QN_WORD_LEVEL(parseOr, "OR", Op::Or, parseAnd)
QN_WORD_LEVEL(parseAnd, "AND", Op::And, parseNot)
QN_WORD_LEVEL(parseMod, "MOD", Op::Mod, parseIntDiv)
#undef QN_WORD_LEVEL

ExprPtr Parser::parseNot() {
    if (isWord("NOT")) {
        DepthGuard guard(*this);
        const Token& at = cur();
        next();
        ExprPtr e = makeExpr(ExprKind::Unary, at);
        e->op = Op::Not;
        e->children.push_back(parseNot());
        return e;
    }
    return parseCompare();
}

ExprPtr Parser::parseCompare() {
    struct Entry {
        const char* text;
        Op op;
    };
    static constexpr Entry kOps[] = {{"=", Op::Eq}, {"<>", Op::Ne}, {"<", Op::Lt},
                                     {">", Op::Gt}, {"<=", Op::Le}, {">=", Op::Ge}};
    ExprPtr l = parseConcat();
    while (true) {
        const Token& at = cur();
        if (isWord("IS")) {
            next();
            l = binary(Op::Is, std::move(l), parseConcat(), at);
            continue;
        }
        bool found = false;
        for (const Entry& e : kOps) {
            if (isOp(e.text)) {
                next();
                l = binary(e.op, std::move(l), parseConcat(), at);
                found = true;
                break;
            }
        }
        if (!found) return l;
    }
}

ExprPtr Parser::parseConcat() {
    ExprPtr l = parseAdd();
    while (isOp("&")) {
        const Token& at = cur();
        next();
        l = binary(Op::Concat, std::move(l), parseAdd(), at);
    }
    return l;
}

ExprPtr Parser::parseAdd() {
    ExprPtr l = parseMod();
    while (isOp("+") || isOp("-")) {
        const Token& at = cur();
        const Op op = isOp("+") ? Op::Add : Op::Sub;
        next();
        l = binary(op, std::move(l), parseMod(), at);
    }
    return l;
}

ExprPtr Parser::parseIntDiv() {
    ExprPtr l = parseMul();
    while (isOp("\\")) {
        const Token& at = cur();
        next();
        l = binary(Op::IntDiv, std::move(l), parseMul(), at);
    }
    return l;
}

ExprPtr Parser::parseMul() {
    ExprPtr l = parsePow();
    while (isOp("*") || isOp("/")) {
        const Token& at = cur();
        const Op op = isOp("*") ? Op::Mul : Op::Div;
        next();
        l = binary(op, std::move(l), parsePow(), at);
    }
    return l;
}

// Unary minus binds tighter than '^' (-3 ^ 2 is 9), as VBScript has it; an exponent may carry
// its own sign (2 ^ -1).
ExprPtr Parser::parseUnary() {
    if (isOp("-") || isOp("+")) {
        DepthGuard guard(*this);
        const Token& at = cur();
        const bool minus = isOp("-");
        next();
        ExprPtr operand = parseUnary();
        if (!minus) return operand;
        ExprPtr e = makeExpr(ExprKind::Unary, at);
        e->op = Op::Neg;
        e->children.push_back(std::move(operand));
        return e;
    }
    return parsePostfix(Chain::Expression);
}

ExprPtr Parser::parsePow() {
    ExprPtr l = parseUnary();
    while (isOp("^")) {
        const Token& at = cur();
        next();
        l = binary(Op::Pow, std::move(l), parseUnary(), at);
    }
    return l;
}

std::vector<ExprPtr> Parser::parseArgsInParens() {
    std::vector<ExprPtr> args;
    expectOp("(", kErrExpectedLParen);
    if (acceptOp(")")) return args;
    while (true) {
        if (isOp(",") || isOp(")"))
            args.push_back(nullptr);  // an omitted argument
        else
            args.push_back(parseExpr());
        if (acceptOp(")")) return args;
        expectOp(",", kErrExpectedRParen);
    }
}

// A value followed by member accesses and argument lists.
ExprPtr Parser::parsePostfix(Chain mode) {
    DepthGuard guard(*this);
    ExprPtr e = parsePrimary();
    while (true) {
        if (isOp(".") && !(mode != Chain::Expression && cur().spaceBefore)) {
            const Token& at = cur();
            next();
            if (cur().kind != Tok::Name) fail(kErrExpectedIdentifier);
            ExprPtr m = makeExpr(ExprKind::Member, at);
            m->key = cur().upper;
            m->name = cur().text;
            m->children.push_back(std::move(e));
            next();
            e = std::move(m);
        } else if (isOp("(") && (mode != Chain::Callee || parenContinuesChain())) {
            const Token& at = cur();
            ExprPtr a = makeExpr(ExprKind::Apply, at);
            a->children.push_back(std::move(e));
            for (ExprPtr& arg : parseArgsInParens()) a->children.push_back(std::move(arg));
            e = std::move(a);
        } else {
            return e;
        }
    }
}

// True when the parenthesised group at the current token is followed by ".member".
bool Parser::parenContinuesChain() const {
    int depth = 0;
    for (std::size_t i = m_pos; i < m_tokens.size(); ++i) {
        const Token& t = m_tokens[i];
        if (t.kind == Tok::EndOfLine || t.kind == Tok::End) return false;
        if (t.kind != Tok::Op) continue;
        if (t.text == QLatin1String("(")) ++depth;
        if (t.text == QLatin1String(")") && --depth == 0) {
            const Token& after = ahead(i + 1 - m_pos);
            return after.kind == Tok::Op && after.text == QLatin1String(".") && !after.spaceBefore;
        }
    }
    return false;
}

ExprPtr Parser::parsePrimary() {
    const Token& t = cur();
    if (t.kind == Tok::Literal) {
        ExprPtr e = literal(t, t.value);
        next();
        return e;
    }
    if (isOp("(")) {
        ExprPtr e = makeExpr(ExprKind::Paren, t);
        next();
        e->children.push_back(parseExpr());
        expectOp(")", kErrExpectedRParen);
        return e;
    }
    if (isOp(".")) {
        // A member of the object of the enclosing With.
        ExprPtr m = makeExpr(ExprKind::Member, t);
        next();
        if (cur().kind != Tok::Name) fail(kErrExpectedIdentifier);
        m->key = cur().upper;
        m->name = cur().text;
        m->children.push_back(nullptr);
        next();
        return m;
    }
    if (t.kind != Tok::Name) fail(kErrExpectedExpression);
    if (!t.escaped) {
        struct Constant {
            const char* word;
            int kind;  // 0 true, 1 false, 2 empty, 3 null
        };
        static constexpr Constant kConstants[] = {
            {"TRUE", 0}, {"FALSE", 1}, {"EMPTY", 2}, {"NULL", 3}};
        for (const Constant& c : kConstants) {
            if (t.upper == QLatin1String(c.word)) {
                oleaut::Variant v = c.kind == 0   ? oleaut::Variant::fromBool(true)
                                    : c.kind == 1 ? oleaut::Variant::fromBool(false)
                                    : c.kind == 2 ? oleaut::Variant()
                                                  : oleaut::Variant::null();
                ExprPtr e = literal(t, v);
                next();
                return e;
            }
        }
        if (t.upper == QLatin1String("NOTHING")) {
            ExprPtr e = makeExpr(ExprKind::Nothing, t);
            next();
            return e;
        }
        if (t.upper == QLatin1String("ME")) {
            ExprPtr e = makeExpr(ExprKind::Me, t);
            next();
            return e;
        }
        if (t.upper == QLatin1String("NEW")) {
            ExprPtr e = makeExpr(ExprKind::New, t);
            next();
            const Token& cls = expectIdentifier();
            e->key = cls.upper;
            e->name = cls.text;
            return e;
        }
        if (isReserved(t)) fail(kErrExpectedExpression);
    }
    ExprPtr e = makeExpr(ExprKind::Name, t);
    e->key = t.upper;
    e->name = t.text;
    next();
    return e;
}

}  // namespace script
