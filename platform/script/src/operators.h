#pragma once
// VBScript's operators on values, with its promotions: integer results widen instead of
// overflowing (Integer to Long to Double), Null propagates, "+" joins two strings, and the
// comparisons order numbers before strings unless one side is a literal.
// Objects reach these functions already replaced by their default values.

#include "ast.h"
#include "value.h"

namespace script {

Variant binaryOperator(Op op, const Variant& l, const Variant& r, bool leftLiteral = false,
                       bool rightLiteral = false);
Variant unaryOperator(Op op, const Variant& v);

// -1, 0 or 1, or Null's 2; the comparison of "=" and the other relational operators.
int compareValues(const Variant& l, const Variant& r, bool leftLiteral, bool rightLiteral,
                  bool textCompare = false);

// A literal, negated or in parentheses or not: a comparison with one converts the other side.
bool isLiteralExpr(const Expr& e);

}  // namespace script
