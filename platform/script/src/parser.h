#pragma once
// Turns a VBScript text into its syntax tree. Syntax errors throw ScriptError with VBScript's
// compilation number, the line (from 1), the column (from 0) and the text of that line.

#include "ast.h"

namespace script {

std::unique_ptr<Program> parse(const QString& source);
// One expression alone (Eval's text).
ExprPtr parseExpression(const QString& source);

}  // namespace script
