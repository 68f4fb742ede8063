#pragma once
// The syntax tree of a VBScript text. Names are kept in capitals (`key`) for lookups without
// regard to case, and as written (`name`) for messages.

#include "oleaut/variant.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace script {

struct Expr;
struct Stmt;
using ExprPtr = std::unique_ptr<Expr>;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

enum class Op {
    Imp,
    Eqv,
    Xor,
    Or,
    And,
    Not,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Is,
    Concat,
    Add,
    Sub,
    Mod,
    IntDiv,
    Mul,
    Div,
    Neg,
    Pow,
};

enum class ExprKind {
    Literal,  // value
    Name,     // key/name
    Member,   // children[0] (null inside With: the With object), key/name
    Apply,    // children[0] the callee, children[1..] the arguments (null when omitted)
    Paren,    // children[0]: a parenthesised value, never passed by reference
    Unary,    // op, children[0]
    Binary,   // op, children[0], children[1]
    New,      // key/name of the class
    Me,
    Nothing,
};

struct Expr {
    ExprKind kind;
    Op op = Op::Add;
    oleaut::Variant value;
    QString key;
    QString name;
    std::vector<ExprPtr> children;
    bool literal = false;  // a literal constant: compares with the other side's kind
    int line = 0;
    int column = 0;
};

enum class StmtKind {
    Assign,     // target, value, isSet
    Call,       // target (Name, Member or Apply)
    Dim,        // decls
    ReDim,      // decls, preserve
    Const,      // decls (value in init)
    If,         // branches, elseBlock
    Select,     // value, cases, elseBlock, hasElse
    For,        // key (variable), from, to, step, body
    ForEach,    // key (variable), value (collection), body
    Do,         // value (condition, may be null), until, testAtTop, body
    While,      // value, body
    Exit,       // exitKind
    With,       // value, body
    OnError,    // resumeNext
    Erase,      // target
    Randomize,  // value (may be null)
    Nop,
};

enum class ExitKind { Do, For, Function, Sub, Property };

struct Decl {
    QString key;
    QString name;
    std::vector<ExprPtr> bounds;  // the upper bounds of an array
    bool isArray = false;         // "Dim a()" has no bounds but is an array
    ExprPtr init;                 // Const value
    int line = 0;
};

struct Branch {
    ExprPtr condition;
    Block body;
};

struct CaseClause {
    std::vector<ExprPtr> values;
    Block body;
};

struct Stmt {
    StmtKind kind;
    int line = 0;
    int column = 0;
    ExprPtr target;
    ExprPtr value;
    ExprPtr from, to, step;
    QString key;
    QString name;
    bool isSet = false;
    bool preserve = false;
    bool until = false;
    bool testAtTop = true;
    bool resumeNext = false;
    bool hasElse = false;
    ExitKind exitKind = ExitKind::Do;
    std::vector<Decl> decls;
    std::vector<Branch> branches;
    std::vector<CaseClause> cases;
    Block body;
    Block elseBlock;
};

struct Param {
    QString key;
    QString name;
    bool byVal = false;
    bool isArray = false;
};

enum class ProcKind { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct Procedure {
    ProcKind kind = ProcKind::Sub;
    QString key;
    QString name;
    std::vector<Param> params;
    Block body;
    bool isPublic = true;
    bool isDefault = false;
    int line = 0;
    // The names its Dim statements declare, wherever they stand: local from the first statement.
    std::vector<QString> locals;
};
using ProcPtr = std::shared_ptr<const Procedure>;

struct FieldDecl {
    Decl decl;
    bool isPublic = true;
};

struct ClassDef {
    QString key;
    QString name;
    std::vector<FieldDecl> fields;
    std::map<QString, ProcPtr> methods;  // subs and functions by key
    std::map<QString, ProcPtr> getters, letters, setters;
    ProcPtr defaultMember;
    int line = 0;
};
using ClassPtr = std::shared_ptr<const ClassDef>;

// One executed text: its top-level statements, and the procedures and classes it declares,
// which exist before its first statement runs.
struct Program {
    Block body;
    std::vector<ProcPtr> procedures;
    std::vector<ClassPtr> classes;
    bool optionExplicit = false;
    // The top level's declarations, which hold before their statements run: the names of its
    // Dim statements and its Const statements.
    std::vector<QString> globals;
    std::vector<const Stmt*> consts;
};

}  // namespace script
