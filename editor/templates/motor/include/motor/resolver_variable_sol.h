#pragma once
// A value asked of the user during an elaboration. The answer given to a question is offered
// again the next time the same question is asked in that elaboration.

#include <QString>

class CQNEditorView;

// Asks `pregunta` (with the remark as a second line when there is one) in the multi-line or the
// one-line prompt with its input mask. `valor` is the answer, or stays as passed on a cancel;
// either way it is remembered for the question.
void ResolverVariableSOL(CQNEditorView& vista, const QString& nota, bool bMultiple,
                         const QString& pregunta, const QString& mascara, QString& valor);
